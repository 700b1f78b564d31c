// The character's carrying routines, item flights and the carried stack.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineSystem.h"
#include "game/characters/Character.h"
#include "game/characters/backpack/Backpack.h"
#include "tests/game_carry/CarryTestWorld.h"

using namespace carry_test;
using Kestrova::Backpack;
using Kestrova::Resource;
using Kestrova::ResourcesZone;

namespace {

// Opens the character's inherited carrying routines to the tests, which start them directly
// instead of going through zones and triggers.
class Carrier : public Kestrova::Character {
public:
    // Both fields are assigned before Setup() runs. Tests that change the interaction config call
    // this again, so that setup is repeated with the new values.
    void Use(Backpack& stack, std::shared_ptr<Kestrova::ResourcesInteractionConfig> config) {
        backpack = &stack;
        resourcesInteractionConfig = std::move(config);
        Setup();
    }
    // The sender is handed on by address, so it must outlive the routine. The first step runs
    // inside this call: an item can leave, or `done` can fire, before the handle is returned.
    engine::RoutineHandle Accept(Kestrova::IResourceSender& sender, int target, bool withDelay, CompleteAction done = {}) {
        return engine::StartRoutine(*this, AcceptingResourcesCoroutine(&sender, target, withDelay, std::move(done)));
    }
    engine::RoutineHandle Send(Kestrova::IResourceReceiver& receiver, int target, CompleteAction done = {}) {
        return engine::StartRoutine(*this, SendingResourcesCoroutine(&receiver, target, std::move(done)));
    }
    using Character::ValidateAnimatorHandLayer;
};

// A receiver that takes any kind when none of its own is carried.
class AnyKindZone : public ResourcesZone {
public:
    bool CanAcceptAllResourceTypes() const override { return true; }
};

// Far above the item counts used here, so the target never ends a transfer. Capacity, an empty
// sender or Stop() does.
constexpr int kUnlimited = 2147483647;

// Each test gets a new fixture and so a new world, with no items or config changes left from the
// test before.
struct CarryFixture : ::testing::Test {
    CarryTestWorld w;
    Carrier* carrier = nullptr;
    Backpack* stack = nullptr;

    void SetUp() override {
        engine::GameObject& body = w.world.GetScene().CreateObject("Carrier");
        engine::GameObject& hands = w.world.GetScene().CreateObject("Hands");
        hands.GetTransform().SetParent(&body.GetTransform(), false);
        stack = &hands.AddComponent<Backpack>();
        // More than a test here ever piles up, so capacity plays no part unless a test sets its
        // own.
        stack->SetCapacity(100);
        carrier = &body.AddComponent<Carrier>();
        carrier->Use(*stack, w.interaction);
    }

    void Fill(ResourcesZone& zone, ResourceType type, int count) {
        for (int i = 0; i < count; ++i) {
            Resource* item = w.Take(type, zone.GetResourceGradeType());
            item->GetTransform().SetParent(zone.GetResourceReceiveRootPoint(), false);
            // The receive position is asked for before the item is added, while its slot is still
            // the next free one. The items are placed directly, with no flight and no cooldown.
            item->GetTransform().SetLocalPosition(zone.GetResourceReceivePosition(*item));
            zone.AddResource(*item);
        }
    }

    // Frame numbers (from 0, the frame the routine started in) at which `event` was raised.
    std::vector<int> FramesOf(engine::Event<>& event, int frames, const std::function<void()>& start) {
        std::vector<int> raised;
        int frame = 0;
        // Subscribed before start(), because an event raised in the routine's first step would
        // otherwise be missed. That one is recorded as frame 0, since the counter moves to 1 only
        // ahead of the first tick.
        event.Subscribe([&] { raised.push_back(frame); });
        start();
        for (frame = 1; frame <= frames; ++frame) w.world.Tick(kStep);
        // The handler captures `raised` and `frame` by reference, so it has to go before they do.
        // Clearing the event also drops other handlers, so a test that needs its own should
        // subscribe after this call.
        event.Clear();
        return raised;
    }

