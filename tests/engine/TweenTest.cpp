/*
 * Checks tweens over simulated time, both those started from code through the manager and those
 * set up as components. A test starts a tween, advances the fixture's clock by frames or seconds,
 * and compares the target with a position worked out from the ease; most use a linear ease to keep
 * that sum simple. Thirty frames make half a second, so a step is 1/60 s, and the tolerances allow
 * for sampling at whole frames. Handles outlive their tweens, and several tests go on using them
 * after the tween has ended or its target is gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/TweenManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Starts a move tween from inside its own frame step.
struct Mover : Component {
    OT_CLASS(Mover, Component)
public:
    // Set by the test and cleared by the next update, so one request makes one tween.
    bool go = false;
    Tween made;
    int completions = 0;

protected:
    void update() override {
        if (!go) return;
        go = false;
        // The callback captures this, so the component must live as long as the tween can
        // complete. Here both hang on the same object, and destroying a target ends its tween
        // without the callback.
        made = engine().tweens().move(transform(), {10, 0, 0}, 0.5f).setEase(Ease::Linear).onComplete([this] {
            ++completions;
        });
    }
};

class TweenTest : public EngineFixture {
protected:
    TweenManager& tweens() { return engine.tweens(); }
    GameObject& object(const std::string& name = "box") { return engine.createObject(name); }
    // World x, which equals local x for objects without a parent.
    float x(const GameObject& o) const { return o.transform().position().x; }
};

TEST_F(TweenTest, EasesRunFromZeroToOneWithTheirOwnShape) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // The in-out shapes join two half-size curves: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
    // 0.75 it mirrors to 1 - 0.125 = 0.875. InSine at 0.5 is 1 - cos 45 = 0.29289.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(evaluateEase(c.ease, c.at), c.expected, 1e-4f) << easeName(c.ease) << " at " << c.at;
        // Exact equality on purpose: an ease that missed 0 or 1 slightly would start or leave its
        // target slightly off.
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f) << easeName(c.ease);
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f) << easeName(c.ease);
    }
}

TEST_F(TweenTest, MoveEndsExactlyAtItsDurationAndCompletesOnce) {
    GameObject& box = object();
    int completions = 0;
    Tween t = tweens().move(box.transform(), {10, 0, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    // 15 of the 30 frames is half way. After 29 frames x is about 9.67 and the tween still plays;
    // the 30th must land on 10 exactly, not one frame later through rounding.
    frames(15);
    EXPECT_NEAR(x(box), 5.0f, 0.01f);
    frames(14);
    EXPECT_LT(x(box), 10.0f);
    EXPECT_TRUE(t.isPlaying());
    frames(1);
    EXPECT_FLOAT_EQ(x(box), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    // Running on shows that a finished tween does not fire again and no longer counts as active.
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCoversItsDurationFromThatMoment) {
    GameObject& box = object();
    Mover& mover = box.addComponent<Mover>();
    frames(1);
    mover.go = true;
    frames(1);  // made in this frame's step: no time yet
    EXPECT_TRUE(mover.made.isPlaying());
    EXPECT_FLOAT_EQ(x(box), 0.0f);
    // The frame that made the tween gave it no time, so it needs 30 further frames: still running
    // after 29, complete on the 30th. Counting the making frame would end it one frame early.
    frames(29);
    EXPECT_EQ(mover.completions, 0);
    frames(1);
    EXPECT_EQ(mover.completions, 1);
    EXPECT_FLOAT_EQ(x(box), 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject& box = object();
    tweens().move(box.transform(), {10, 0, 0}, 1.0f);
    seconds(0.5);
    // OutQuad at half time is 1 - 0.5^2 = 0.75, so x is 7.5; a linear default would give 5.
    EXPECT_NEAR(x(box), 7.5f, 0.05f);
}

TEST_F(TweenTest, MoveInWorldOrParentSpace) {
    GameObject& parent = object("parent");
    parent.transform().setPosition({5, 0, 0});
    GameObject& world = engine.createObject("world", &parent);
    GameObject& local = engine.createObject("local", &parent);
    tweens().move(world.transform(), {1, 0, 0}, 0.2f);
    tweens().moveLocal(local.transform(), {1, 0, 0}, 0.2f);
    seconds(0.25);
    // The parent stands at x = 5. The world target 1 therefore means local 1 - 5 = -4, while the
    // local target 1 means world 5 + 1 = 6.
    EXPECT_TRUE(Vector3::approximately(world.transform().position(), {1, 0, 0}));
    EXPECT_TRUE(Vector3::approximately(world.transform().localPosition(), {-4, 0, 0}));
    EXPECT_TRUE(Vector3::approximately(local.transform().position(), {6, 0, 0}));
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleRealTimeOnesDoNot) {
    struct Case {
        const char* name;
        bool realTime;
        float timeScale;
        float expectedX;  // after 0.5 s of real time, 1 s linear to 10
    };
    const Case cases[] = {
        {"game time", false, 1.0f, 5.0f},
        {"game time, slowed", false, 0.5f, 2.5f},
        {"game time, paused", false, 0.0f, 0.0f},
        {"real time, paused", true, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        GameObject& box = object(c.name);
        engine.clock().setTimeScale(c.timeScale);
        // True makes the tween run on real time. At a time scale of 0.5, half a second of real
        // time is 0.25 s of game time, so a game-time tween reaches 2.5.
        tweens().move(box.transform(), {10, 0, 0}, 1.0f).setEase(Ease::Linear).setUpdate(c.realTime);
        seconds(0.5);
        EXPECT_NEAR(x(box), c.expectedX, 0.02f) << c.name;
        tweens().killAll();
        // Both the running tweens and the time scale belong to the shared engine, so they are
        // reset before the next case.
        engine.clock().setTimeScale(1.0f);
    }
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    GameObject& box = object();
    tweens().move(box.transform(), {10, 0, 0}, 0.5f).setEase(Ease::Linear).setDelay(0.5f);
    seconds(0.25);
    EXPECT_FLOAT_EQ(x(box), 0.0f);
    // Moved while the delay still runs. Had the start been read when the tween was made, the box
    // would be at 5 after 0.75 s, not at 6.
    box.transform().setPosition({2, 0, 0});
    seconds(0.5);  // 0.75 s: half way from 2
    EXPECT_NEAR(x(box), 6.0f, 0.05f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(x(box), 10.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesWithTheCallback) {
    struct Case {
        const char* name;
        bool complete;
        float delay;
        float expectedX;
        int expectedCallbacks;
    };
    // Completing during the delay still jumps to the end value and calls back, although the tween
    // never began to move. A plain kill leaves the box where it stands: 5 after half a second, 0
    // while delayed.
    const Case cases[] = {
        {"kill", false, 0.0f, 5.0f, 0},
        {"kill and complete", true, 0.0f, 10.0f, 1},
        {"kill and complete during the delay", true, 5.0f, 10.0f, 1},
        {"kill during the delay", false, 5.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        GameObject& box = object(c.name);
        int callbacks = 0;
        Tween t =
            tweens().move(box.transform(), {10, 0, 0}, 1.0f).setEase(Ease::Linear).setDelay(c.delay).onComplete([&] {
                ++callbacks;
            });
        seconds(0.5);
        t.kill(c.complete);
        // The second kill must do nothing; otherwise the completing cases would count two
        // callbacks.
        t.kill(c.complete);
        EXPECT_FALSE(t.isActive()) << c.name;
        // Longer than what was left of the undelayed tweens, so one that had survived its kill
        // would show up in x.
        seconds(1.0);
        EXPECT_NEAR(x(box), c.expectedX, 0.02f) << c.name;
        EXPECT_EQ(callbacks, c.expectedCallbacks) << c.name;
    }
}

TEST_F(TweenTest, KillByTargetEndsEveryTweenOnThatTargetOnly) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    Slider& slider = b.addComponent<Slider>();
    tweens().move(a.transform(), {10, 0, 0}, 1.0f);
    tweens().scale(a.transform(), 2.0f, 1.0f);
    tweens().move(b.transform(), {10, 0, 0}, 1.0f);
    tweens().sliderValue(slider, 1.0f, 1.0f);
    EXPECT_TRUE(tweens().isTweening(a.transform()));
    // The result is the number of tweens ended: the move and the scale.
    EXPECT_EQ(tweens().kill(a.transform()), 2);
    EXPECT_FALSE(tweens().isTweening(a.transform()));
    // The slider is a target of its own. Ending its tween leaves the move on the transform of the
    // same object running.
    EXPECT_EQ(tweens().kill(slider), 1);
    EXPECT_TRUE(tweens().isTweening(b.transform()));
    seconds(0.5);
    // No frame ran between start and kill, so the killed targets still hold their exact starting
    // values.
    EXPECT_FLOAT_EQ(x(a), 0.0f);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_GT(x(b), 0.0f);
    // The object's tweens have already gone, so there is nothing left to count.
    EXPECT_EQ(tweens().kill(a), 0);
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheLaterStartedOneWins) {
    GameObject& box = object();
    Tween first = tweens().move(box.transform(), {10, 0, 0}, 1.0f).setEase(Ease::Linear);
    seconds(0.5);
    tweens().move(box.transform(), {-10, 0, 0}, 1.0f).setEase(Ease::Linear);
    // The second reads its start in the next tween step, just after the first has moved the box
    // on to 5 + 1/6; a quarter of the way from there to -10:
    seconds(0.25);
    // From 5.1667 to -10 is -15.1667; a quarter of that is -3.7917, which leaves 1.375. Both
    // tweens write the position in each step, and the later one writes last.
    EXPECT_NEAR(x(box), 1.375f, 0.01f);
    // The first tween is now 1.05 s old and has ended, while the second is at 0.55 s and carries
    // on alone.
    seconds(0.3);
    EXPECT_FALSE(first.isActive());
    seconds(0.5);
    EXPECT_FLOAT_EQ(x(box), -10.0f);
}

TEST_F(TweenTest, FillStartedAgainBeforeTheLastEndsFinishesLower) {
    GameObject& bar = object("bar");
    Image& fill = bar.addComponent<Image>();
    fill.setFillAmount(0.0f);
    tweens().fillAmount(fill, fill.fillAmount() + 0.25f, 0.5f);
    seconds(0.2);
    // The end value is worked out from the fill at this moment. After 0.2 of 0.5 s OutQuad has
    // covered 1 - 0.6^2 = 0.64 of 0.25, about 0.16, so the second tween ends near 0.41 and not at
    // 0.5.
    tweens().fillAmount(fill, fill.fillAmount() + 0.25f, 0.5f);
    seconds(1.0);
    EXPECT_GT(fill.fillAmount(), 0.25f);
    EXPECT_LT(fill.fillAmount(), 0.5f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilentlyAndItsHandleStaysSafe) {
    GameObject& box = object();
    int callbacks = 0;
    Tween t = tweens().move(box.transform(), {10, 0, 0}, 0.5f).onComplete([&] { ++callbacks; });
    frames(5);
    engine.destroy(&box);
    // One frame lets the destruction take effect before the handle is examined.
    frames(1);
    EXPECT_FALSE(t.isActive());
    // From here on each call goes through a handle whose tween is gone and must be ignored. Adding
    // 10 instead of 1 would show which callback had run if one did.
    t.setEase(Ease::InQuad).setDelay(1.0f).onComplete([&] { callbacks += 10; });
    t.pause();
    t.play();
    t.restart();
    t.kill(true);
    EXPECT_EQ(t.elapsed(), 0.0f);
    seconds(1.0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, LookAtTurnsToFaceThePoint) {
    GameObject& dog = object("dog");
    tweens().lookAt(dog.transform(), {10, 0, 0}, 0.2f);
    seconds(0.1);
    const Vector3 midway = dog.transform().forward();
    // With both parts above 0.1 the dog is between its old forward +z and the target's +x, so it
    // neither stood still nor snapped round.
    EXPECT_GT(midway.x, 0.1f);
    EXPECT_GT(midway.z, 0.1f);
    seconds(0.15);
    EXPECT_TRUE(Vector3::approximately(dog.transform().forward(), {1, 0, 0}, 1e-3f));
}

TEST_F(TweenTest, EveryKindOfTweenReachesItsEndValue) {
    GameObject& ui = object("ui");
    Image& image = ui.addComponent<Image>();
    Slider& slider = ui.addComponent<Slider>();
    // A slider clamps to its range, so the range has to reach 100 before a tween can end there.
    slider.setRange(0.0f, 100.0f);
    Camera& camera = ui.addComponent<Camera>();
    float plain = 3.0f;
    float written = 0.0f;
    struct Case {
        const char* name;
        // Start is a function so that the tween is made when its case runs. Built along with the
        // table, all of them would play at once on the same object.
        std::function<Tween()> start;
        std::function<float()> read;
        float expected;
    };
    Transform& t = ui.transform();
    const Case cases[] = {
        {"scale",
         [&] {
             return tweens().scale(t, {2, 3, 4}, 0.3f);
         },
         [&] { return t.localScale().y; }, 3.0f},
        {"uniform scale", [&] { return tweens().scale(t, 0.0f, 0.3f); }, [&] { return t.localScale().z; }, 0.0f},
        {"scale x", [&] { return tweens().scaleX(t, 5.0f, 0.3f); }, [&] { return t.localScale().x; }, 5.0f},
        {"rotate",
         [&] {
             return tweens().rotate(t, {0, 90, 0}, 0.3f);
         },
         [&] { return t.forward().x; }, 1.0f},
        {"fill", [&] { return tweens().fillAmount(image, 0.4f, 0.3f); }, [&] { return image.fillAmount(); }, 0.4f},
        {"slider", [&] { return tweens().sliderValue(slider, 100.0f, 0.3f); }, [&] { return slider.value(); }, 100.0f},
        {"fov", [&] { return tweens().fieldOfView(camera, 45.0f, 0.3f); }, [&] { return camera.fieldOfView(); }, 45.0f},
        {"getter and setter",
         [&] { return tweens().to([&] { return plain; }, [&](float v) { plain = v; }, 7.0f, 0.3f); },
         [&] { return plain; }, 7.0f},
        {"from and to", [&] { return tweens().fromTo(10.0f, 20.0f, 0.3f, [&](float v) { written = v; }); },
         [&] { return written; }, 20.0f},
    };
    for (const Case& c : cases) {
        bool done = false;
        c.start().onComplete([&] { done = true; });
        // A little over the 0.3 s duration, so each tween is finished before the next case uses
        // the same object.
        seconds(0.35);
        EXPECT_TRUE(done) << c.name;
        EXPECT_NEAR(c.read(), c.expected, 1e-3f) << c.name;
    }
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double seconds;
        float expectedX;
        bool expectedDone;
    };
    // Restart at 1.25 s is a quarter into the second pass, so 2.5. Yoyo runs that pass backwards:
    // 10 - 2.5 = 7.5. For the endless yoyo, 5.25 s is a quarter into the sixth pass, again a
    // backward one; a loop count of -1 never completes.
    const Case cases[] = {
        {"restart, in the second loop", 2, LoopType::Restart, 1.25, 2.5f, false},
        {"restart, after both", 2, LoopType::Restart, 2.1, 10.0f, true},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 7.5f, false},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 2.1, 0.0f, true},
        {"yoyo for ever", -1, LoopType::Yoyo, 5.25, 7.5f, false},
    };
    for (const Case& c : cases) {
        GameObject& box = object(c.name);
        bool done = false;
        tweens()
            .move(box.transform(), {10, 0, 0}, 1.0f)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onComplete([&] { done = true; });
        seconds(c.seconds);
        EXPECT_NEAR(x(box), c.expectedX, 0.05f) << c.name;
        EXPECT_EQ(done, c.expectedDone) << c.name;
        // Needed above all for the endless case: its callback refers to done, which goes out of
        // scope here.
        tweens().killAll();
    }
}

TEST_F(TweenTest, PausedTweenHoldsAndPlaysOnFromThere) {
    GameObject& box = object();
    Tween t = tweens().move(box.transform(), {10, 0, 0}, 1.0f).setEase(Ease::Linear);
    seconds(0.25);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    seconds(1.0);
    // The paused second does not count, so x stays at 2.5; playing on for 0.5 s gives 0.75 s
    // elapsed and x = 7.5.
    EXPECT_NEAR(x(box), 2.5f, 0.05f);
    t.play();
    seconds(0.5);
    EXPECT_NEAR(x(box), 7.5f, 0.05f);
    EXPECT_NEAR(t.elapsed(), 0.75f, 0.02f);
    t.restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(x(box), 0.0f);
}

TEST_F(TweenTest, CompletionCallbackMayStartAndKillTweens) {
    GameObject& box = object("box");
    GameObject& other = object("other");
    Tween longOne = tweens().move(other.transform(), {10, 0, 0}, 5.0f);
    Tween next;
    tweens().move(box.transform(), {1, 0, 0}, 0.1f).onComplete([&] {
        // Runs inside the manager's own step, so its set of tweens both loses and gains a member
        // while being worked through.
        longOne.kill();
        next = tweens().move(box.transform(), {2, 0, 0}, 0.1f).setEase(Ease::Linear);
    });
    seconds(0.15);
    EXPECT_FALSE(longOne.isActive());
    // The first tween took 0.1 s, so the new one is about half way here and ends within the next
    // 0.15 s.
    EXPECT_TRUE(next.isActive());
    seconds(0.15);
    EXPECT_FLOAT_EQ(x(box), 2.0f);
}

TEST_F(TweenTest, TweensByIdRestartPauseAndPlay) {
    GameObject& box = object();
    Tween tagged = tweens().move(box.transform(), {10, 0, 0}, 1.0f).setEase(Ease::Linear).setId("slide");
    EXPECT_EQ(tagged.id(), "slide");
    seconds(0.5);
    tweens().pauseById("slide");
    seconds(0.5);
    EXPECT_NEAR(x(box), 5.0f, 0.05f);
    // Restarting also lifts the pause: the box goes back to 0 at once and is at 2.5 a quarter of a
    // second later.
    tweens().restartById("slide");
    EXPECT_FLOAT_EQ(x(box), 0.0f);
    seconds(0.25);
    EXPECT_NEAR(x(box), 2.5f, 0.05f);
    // Returns how many tweens the id matched.
    EXPECT_EQ(tweens().killById("slide"), 1);
}

// ---- authored tweens ------------------------------------------------------------------------

class TweenAnimationTest : public TweenTest {
protected:
    // The component reads its settings when it makes the tween, in the first frame or on an
    // earlier call. A test may therefore change the fields after this returns, as long as no frame
    // has run.
    TweenAnimation& authored(const std::string& name, const std::string& id, bool autoPlay = true) {
        GameObject& o = object(name);
        auto& a = o.addComponent<TweenAnimation>();
        a.type = TweenAnimationType::LocalMove;
        a.endValue = {10, 0, 0};
        a.duration = 1.0f;
        a.ease = Ease::Linear;
        a.id = id;
        a.autoPlay = autoPlay;
        return a;
    }
    // Local x, because the authored tweens are local moves. This overload hides the one for
    // objects in the base fixture.
    float x(const TweenAnimation& a) const { return a.transform().localPosition().x; }
};

TEST_F(TweenAnimationTest, AutoplayStartsWithTheFirstFrameAndTheTweenIsKeptAtItsEnd) {
    TweenAnimation& banner = authored("banner", "psf11");
    int completed = 0;
    banner.onComplete.addListener([&] { ++completed; });
    frames(1);  // the first frame makes the tween
    seconds(0.5);
    EXPECT_NEAR(x(banner), 5.0f, 0.1f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(x(banner), 10.0f);
    EXPECT_EQ(completed, 1);
    // Unlike a tween started from code, whose handle goes inactive at the end, this one stays
    // available so that restart can replay it.
    EXPECT_TRUE(banner.tween().isComplete());
    banner.restart();
    EXPECT_FLOAT_EQ(x(banner), 0.0f);
    seconds(1.1);
    // The listener belongs to the component, so it hears the second run as well.
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenAnimationTest, ByIdReachesEveryAuthoredTweenWithThatIdOnly) {
    TweenAnimation& in1 = authored("in1", "psf11");
    TweenAnimation& in2 = authored("in2", "psf11", false);
    TweenAnimation& out = authored("out", "psf22");
    frames(1);
    seconds(0.5);
    EXPECT_FLOAT_EQ(x(in2), 0.0f);  // waits for a call

    // Restarts both tweens with this id: in1 in mid-run, and in2, which had never played. The
    // third keeps going and reaches 0.75 s, so 7.5.
    tweens().restartById("psf11");
    EXPECT_FLOAT_EQ(x(in1), 0.0f);
    seconds(0.25);
    EXPECT_NEAR(x(in1), 2.5f, 0.1f);
    EXPECT_NEAR(x(in2), 2.5f, 0.1f);
    EXPECT_NEAR(x(out), 7.5f, 0.1f);

    tweens().pauseById("psf11");
    seconds(0.25);
    EXPECT_NEAR(x(in1), 2.5f, 0.1f);
    EXPECT_NEAR(x(in2), 2.5f, 0.1f);
    // Continues from 2.5 rather than from the start, reaching 5 after another 0.25 s.
    tweens().playById("psf11");
    seconds(0.25);
    EXPECT_NEAR(x(in1), 5.0f, 0.1f);
    // An id that matches nothing is accepted quietly.
    tweens().restartById("nothing");
}

TEST_F(TweenAnimationTest, ScenesCallByIdThroughAnyAuthoredTween) {
    TweenAnimation& caller = authored("feed", "psf11", false);
    TweenAnimation& out = authored("banner", "psf22", false);
    // The explicit std::string makes the value hold text, which is what the called method takes as
    // its id.
    const Value id = std::string("psf22");
    // The component the call goes through is just the carrier. The id picks the tween, so the
    // caller itself stays at 0, and the call works before any frame has run.
    caller.classInfo().find("restartById")->call(caller, &id);
    seconds(0.5);
    EXPECT_FLOAT_EQ(x(caller), 0.0f);
    EXPECT_NEAR(x(out), 5.0f, 0.1f);
}

TEST_F(TweenAnimationTest, PauseBeforeItStartsKeepsItFromPlaying) {
    TweenAnimation& badge = authored("badge", "rank");
    badge.type = TweenAnimationType::Scale;
    badge.endValue = {2, 2, 2};
    // Comes before the first frame, so it overrides autoplay; without it the scale would be about
    // 1.5 after half a second.
    badge.pause();
    seconds(0.5);
    EXPECT_TRUE(Vector3::approximately(badge.transform().localScale(), Vector3::one()));
    // An explicit restart still plays after the early pause: half of the way from 1 to 2 is 1.5.
    badge.restart();
    seconds(0.5);
    EXPECT_NEAR(badge.transform().localScale().x, 1.5f, 0.05f);
}

TEST_F(TweenAnimationTest, TypeWithoutItsComponentIsLoggedOnceAndDestroyedOnesAreForgotten) {
    TweenAnimation& fill = authored("plain", "fill");
    // The object has no Image, so there is no fill to drive. The first frame and both restarts
    // meet this, yet the message appears once.
    fill.type = TweenAnimationType::FillAmount;
    frames(1);
    tweens().restartById("fill");
    tweens().restartById("fill");
    EXPECT_EQ(Log::count("TweenAnimation on plain: nothing to tween"), 1u);

    TweenAnimation& gone = authored("gone", "psf11");
    frames(2);
    engine.destroy(&gone.gameObject());
    frames(1);
    // The destroyed component must no longer be found by its id, or this would start a tween on an
    // object that is gone.
    tweens().restartById("psf11");
    EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace ot::test
