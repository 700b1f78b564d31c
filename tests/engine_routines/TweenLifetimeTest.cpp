/*
 * Checks how a tween ends before its time: killed by handle or by target, ended with a linked
 * object, from within its own callback, or with the world. The tests let a tween run part of its
 * way, end it, then step past its natural end to see that nothing more is written and no callback
 * runs that should not. Awaiters are covered as well: they resume when a tween ends, whatever
 * ended it, while the world lives. Destroying an object takes effect at the end of the next frame,
 * so expected counts include that one extra frame. The last test drives user-interface and visual
 * components through the same machinery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/visual/SpriteRenderer.h"

using namespace engine;
using namespace routines_test;

namespace {

constexpr float kStep = 0.125f;

class TweenLifetimeTest : public FrameLoop {
protected:
    Transform& MakeTransform() { return Create().GetTransform(); }
};

TEST_F(TweenLifetimeTest, KillingStopsWhereItStandsAndCompletingJumpsToTheEndWithCallbacks) {
    for (const bool complete : {false, true}) {
        Transform& t = MakeTransform();
        int completions = 0;
        Tween tween = WorldTweens().MoveX(t, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(1, kStep);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        tween.Kill(true); // harmless once ended
        Frames(4, kStep);
        // One linear step of 0.125 s out of 0.5 s stands at 0.25. The later Kill(true) must not
        // push an already killed tween to its end.
        EXPECT_EQ(t.Position().x, complete ? 1.f : 0.25f) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
    }
}

TEST_F(TweenLifetimeTest, KillAndCompleteAllFindTheTopLevelTweensOfATarget) {
    Transform& a = MakeTransform();
    Transform& b = MakeTransform();
    Tweens& tw = WorldTweens();
    int completions = 0;
    auto count = [&] { ++completions; };
    // The order of the passes matters: completing first would leave the scale at 2, and a tween
    // from 2 to 2 in the other pass could not be told from a completed one.
    for (const bool complete : {false, true}) {
        completions = 0;
        tw.MoveX(a, 1.f, 0.5f).OnComplete(count);
        tw.Scale(a, 2.f, 0.5f).OnComplete(count);
        Sequence seq = tw.NewSequence();
        seq.Append(tw.MoveY(a, 1.f, 0.5f).OnComplete(count)).SetTarget(&a).OnComplete(count);
        Sequence untargeted = tw.NewSequence();
        untargeted.Append(tw.MoveZ(a, 1.f, 0.5f)); // its child's target is not the sequence's
        Tween other = tw.MoveX(b, 1.f, 0.5f);
        Frames(1, kStep);
        // The three are the move, the scale and the targeted sequence. The sequence's child shares
        // the target but is not counted, as it ends with its parent.
        EXPECT_EQ(tw.KillAll(&a, complete), 3) << complete;
        // Four, not three: the child's callback runs as well when its sequence is completed.
        EXPECT_EQ(completions, complete ? 4 : 0) << complete;
        EXPECT_EQ(a.LocalScale() == Vec3(2.f), complete) << complete;
        EXPECT_TRUE(untargeted.IsActive());
        EXPECT_TRUE(other.IsActive());
        tw.KillAll();
        EXPECT_EQ(tw.ActiveCount(), 0);
    }
}

struct Gauge : Component {
    float level = 0.f;
};

struct LinkCase {
    const char* name;
    // Starts a tween that touches `gauge` and counts its steps in `writes`.
    std::function<Tween(Tweens&, Gauge&, GameObject& bystander, int& writes)> start;
    bool bystanderEndsIt; // else the gauge's own object does
};

TEST_F(TweenLifetimeTest, ATweenDiesWithoutCallbacksWithTheObjectItIsLinkedTo) {
    // The references captured here are bound to the gauge and the counter themselves, not to this
    // call's parameters, so the returned functions stay usable after it returns.
    auto setter = [](Gauge& g, int& writes) { return [&g, &writes](const float& v) { g.level = v, ++writes; }; };
    auto getter = [](Gauge& g) { return [&g] { return g.level; }; };
    // The cases differ in what ties the tween to an object: its transform, the component passed as
    // an object, a link set on top of that, or a link alone when just the component's address is
    // given.
    const LinkCase cases[] = {
        {"transform tween",
         [](Tweens& tw, Gauge& g, GameObject&, int& writes) {
             return tw.Move(g.GetTransform(), Vec3(5.f), 0.5f).OnUpdate([&writes] { ++writes; });
         },
         false},
        {"value tween on an object",
         [&](Tweens& tw, Gauge& g, GameObject&, int& writes) { return tw.To<float>(g, getter(g), setter(g, writes), 1.f, 0.5f); },
         false},
        {"value tween on an object, linked to another",
         [&](Tweens& tw, Gauge& g, GameObject& bystander, int& writes) {
             return tw.To<float>(g, getter(g), setter(g, writes), 1.f, 0.5f).SetLink(bystander);
         },
         true},
        {"linked value tween",
         [&](Tweens& tw, Gauge& g, GameObject& bystander, int& writes) {
             return tw.To<float>(&g, getter(g), setter(g, writes), 1.f, 0.5f).SetLink(bystander);
         },
         true},
    };
    for (const auto& c : cases) {
        GameObject& holder = Create("holder");
        Gauge& gauge = holder.AddComponent<Gauge>();
        GameObject& bystander = Create("bystander");
        int writes = 0, completions = 0;
        c.start(WorldTweens(), gauge, bystander, writes).OnComplete([&] { ++completions; });
        Frames(1, kStep);
        world.GetScene().Destroy(c.bystanderEndsIt ? bystander : holder); // at the end of the next frame
        Frames(7, kStep);
        // One write in the frame before the Destroy call and one in the frame at whose end the
        // object goes. Left alone, the tween would have made four and completed.
        EXPECT_EQ(writes, 2) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        EXPECT_EQ(WorldTweens().ActiveCount(), 0) << c.name;
        // Removes the other object too, so that no case leaves its pair behind for the next.
        world.GetScene().Destroy(c.bystanderEndsIt ? holder : bystander);
        Frames(1, kStep);
    }
}

TEST_F(TweenLifetimeTest, ASequencePlaysOnPastAChildWhoseObjectIsGone) {
    GameObject& doomed = Create();
    Transform& survivor = Create().GetTransform();
    Tweens& tw = WorldTweens();
    std::vector<int> ends;
    Sequence seq = tw.NewSequence();
    seq.Append(tw.MoveX(doomed.GetTransform(), 1.f, 0.5f).OnComplete([&] { ends.push_back(-1); }))
        .Append(tw.MoveX(survivor, 1.f, 0.25f))
        .OnComplete([&] { ends.push_back(Frame()); });
    Frames(1, kStep);
    world.GetScene().Destroy(doomed); // gone after frame 2, before its tween ends
    Frames(6, kStep);
    EXPECT_EQ(survivor.Position().x, 1.f);
    // The lost child keeps its 0.5 s on the timeline: four frames for it and two for the survivor
    // give frame 6. The -1 of its own completion must not appear.
    EXPECT_EQ(ends, (std::vector<int>{6}));
}

// Takes the tween handle by value, so the coroutine holds its own copy while it waits.
Routine AwaitTween(Tween tween, std::vector<int>& resumed, const World& world) {
    co_await tween;
    resumed.push_back(world.GetTime().frameCount);
}

TEST_F(TweenLifetimeTest, AnAwaiterResumesInTheFrameItsTweenEndsOrIsKilled) {
    auto& owner = Create().AddComponent<Owner>();
    Transform& t = MakeTransform();
    std::vector<int> resumed;
    Tween finishing = WorldTweens().MoveX(t, 1.f, 0.5f);
    Tween killed = WorldTweens().MoveY(t, 1.f, 0.5f);
    // The vector's address serves as a target that no other tween here has, so KillAll below ends
    // this one alone. Its 5 s would take 40 frames, far beyond the test.
    Tween targetKilled = WorldTweens().MoveZ(t, 1.f, 5.f).SetTarget(&resumed);
    StartRoutine(owner, AwaitTween(finishing, resumed, world));
    StartRoutine(owner, AwaitTween(killed, resumed, world));
    StartRoutine(owner, AwaitTween(targetKilled, resumed, world));
    StartRoutine(owner, AwaitTween(Tween(), resumed, world)); // nothing to wait for
    EXPECT_EQ(resumed, (std::vector<int>{0}));
    Frames(1, kStep);
    killed.Kill();
    Frames(1, kStep);
    WorldTweens().KillAll(&resumed);
    Frames(4, kStep);
    // The empty handle resumes its routine at once, in frame 0. The kills made after frames 1 and
    // 2 are noticed in frames 2 and 3, and the tween that runs its course resumes its awaiter in
    // frame 4, the frame it ends in.
    EXPECT_EQ(resumed, (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(TweenLifetimeTest, ATaskAwaitingATweenWhoseObjectIsDestroyedResumesAndTouchesNothingFreed) {
    GameObject& object = Create();
    bool resumed = false;
    // An awaited tween that dies with its object counts as over, so this task resumes and
    // completes. Awaiting a task that dies in the same way cancels the awaiter instead.
    Task<> task = [](Tween tween, bool& flag) -> Task<> {
        co_await tween;
        flag = true;
    }(WorldTweens().Move(object.GetTransform(), Vec3(1.f), 1.f), resumed);
    Frames(1, kStep);
    world.GetScene().Destroy(object);
    Frames(2, kStep);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TweenLifetimeTest, ACallbackMayEndItsOwnTween) {
    struct Case {
        bool complete;
        float x; // where it stands afterwards
        int completions;
    };
    // Without an ease set, the tween uses OutQuad. The first update comes a quarter of the way in,
    // at 1 - 0.75 * 0.75 = 0.4375, which is where a plain kill leaves it.
    for (const Case c : {Case{false, 0.4375f, 0}, Case{true, 1.f, 1}}) {
        Transform& t = MakeTransform();
        int completions = 0;
        Tween tween;
        // The callbacks capture the variable, not its value, and it is assigned before a frame
        // runs, so they act on this very tween.
        tween = WorldTweens().MoveX(t, 1.f, 0.5f).OnUpdate([&] { tween.Kill(c.complete); }).OnComplete([&] {
            ++completions;
            tween.Kill(); // a no-op by now
        });
        Frames(3, kStep);
        EXPECT_EQ(t.Position().x, c.x) << c.complete;
        EXPECT_EQ(completions, c.completions) << c.complete;
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenLifetimeTest, ACompletionCallbackMayStartTheNextTweenOfItsTarget) {
    Transform& t = MakeTransform();
    Tweens& tw = WorldTweens();
    tw.MoveX(t, 1.f, 0.25f).OnComplete([&] { tw.MoveX(t, 3.f, 0.25f).SetEase(Ease::Linear); });
    Frames(2, kStep);
    EXPECT_EQ(t.Position().x, 1.f);
    Frames(1, kStep); // the next one starts a frame later
    // The second move starts from the 1 the first one ended on and is halfway to 3 after one step.
    EXPECT_EQ(t.Position().x, 2.f);
    Frames(1, kStep);
    EXPECT_EQ(t.Position().x, 3.f);
}

TEST(TweenTeardownTest, TearingDownTheWorldEndsTweensWithoutCallbacksAndFreesTheirAwaiters) {
    // Outlives the world, since the callback refers to it and the count is read after teardown.
    int completions = 0;
    {
        World world;
        GameObject& object = world.GetScene().CreateObject("object");
        Tween tween = TweensOf(world).Move(object.GetTransform(), Vec3(1.f), 1.f).OnComplete([&] { ++completions; });
        [](Tween t) -> Task<> { co_await t; }(tween).Forget();
        world.Tick(kDt);
    }
    EXPECT_EQ(completions, 0);
}

// The user-interface and visual components by their usual members.
struct ComponentCase {
    const char* name;
    // Adds the component as well; `atEnd` finds it again through the object, so the two functions
    // share nothing else.
    std::function<void(Tweens&, GameObject&)> start; // to the end value over 0.5 s
    std::function<bool(GameObject&)> atEnd;
};

TEST_F(TweenLifetimeTest, ComponentValueTweensDriveUiAndVisualComponents) {
    int changes = 0;
    const ComponentCase cases[] = {
        {"fill amount",
         [](Tweens& tw, GameObject& o) { tw.FillAmount(o.AddComponent<Image>(), 0.f, 0.5f); },
         [](GameObject& o) { return o.GetComponent<Image>()->fillAmount == 0.f; }},
        {"rectangle size",
         [](Tweens& tw, GameObject& o) { tw.RectSize(o.AddComponent<RectTransform>(), Vec2(300.f, 0.f), 0.5f); },
         [](GameObject& o) { return o.GetComponent<RectTransform>()->sizeDelta == Vec2(300.f, 0.f); }},
        {"slider value",
         [&](Tweens& tw, GameObject& o) {
             Slider& slider = o.AddComponent<Slider>();
             // Subscribed before the tween starts, so the count covers all of its writes: one
             // change in each of the four frames.
             slider.onValueChanged.Subscribe([&](float) { ++changes; });
             tw.SliderValue(slider, 1.f, 0.5f);
         },
         [&](GameObject& o) { return o.GetComponent<Slider>()->value == 1.f && changes == 4; }},
        {"colour",
         [](Tweens& tw, GameObject& o) { tw.Color(o.AddComponent<Image>(), Vec4(0.f, 1.f, 0.f, 0.5f), 0.5f); },
         [](GameObject& o) { return o.GetComponent<Image>()->color == Vec4(0.f, 1.f, 0.f, 0.5f); }},
        {"alpha of a colour",
         [](Tweens& tw, GameObject& o) {
             SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
             // A distinct red lets the check show that the tween changed the fourth component and
             // left the rest of the colour alone.
             sprite.color = Vec4(1.f, 0.f, 0.f, 1.f);
             tw.Alpha(sprite, 0.25f, 0.5f);
         },
         [](GameObject& o) { return o.GetComponent<SpriteRenderer>()->color == Vec4(1.f, 0.f, 0.f, 0.25f); }},
        {"alpha of a group",
         [](Tweens& tw, GameObject& o) { tw.Alpha(o.AddComponent<CanvasGroup>(), 0.f, 0.5f); },
         [](GameObject& o) { return o.GetComponent<CanvasGroup>()->alpha == 0.f; }},
    };
    for (const auto& c : cases) {
        GameObject& object = Create(c.name);
        c.start(WorldTweens(), object);
        Frames(4, kStep);
        EXPECT_TRUE(c.atEnd(object)) << c.name;
    }
    // The component is the target, and its tween dies with it.
    GameObject& object = Create();
    Image& image = object.AddComponent<Image>();
    // Reaches the tweens through the component instead of the world; the KillAll on the world's
    // tweens below finds it, so both lead to the same set.
    EXPECT_TRUE(TweensOf(image).FillAmount(image, 0.f, 0.5f).IsActive());
    EXPECT_EQ(WorldTweens().KillAll(&image), 1);
    WorldTweens().FillAmount(image, 0.f, 0.5f);
    world.GetScene().Destroy(object);
    // Two steps are half the tween's time, so it cannot have ended by itself: the destroyed object
    // ended it.
    Frames(2, kStep);
    EXPECT_EQ(WorldTweens().ActiveCount(), 0);
}

} // namespace