    static constexpr float kStep = 1.f / 64.f; // exact in binary, so the waits end on known frames
};

// Frames {0, 17, 33} give {17, 16}. With fewer than two frames the loop does not run and the
// result is empty.
std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    return gaps;
}

} // namespace

// Cooldown 0.25 s on a 1/64 s step: the gaps are 0.95^n × 0.25 s (0.2375, 0.2256, 0.2143,
// 0.2036, 0.1934 ...), each rounded up to whole frames, plus one frame.
TEST_F(CarryFixture, CooldownShrinksFromTheFirstGapAndAddsAFrame) {
    w.interaction->InteractionsCooldown = 0.25f;
    carrier->Use(*stack, w.interaction);
    ResourcesZone& pile = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    // Seven items give six gaps, which add up to 90 frames and so fit in the 120 simulated below.
    Fill(pile, ResourceType::Copper, 7);

    const auto frames = FramesOf(carrier->OnReceivedResource, 120, [&] { carrier->Accept(pile, kUnlimited, false); });
    ASSERT_GE(frames.size(), 7u);
    EXPECT_EQ(frames[0], 0) << "without delay the first item leaves at once";
    // The first gap is 0.2375 × 64 = 15.2, rounded up to 16, plus one: 17. The fourth is 0.2036 ×
    // 64 = 13.03, which rounds up to 14 and gives 15, the same as the third.
    EXPECT_EQ(Gaps(frames), (std::vector<int>{17, 16, 15, 15, 14, 13}));

    ResourcesZone& other = w.Zone("Other", ResourceRaceType::Ore, ResourceGradeType::Ore);
    const auto sent = FramesOf(carrier->OnSentResource, 40, [&] { carrier->Send(other, kUnlimited); });
    ASSERT_FALSE(sent.empty());
    // 0.25 × 64 = 16 frames exactly. The shrinking during the accept above does not carry over,
    // and this first wait has neither the 0.95 factor nor the extra frame.
    EXPECT_EQ(sent[0], 16) << "sending waits the configured cooldown once first";
}

TEST_F(CarryFixture, AcceptingWithDelayWaitsTheCooldownFirst) {
    ResourcesZone& pile = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    Fill(pile, ResourceType::Copper, 2);
    w.interaction->InteractionsCooldown = 0.25f;
    carrier->Use(*stack, w.interaction);
    const auto frames = FramesOf(carrier->OnReceivedResource, 20, [&] { carrier->Accept(pile, kUnlimited, true); });
    ASSERT_FALSE(frames.empty());
    // The same 16 frames as a full cooldown. With the delay flag off, the first item would leave
    // in frame 0.
    EXPECT_EQ(frames[0], 16);
}

// Items count against the stack from the moment they leave the sender.
TEST_F(CarryFixture, CapacityIsNeverExceededCountingItemsInFlight) {
    // The loop below covers 100 × 0.02 = 2 s, so with a 5 s flight nothing can land while the test
    // watches.
    w.interaction->ResourceJumpTime = 5.f;
    carrier->Use(*stack, w.interaction);
    stack->SetCapacity(3);
    ResourcesZone& pile = w.Zone("Pile", ResourceRaceType::Ore, ResourceGradeType::Ore);
    Fill(pile, ResourceType::Copper, 10);
    int landed = 0;
    stack->OnCompleteAcceptedResource.Subscribe([&] { ++landed; });
    carrier->Accept(pile, kUnlimited, false);
    for (int i = 0; i < 100; ++i) {
        w.world.Tick(0.02f);
        // Checked after each tick and not just at the end, so that even a passing excess fails the
        // test.
        ASSERT_LE(stack->GetResourcesAmount(), 3);
    }
    EXPECT_EQ(landed, 0) << "still in the air";
    EXPECT_EQ(stack->GetResourcesAmount(), 3);
    EXPECT_EQ(pile.GetResourcesAmount(), 7);
}

