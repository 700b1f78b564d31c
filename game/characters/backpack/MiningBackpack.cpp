/*
 * Keeps mined pieces in a slot grid by recording which slots are occupied and which slots belong
 * to which piece. Accepting a piece searches for a free run, marks its slots, adds to the fill
 * count and appends the piece to an ordered list; removal undoes all of these. The occupancy
 * flags, the fill count, the piece-to-slots map and the list describe the same contents and must
 * change together. Setup derives the tier size that the search for large pieces depends on, and
 * SetCapacity supplies the slots, so both come before the first piece.
 */
#include "game/characters/backpack/MiningBackpack.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/mining/MiningResource.h"

namespace Kestrova {

void MiningBackpack::Setup() {
    // Rebuilds the pattern from its own data, so layout changes made before this call take effect
    // here.
    prewarmGridPattern = PrewarmGridPattern(prewarmGridPattern.Data());
    const GridPreferences& preferences = prewarmGridPattern.Data().gridPreferences;
    // A 3 by 4 layout gives tiers of 12 slots. The minimum of 1 keeps the modulo in FirstSlotOfRun
    // from dividing by zero when a row size is 0.
    tierSlotsAmount = std::max(1, preferences.xRowSize * preferences.zRowSize);
}

void MiningBackpack::SetCapacity(int newCapacity) {
    // The list holds at least capacity entries after every call, which FindFreeRun relies on when
    // it indexes below the capacity.
    if (newCapacity > capacity) slotsOccupyData.insert(slotsOccupyData.end(), static_cast<std::size_t>(newCapacity - capacity), false);
    capacity = newCapacity;
    OnCapacityChanged.Invoke();
}

// A bag without capacity reads as full.
float MiningBackpack::GetCapacityProgressValue() const {
    // The casts avoid integer division: 3 of 12 slots gives 0.25, not 0.
    return capacity > 0 ? static_cast<float>(fullSlotsAmount) / static_cast<float>(capacity) : 1.f;
}

MiningResource* MiningBackpack::GetLastResource() const { return containResources.empty() ? nullptr : containResources.back(); }

bool MiningBackpack::TryGetLastResource(MiningResource*& resource) const {
    resource = GetLastResource();
    return resource != nullptr;
}

std::vector<int> MiningBackpack::SlotsOf(const MiningResource& resource) const {
    const auto it = resourcesContainsIndexesMap.find(&resource);
    return it == resourcesContainsIndexesMap.end() ? std::vector<int>{} : it->second;
}

engine::Transform& MiningBackpack::GetResourceRoot() {
    engine::Transform* root = prewarmGridPattern.GetRootPoint();
    return root ? *root : GetTransform();
}

engine::Vec3 MiningBackpack::GetResourcePosition() const {
    const MiningResource* last = GetLastResource();
    const auto it = last ? resourcesContainsIndexesMap.find(last) : resourcesContainsIndexesMap.end();
    // An empty bag, or a last piece that holds no slots, gives the zero vector.
    if (it == resourcesContainsIndexesMap.end() || it->second.empty()) return engine::Vec3(0.f);
    const std::vector<int>& slots = it->second;
    // Four slots give index 2, the third of the run; a single slot gives index 0.
    const std::size_t used = slots.size() >= 2 ? slots.size() / 2 : 0;
    return prewarmGridPattern.GetPosition(slots[used]);
}

// A large piece starts at the first tier boundary at or after the free slot, so it lies
// within one tier.
int MiningBackpack::FirstSlotOfRun(int freeSlot, int slotsAmount) const {
    // With tiers of 12, a piece of 4 slots and free slot 5 start at 5 + (12 - 5) = 12. Free slot
    // 12 is already a boundary and is returned as it is.
    if (slotsAmount < 2 || freeSlot % tierSlotsAmount == 0) return freeSlot;
    return freeSlot + (tierSlotsAmount - freeSlot % tierSlotsAmount);
}

std::optional<std::vector<int>> MiningBackpack::FindFreeRun(int slotsAmount) const {
    for (int i = 0; i < static_cast<int>(slotsOccupyData.size()); ++i) {
        if (slotsOccupyData[static_cast<std::size_t>(i)]) continue;
        const int start = FirstSlotOfRun(i, slotsAmount);
        std::vector<int> run;
        for (int slot = start; slot < start + slotsAmount; ++slot) {
            // The capacity test comes first because the start may lie past the end of the list.
            // With capacity 14, a run of 4 from slot 12 stops after two slots and is refused.
            if (slot >= capacity || slotsOccupyData[static_cast<std::size_t>(slot)]) break;
            run.push_back(slot);
        }
        // An amount of 0 or less matches the empty run at the first free slot, so such a piece is
        // accepted without occupying anything.
        if (static_cast<int>(run.size()) == std::max(slotsAmount, 0)) return run;
    }
    return std::nullopt;
}

bool MiningBackpack::TryAcceptResource(MiningResource& resource) {
    // A piece already held is refused; a second entry would reserve slots that its single map
    // record could not give back.
    if (resourcesContainsIndexesMap.contains(&resource)) return false;
    std::optional<std::vector<int>> run = FindFreeRun(resource.BackpackSlotsAmount());
    if (!run) return false;
    for (int slot : *run) slotsOccupyData[static_cast<std::size_t>(slot)] = true;
    // Counted before the run is moved into the map, which leaves it without its slots.
    fullSlotsAmount += static_cast<int>(run->size());
    resourcesContainsIndexesMap.emplace(&resource, std::move(*run));
    containResources.push_back(&resource);
    OnAcceptedResource.Invoke();
    return true;
}

void MiningBackpack::RemoveResource(MiningResource& resource) {
    if (const auto it = resourcesContainsIndexesMap.find(&resource); it != resourcesContainsIndexesMap.end()) {
        for (int slot : it->second) slotsOccupyData[static_cast<std::size_t>(slot)] = false;
        fullSlotsAmount -= static_cast<int>(it->second.size());
        resourcesContainsIndexesMap.erase(it);
    }
    // Erasing keeps the order of the others, so the last resource is then the newest piece still
    // held.
    std::erase(containResources, &resource);
    OnRemovedResource.Invoke();
}

void MiningBackpack::Fields(engine::Archive& a) {
    PrewarmGridPatternData data = prewarmGridPattern.Data();
    a("prewarmGridPattern", data);
    // Only loading rebuilds the pattern. The tier size is not refreshed here; Setup derives it.
    if (a.IsLoading()) prewarmGridPattern = PrewarmGridPattern(std::move(data));
}

} // namespace Kestrova
