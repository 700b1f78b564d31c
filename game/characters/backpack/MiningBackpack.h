#pragma once
// The player's bag for mined pieces while in a mine: a grid of slots laid out in tiers of
// x × z cells. A small piece takes one slot; a large one (a gem) takes several slots of one
// tier, starting at a tier boundary. Capacity is counted in slots, and pieces keep their
// slots until they leave: nothing moves up or down when one is removed.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/productions/grid/PrewarmGridPattern.h"

namespace engine {
class Transform;
}

namespace Kestrova {

class MiningResource;

class MiningBackpack : public engine::Component {
public:
    engine::Event<> OnCapacityChanged;
    engine::Event<> OnAcceptedResource;
    engine::Event<> OnRemovedResource;

    // Builds the slot grid from a copy of the authored layout.
    void Setup();
    // Never shrinks the slot list: slots at or beyond the capacity are simply not used.
    void SetCapacity(int newCapacity);

    // A free slot exists (a multi-slot piece may still not fit).
    bool HasSpace() const { return fullSlotsAmount < capacity; }
    // (occupied slots, capacity)
    std::pair<int, int> GetCapacityProgress() const { return {fullSlotsAmount, capacity}; }
    float GetCapacityProgressValue() const;
    int GetResourcesAmount() const { return static_cast<int>(containResources.size()); }
    MiningResource* GetLastResource() const;
    bool TryGetLastResource(MiningResource*& resource) const;
    const std::vector<MiningResource*>& Contents() const { return containResources; }
    int Capacity() const { return capacity; }
    int TierSlotsAmount() const { return tierSlotsAmount; }
    // The slots a held piece occupies, in increasing order (empty when it is not held).
    std::vector<int> SlotsOf(const MiningResource& resource) const;

    engine::Transform& GetResourceRoot();
    // The slot position of the piece accepted last (its middle slot for a large piece).
    engine::Vec3 GetResourcePosition() const;

    // Reserves the first run of free slots that fits the piece; false changes nothing.
    bool TryAcceptResource(MiningResource& resource);
    void RemoveResource(MiningResource& resource);

    // The authored layout (what the editor sets), for a bag made in code before Setup.
    void SetGridPreferences(const GridPreferences& preferences) { prewarmGridPattern = PrewarmGridPattern({preferences}); }
    void Fields(engine::Archive& a) override;

private:
    std::optional<std::vector<int>> FindFreeRun(int slotsAmount) const;
    int FirstSlotOfRun(int freeSlot, int slotsAmount) const;

    PrewarmGridPattern prewarmGridPattern;
    int tierSlotsAmount = 1;
    // Pooled pieces are never destroyed while held, so plain pointers serve.
    std::map<const MiningResource*, std::vector<int>> resourcesContainsIndexesMap;
    std::vector<bool> slotsOccupyData;
    int capacity = 0;
    int fullSlotsAmount = 0;
    std::vector<MiningResource*> containResources;
};

} // namespace Kestrova