// Nothing can move: the completion runs in every frame until the owner stops the routine.
TEST_F(CarryFixture, CompletionRunsEveryFrameWhileNothingCanMove) {
    ResourcesZone& empty = w.Zone("Empty", ResourceRaceType::Ore, ResourceGradeType::Ore);
    int completions = 0;
    engine::RoutineHandle routine = carrier->Accept(empty, 5, false, [&] { ++completions; });
    // Already 1 before any tick, because the routine's first step runs inside Accept(). The ten
    // frames that follow bring it to 11.
    EXPECT_EQ(completions, 1);
    w.Frames(10);
    EXPECT_EQ(completions, 11);
    routine.Stop();
    w.Frames(5);
    EXPECT_EQ(completions, 11);

    // One item for a target of one: the sender is empty while it flies, so the completion
    // runs each frame until the landing, once more at the landing, then no more.
    Fill(empty, ResourceType::Copper, 1);
    completions = 0;
    // Holds the number of completions seen when the item landed; -1 means no landing. A value
    // above 0 shows that completions also ran during the flight, and the final count may exceed it
    // by exactly one.
    int landedAt = -1;
    stack->OnCompleteAcceptedResource.Subscribe([&] { landedAt = completions; });
    carrier->Accept(empty, 1, false, [&] { ++completions; });
    // 40 frames are 0.8 s, well past the 0.3 s flight, so extra completions after the landing
    // would show up in the count.
    w.Frames(40);
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(completions, landedAt + 1);
}

// One row of the send choice table: what is carried, what the target zone asks for, and which
// carried item should go first.
struct SendCase {
    const char* name;
    std::vector<ItemKind> carried; // bottom first
    ResourceRaceType race;
    ResourceGradeType grade;
    bool anyKind;
    int expected; // index into `carried` of the item given first, -1 for none
};

class SendChoice : public CarryFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendChoice, GivesTheTopmostMatchingItemThenAnyWhenAllowed) {
    const SendCase& c = GetParam();
    std::vector<Resource*> items;
    for (const ItemKind& kind : c.carried) {
        Resource* item = w.Take(kind.type, kind.grade);
        // Put straight into the stack without a flight, so the order of `carried` is the order of
        // the pile, bottom to top.
        stack->AcceptResource(*item);
        items.push_back(item);
    }
    engine::GameObject& object = w.world.GetScene().CreateObject("Target");
    // Both branches convert to a reference to the base class, so no zone is copied and the
    // override in AnyKindZone still applies.
    ResourcesZone& zone = c.anyKind ? object.AddComponent<AnyKindZone>() : object.AddComponent<ResourcesZone>();
    CarryTestWorld::ReadFields(zone, {{"resourceRaceType", EnumToString(c.race)},
                                      {"resourceGradeType", EnumToString(c.grade)},
                                      {"isReceivingZone", true}});
    zone.Setup("Yard_Target");
    carrier->Send(zone, 1);
    // Ten frames cover the 0.1 s wait before sending but not the 0.3 s flight. The zone counts an
    // item from the moment it is sent, so it need not have landed for the checks below.
    w.Frames(10);
    if (c.expected < 0) {
        EXPECT_EQ(zone.GetResourcesAmount(), 0);
        return;
    }
    ASSERT_EQ(zone.GetResourcesAmount(), 1);
    // Compares the pointer, not the kind, so another item of the same type and grade would not
    // pass.
    EXPECT_EQ(zone.Contents()[0], items[static_cast<std::size_t>(c.expected)]);
}

// Kinds used here must also appear in DefaultKinds(), because the fixture's world has templates
// only for those. The items are taken by type and grade; race and height come from the template.
const ItemKind kCopperOre{ResourceType::Copper, ResourceGradeType::Ore, ResourceRaceType::Ore};
const ItemKind kSilverOre{ResourceType::Silver, ResourceGradeType::Ore, ResourceRaceType::Ore};
const ItemKind kCopperClean{ResourceType::Copper, ResourceGradeType::OreClean, ResourceRaceType::Ore};
const ItemKind kRubyOre{ResourceType::Ruby, ResourceGradeType::Ore, ResourceRaceType::Gem};

// In OreBelowGem the ruby on top is passed over and the silver at index 1 goes. In
// AnyKindPrefersOwn the ruby at index 0 goes although copper lies above it; only when no gem is
// carried, as in AnyKindTakesTop, does the topmost item go.
INSTANTIATE_TEST_SUITE_P(
    Carrying, SendChoice,
    ::testing::Values(
        SendCase{"TopOreAmongGem", {kCopperOre, kRubyOre, kSilverOre}, ResourceRaceType::Ore, ResourceGradeType::Ore, false, 2},
        SendCase{"OreBelowGem", {kCopperOre, kSilverOre, kRubyOre}, ResourceRaceType::Ore, ResourceGradeType::Ore, false, 1},
        SendCase{"GradeMustMatch", {kCopperClean, kCopperOre}, ResourceRaceType::Ore, ResourceGradeType::OreClean, false, 0},
        SendCase{"NothingMatching", {kCopperOre, kSilverOre}, ResourceRaceType::Gem, ResourceGradeType::Ore, false, -1},
        SendCase{"AnyKindPrefersOwn", {kRubyOre, kCopperOre}, ResourceRaceType::Gem, ResourceGradeType::Ore, true, 0},
        SendCase{"AnyKindTakesTop", {kCopperOre, kCopperClean}, ResourceRaceType::Gem, ResourceGradeType::Ore, true, 1}),
    [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.name); });

// Boxes with their origin at the centre: each rests on the top of the one below.
TEST_F(CarryFixture, StackPilesItemsByTheirHeightsAndDropsThoseAbove) {
    Resource* a = w.Take(ResourceType::Copper, ResourceGradeType::Ore);     // 0.2 tall
    Resource* b = w.Take(ResourceType::Ruby, ResourceGradeType::OreClean);  // 0.3 tall
    Resource* c = w.Take(ResourceType::Silver, ResourceGradeType::Ore);     // 0.2 tall
    // Half the item's own height above the top of the pile: 0.2 / 2 = 0.1, then 0.2 + 0.15 = 0.35,
    // then 0.5 + 0.1 = 0.6.
    const float expected[] = {0.1f, 0.35f, 0.6f};
    for (Resource* item : {a, b, c}) {
        stack->AcceptResource(*item);
        // Asked for after the item is accepted, so the answer is the place of the new top item. A
        // zone is asked before adding.
        item->GetTransform().SetLocalPosition(stack->GetResourcePosition());
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(stack->Contents()[i]->GetTransform().LocalPosition().y, expected[i], 1e-5f);

    // Moved far off first, so that finding it at 0.4 afterwards proves the stack placed it again:
    // 0.3 for the ruby below plus half of 0.2.
    c->GetTransform().SetLocalPosition({0.f, 9.f, 0.f});
    stack->RemoveResource(*a);
    EXPECT_NEAR(b->GetTransform().LocalPosition().y, 0.15f, 1e-5f);
    EXPECT_NEAR(c->GetTransform().LocalPosition().y, 0.4f, 1e-5f);
    c->GetTransform().SetLocalPosition({0.f, 9.f, 0.f});
    stack->RemoveResource(*c);
    EXPECT_NEAR(b->GetTransform().LocalPosition().y, 0.15f, 1e-5f) << "removing the top re-lays nothing";

    stack->SetCapacity(0);
    EXPECT_EQ(stack->GetResourcesAmount(), 1);
    EXPECT_FALSE(stack->HasSpace());
    // Capacity 0 minus one held item. Lowering the capacity drops nothing, and the free slot count
    // goes below zero instead of stopping at it.
    EXPECT_EQ(stack->GetAvailableSlotsAmount(), -1);
}

// An item still flying into the stack is sent on: its first flight lands at once (once),
// and the item ends in the receiver only, never pulled back to the stack.
TEST_F(CarryFixture, ItemSentOnMidFlightEndsInOneHolder) {
    w.interaction->ResourceJumpTime = 1.f;
    w.interaction->InteractionsCooldown = 0.f;
    carrier->Use(*stack, w.interaction);
    ResourcesZone& from = w.Zone("From", ResourceRaceType::Ore, ResourceGradeType::Ore);
    ResourcesZone& to = w.Zone("To", ResourceRaceType::Ore, ResourceGradeType::Ore);
    Fill(from, ResourceType::Copper, 1);
    int acceptLandings = 0, sendLandings = 0;
    stack->OnCompleteAcceptedResource.Subscribe([&] { ++acceptLandings; });
    to.OnReceiveResource.Subscribe([&] { ++sendLandings; });

    engine::RoutineHandle taking = carrier->Accept(from, kUnlimited, false);
    w.Frames(3);
    // Ends the taking routine, not the flight: the item already belongs to the stack and is still
    // on its way there.
    taking.Stop();
    ASSERT_EQ(acceptLandings, 0);
    Resource* item = stack->Contents().at(0);
    carrier->Send(to, kUnlimited);
    w.Frames(5);
    // Only 8 frames, 0.16 s, have passed since the item left, against a flight of 1 s. The landing
    // therefore comes from sending it on, not from time running out.
    EXPECT_EQ(acceptLandings, 1);
    w.Frames(100);
    EXPECT_EQ(acceptLandings, 1);
    EXPECT_EQ(sendLandings, 1);
    EXPECT_TRUE(stack->IsEmpty());
    ASSERT_EQ(to.GetResourcesAmount(), 1);
    EXPECT_EQ(to.Contents()[0], item);
    EXPECT_EQ(item->GetTransform().Parent(), to.GetResourceReceiveRootPoint());
    const engine::Vec3 rest = item->GetTransform().Position();
    // Some further frames, to show that no leftover flight still moves the item after it has come
    // to rest.
    w.Frames(20);
    EXPECT_EQ(item->GetTransform().Position(), rest);
}

// An item returned to its pool mid-flight is dropped: its landing never runs later.
TEST_F(CarryFixture, ItemReturnedMidFlightNeverLands) {
    w.interaction->ResourceJumpTime = 1.f;
    carrier->Use(*stack, w.interaction);
    ResourcesZone& to = w.Zone("To", ResourceRaceType::Ore, ResourceGradeType::Ore);
    Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
    stack->AcceptResource(*item);
    carrier->Send(to, kUnlimited);
    int landings = 0;
    to.OnReceiveResource.Subscribe([&] { ++landings; });
    // 0.16 s is enough for the 0.1 s cooldown to pass and the item to leave, but far too short for
    // its 1 s flight.
    w.Frames(8);
    ASSERT_EQ(to.GetResourcesAmount(), 1);
    to.GetResource();
    w.resources->ReturnResource(*item);
    // Two seconds, twice the flight time, so a landing that had survived the return would have run
    // by now.
    w.Frames(100);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(item->IsInFlight());
}

// The carrying pose blends in over 0.25 s when the hands fill and out when they empty; a
// blend in progress is left alone.
TEST_F(CarryFixture, HandLayerBlendsInAndOutWithTheStack) {
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({"name": "Figure",
        "clips": [{"name": "Idle", "length": 1}],
        "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}]},
                   {"name": "HandLayer", "weight": 0, "states": [{"name": "Hold", "clip": "Idle"}]}]})"));
    auto& animator = carrier->GetGameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    carrier->SetAnimator(animator);
    // Setup is repeated because the fixture ran it before there was an animator.
    carrier->Setup();
    const int layer = animator.GetLayerIndex("HandLayer");
    ASSERT_GE(layer, 0);

    Resource* item = w.Take(ResourceType::Copper, ResourceGradeType::Ore);
    stack->AcceptResource(*item);
    carrier->ValidateAnimatorHandLayer();
    w.world.Tick(0.1f);
    // Two ticks make 0.2 s of the 0.25 s blend, which leaves the weight strictly between 0 and 1.
    w.world.Tick(0.1f);
    const float partway = animator.GetLayerWeight(layer);
    EXPECT_GT(partway, 0.f);
    EXPECT_LT(partway, 1.f);
    stack->RemoveResource(*item);
    carrier->ValidateAnimatorHandLayer(); // mid-blend: nothing new starts
    w.Frames(20);
    EXPECT_EQ(animator.GetLayerWeight(layer), 1.f) << "the blend ends on its goal; nothing re-checks the stack";
    // With the stack now empty and no blend running, this call starts the blend out. 20 frames are
    // 0.4 s, enough to reach exactly 0.
    carrier->ValidateAnimatorHandLayer();
    w.Frames(20);
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.f);
}
