/*
 * Steps whole engine frames and checks what they promise: the order of steps, exact time at fixed
 * rates, which frame a zero-delay call lands in, one store save per changed frame, and survival of
 * exceptions. Scripted components carry hooks such as atUpdate or atCall, which a test fills in
 * before stepping the engine. Labels written to a Trace, or counters on the components, then show
 * what ran. The table-driven tests build a fresh Engine per case where frame counts or leftovers
 * would mix.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/EngineConfig.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Scripted.h"

namespace ot::test {
namespace {

class FrameTest : public EngineFixture {
protected:
    Scripted& scripted(GameObject& obj, const std::string& label) { return obj.addComponent<Scripted>(&trace, label); }
    // A trigger sphere at the origin that every other sphere there enters.
    static void addSphere(GameObject& obj, bool trigger) { obj.addComponent<SphereCollider>().isTrigger = trigger; }
};

// One frame with something to do in every step. Work is queued beforehand in an order unlike the
// expected one, so the trace shows the engine's order and not that of the calls below.
TEST_F(FrameTest, StepsRunInTheirOrder) {
    GameObject& ballObject = engine.createObject("ball");
    addSphere(ballObject, false);
    Scripted& ball = scripted(ballObject, "ball");
    ball.recordFrames = true;
    ball.recordFixed = true;
    GameObject& doomed = engine.createObject("doomed");
    probe(doomed, "doomed").recordFrames = true;
    // doomed comes after ball in creation order, so its own late step is still ahead when it is
    // destroyed. The expected trace has no doomed:late: a marked object gets no more frame steps,
    // while its disable and destroy steps wait for the end of the frame.
    ball.atLate = [&](Scripted&) { engine.destroy(&doomed); };
    // Both objects must outlive the scene load that happens inside the measured frame, or their
    // steps would be missing from it.
    engine.dontDestroyOnLoad(ballObject);
    engine.dontDestroyOnLoad(doomed);

    engine.scenes().registerScene(0, "s", [&](Engine& e) {
        // Shows that the main-thread queue and the input step ran before the scene load.
        trace.add(e.input().getKeyDown(KeyCode::Escape) ? "build(escape down)" : "build");
        GameObject& zone = e.createObject("zone");
        addSphere(zone, true);
        scripted(zone, "zone").recordFrames = true;
    });
    engine.scenes().loadScene(0);
    engine.mainThread().post([&] {
        trace.add("main");
        engine.input().pressKey(KeyCode::Escape);
    });
    ball.invoke("tick", 0.0f);
    ball.startRoutine(ball.actNextFrame());
    bool tweened = false;
    engine.tweens().to([] { return 0.0f; },
                       [&](float) {
                           // The setter may be called more than once, so the flag keeps the trace
                           // to a single entry.
                           if (!tweened) trace.add("tween");
                           tweened = true;
                       },
                       1.0f, 1.0f);
    // Drops the entries written while the objects were set up, leaving those of the one frame
    // below.
    trace.clear();

    engine.step(kFrame);
    // The numbers at the right are the frame's step numbers. Within a step, ball, doomed and zone
    // follow creation order. Both spheres are told of the contact although only the zone's is a
    // trigger.
    EXPECT_EQ(trace.joined(),
              "main build(escape down) zone:awake zone:enable"  // 2-4
              " ball:start doomed:start zone:start"             // 5
              " ball:fixed ball:trigger zone:trigger"           // 6
              " ball:update doomed:update zone:update"          // 7
              " ball:tick ball:resumed tween"                   // 8
              " ball:late zone:late"                            // 9
              " doomed:disable doomed:destroy");                // 10
    EXPECT_EQ(engine.findActive("doomed"), nullptr);
    // The ball and the zone are left.
    EXPECT_EQ(engine.objectCount(), 2u);
}

// Where in frame 1 a zero-delay call is scheduled, and whether it runs in that frame.
struct ZeroDelayCase {
    const char* step;
    bool sameFrame;
    std::function<void(Engine&, Scripted& host, const Scripted::Action& schedule)> arrange;
};

TEST_F(FrameTest, FramesAtAFixedRateMakeWholeSecondsWithoutDrift) {
    // Rates whose frame is not a whole number of microseconds drifted when the rounded frame time was summed.
    for (const int fps : {30, 59, 60, 61, 90, 120, 144, 1000}) {
        // A new engine for each rate, so that its clock counts from zero.
        Engine fixed;
        for (int second = 1; second <= 3; ++second) {
            for (int i = 0; i < fps; ++i) fixed.stepAtRate(fps);
            // Compared exactly. At 60 fps a frame's share is 16666.67 microseconds, and 60 frames
            // rounded to 16667 would add up to 1000020 instead of 1000000.
            EXPECT_EQ(fixed.clock().realMicros(), second * Clock::kMicrosPerSecond) << fps << " fps";
        }
        EXPECT_EQ(fixed.clock().gameMicros(), 3 * Clock::kMicrosPerSecond) << fps << " fps";
        EXPECT_EQ(fixed.clock().frameCount(), 3u * static_cast<unsigned>(fps));
        // Between whole seconds every frame is within a microsecond of its share.
        fixed.stepAtRate(fps);
        // The first frame of a second gets its share rounded down, by integer division: 16666 at
        // 60 fps. Sixty of those make 999960, so the 40 microseconds left over have to fall to
        // later frames of the same second.
        EXPECT_EQ(fixed.clock().unscaledDeltaMicros(), Clock::kMicrosPerSecond / fps) << fps << " fps";
    }
}

TEST_F(FrameTest, ZeroDelayCallRunsInTheSameFrameOnlyWhenScheduledBeforeTheTimerStep) {
    // Hooks like atUpdate run in every frame, and some could run several times in one. The three
    // conditions make this schedule one tick in all: it must be frame 1, with none pending and
    // none already run. Without them the second frame would add a tick, and the final count of 1
    // would say nothing.
    const Scripted::Action schedule = [](Scripted& s) {
        if (s.engine().clock().frameCount() == 1 && !s.isInvoking("tick") && s.ticks == 0) s.invoke("tick", 0.0f);
    };
    const ZeroDelayCase cases[] = {
        {"main-thread callback", true,
         [](Engine& e, Scripted& host, const Scripted::Action& act) {
             e.mainThread().post([&host, act] { act(host); });
         }},
        {"scene creation step", true,
         [](Engine& e, Scripted& host, const Scripted::Action& act) {
             e.scenes().registerScene(0, "s", [&host, act](Engine& engine) {
                 // The hook is set after the component is added and must still fire, so this case
                 // relies on awake being held back until the builder has run.
                 engine.createObject("built").addComponent<Scripted>().atAwake = [&host, act](Scripted&) { act(host); };
             });
             e.scenes().loadScene(0);
         }},
        {"first-frame step", true, [](Engine&, Scripted& host, const Scripted::Action& act) { host.atStart = act; }},
        {"physics step", true,
         [](Engine& e, Scripted& host, const Scripted::Action& act) {
             // Two spheres at the same place, one of them a trigger, give a contact in the first
             // physics step.
             host.gameObject().addComponent<SphereCollider>().isTrigger = true;
             e.createObject("visitor").addComponent<SphereCollider>();
             host.atTrigger = act;
         }},
        {"step at the physics step", true,
         [](Engine&, Scripted& host, const Scripted::Action& act) { host.atFixed = act; }},
        {"per-frame step", true, [](Engine&, Scripted& host, const Scripted::Action& act) { host.atUpdate = act; }},
        {"delayed call", false,
         [](Engine&, Scripted& host, const Scripted::Action& act) {
             // The call named "act" runs atCall, which schedules the tick from inside the timer
             // step itself. That tick waits for the next frame, so a call that reschedules itself
             // with no delay can't keep one frame busy forever.
             host.atCall = act;
             host.invoke("act", 0.0f);
         }},
        {"routine", false,
         [](Engine&, Scripted& host, const Scripted::Action& act) {
             host.atCall = act;
             host.startRoutine(host.actNextFrame());
         }},
        {"tween", false,
         [](Engine& e, Scripted& host, const Scripted::Action& act) {
             // Tweens run after the timer step, so a call scheduled from a setter has missed it
             // for this frame.
             e.tweens().to([] { return 0.0f; }, [&host, act](float) { act(host); }, 1.0f, 1.0f);
         }},
        {"after-frame step", false, [](Engine&, Scripted& host, const Scripted::Action& act) { host.atLate = act; }},
    };
    for (const ZeroDelayCase& c : cases) {
        SCOPED_TRACE(c.step);
        Trace t;
        Engine e;
        Scripted& host = e.createObject("host").addComponent<Scripted>(&t, "host");
        // One case loads a scene, which the host has to survive.
        e.dontDestroyOnLoad(host.gameObject());
        c.arrange(e, host, schedule);
        e.step(kFrame);
        EXPECT_EQ(host.ticks, c.sameFrame ? 1 : 0);
        e.step(kFrame);
        // After the second frame the count is 1 for every case: a late call has arrived and an
        // early one has not run again.
        EXPECT_EQ(host.ticks, 1);
    }
}

// A folder of its own for a file-backed store, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the name has to sit in a writable
        // string, which holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "opentown-frame-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code doesn't throw for a file system error, which matters in
        // a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other was still using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

TEST(FrameStoreTest, StoreIsSavedAtTheEndOfEveryFrameThatChangedItInOneTransaction) {
    // Declared before the engine and the reopened store, so it is destroyed after them and the
    // file is there as long as they need it.
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    Trace trace;
    {
        // The inner scope ends the engine's life before the file is opened again below.
        Engine engine(EngineConfig{1, file});
        Scripted& writer = engine.createObject("writer").addComponent<Scripted>(&trace, "writer");
        std::function<void(PreferenceStore&)> frameWrites;
        // Calls whatever the current case has put in frameWrites; an empty function stands for a
        // frame that writes nothing.
        writer.atUpdate = [&](Scripted&) {
            if (frameWrites) frameWrites(engine.prefs());
        };
        // Runs in the timer step, after the per-frame step, and its write must still join the same
        // save.
        writer.atCall = [&](Scripted&) { engine.prefs().setFloat("fromDelayedCall", 0.5f); };
        struct Case {
            const char* frame;
            std::function<void(PreferenceStore&)> writes;
            std::size_t saves;
        };
        // The order of the cases matters, because each starts from the values the ones before it
        // stored. coins goes 1, then 2; writing 2 again saves nothing, and neither does 9 followed
        // by 2, since the frame ends with the value already saved. The last case leaves 4.
        const Case cases[] = {
            {"nothing written", nullptr, 0},
            {"one write", [](PreferenceStore& p) { p.setInt("coins", 1); }, 1},
            {"several writes",
             [](PreferenceStore& p) {
                 p.setInt("coins", 2);
                 p.setString("name", "ada");
                 p.setInt("level", 3);
             },
             1},
            {"the value already held", [](PreferenceStore& p) { p.setInt("coins", 2); }, 0},
            {"a change undone in the frame",
             [](PreferenceStore& p) {
                 p.setInt("coins", 9);
                 p.setInt("coins", 2);
             },
             0},
            {"writes from a per-frame step and a delayed call",
             [&](PreferenceStore& p) {
                 p.setInt("coins", 4);
                 writer.invoke("act", 0.0f);
             },
             1},
        };
        // A frame with no writes runs first, outside the counted cases.
        engine.step(1.0 / 60);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.frame);
            frameWrites = c.writes;
            // The save count runs on through the engine's life, so each case looks at the
            // difference.
            const std::size_t before = engine.prefs().saveCount();
            engine.step(1.0 / 60);
            EXPECT_EQ(engine.prefs().saveCount() - before, c.saves);
            EXPECT_FALSE(engine.prefs().dirty());
        }
        frameWrites = nullptr;
        writer.atQuit = [](Scripted& s) { s.engine().prefs().setInt("atQuit", 1); };
        writer.atDestroy = [](Scripted& s) { s.engine().prefs().setInt("atTeardown", 1); };
        const std::size_t before = engine.prefs().saveCount();
        engine.quit();
        // Quitting accounts for one save, however many hooks wrote. The values from both hooks are
        // looked for in the reopened file.
        EXPECT_EQ(engine.prefs().saveCount() - before, 1u);
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("coins"), 4);
    EXPECT_EQ(reopened.getString("name"), "ada");
    EXPECT_EQ(reopened.getFloat("fromDelayedCall"), 0.5f);
    EXPECT_EQ(reopened.getInt("atQuit"), 1);
    EXPECT_EQ(reopened.getInt("atTeardown"), 1);
}

// Throws once, from wherever it is put.
struct Boom {
    // std::function copies what it holds, and Boom is copied into hooks and lambdas. The shared
    // flag makes all copies of one Boom throw once between them; a plain bool would let each copy
    // throw.
    std::shared_ptr<bool> thrown = std::make_shared<bool>(false);
    void operator()(Scripted&) const { fire(); }
    void fire() const {
        if (*thrown) return;
        *thrown = true;
        throw std::runtime_error("boom");
    }
};

// Puts an exception into each kind of step in turn. It must give one log line that names the step,
// leave the other object's steps running, and leave the engine fit for further frames.
TEST_F(FrameTest, AnExceptionFromAStepIsOneErrorLineAndTheFrameRunsOn) {
    struct Case {
        const char* step;
        std::function<void(Engine&, GameObject& bombObject, const Boom&)> arrange;
        const char* line;
    };
    const Case cases[] = {
        {"creation step",
         [](Engine&, GameObject& obj, const Boom& boom) { obj.addComponent<Scripted>().atAwake = boom; },
         "Exception in Scripted.awake: boom"},
        {"enable step",
         [](Engine&, GameObject& obj, const Boom& boom) { obj.addComponent<Scripted>().atEnable = boom; },
         "Exception in Scripted.onEnable: boom"},
        {"first-frame step",
         [](Engine&, GameObject& obj, const Boom& boom) { obj.addComponent<Scripted>().atStart = boom; },
         "Exception in Scripted.start: boom"},
        {"per-frame step",
         [](Engine&, GameObject& obj, const Boom& boom) { obj.addComponent<Scripted>().atUpdate = boom; },
         "Exception in Scripted.update: boom"},
        {"after-frame step",
         [](Engine&, GameObject& obj, const Boom& boom) { obj.addComponent<Scripted>().atLate = boom; },
         "Exception in Scripted.lateUpdate: boom"},
        {"delayed call",
         [](Engine&, GameObject& obj, const Boom& boom) {
             auto& s = obj.addComponent<Scripted>();
             s.atCall = boom;
             s.invoke("act", 0.0f);
         },
         "Exception in delayed call Scripted.act: boom"},
        {"main-thread callback",
         [](Engine& e, GameObject&, const Boom& boom) { e.mainThread().post([boom] { boom.fire(); }); },
         "Exception in a main-thread callback: boom"},
        {"routine",
         [](Engine&, GameObject& obj, const Boom& boom) {
             auto& s = obj.addComponent<Scripted>();
             s.atCall = boom;
             // The bomb is inactive when arrange is called. Activating it here runs its creation
             // and enable steps before the routine is started.
             obj.setActive(true);
             s.startRoutine(s.actNextFrame());
         },
         "Routine ended by an exception: boom"},
        {"disable step at removal",
         [](Engine& e, GameObject& obj, const Boom& boom) {
             obj.addComponent<Scripted>().atDisable = boom;
             // The component must have been enabled for its disable step to run at removal.
             obj.setActive(true);
             e.destroy(&obj);
         },
         "Exception in Scripted.onDisable: boom"},
        {"destroy step at removal",
         [](Engine& e, GameObject& obj, const Boom& boom) {
             obj.addComponent<Scripted>().atDestroy = boom;
             obj.setActive(true);
             e.destroy(&obj);
         },
         "Exception in Scripted.onDestroy: boom"},
        {"physics notification",
         [](Engine& e, GameObject& obj, const Boom& boom) {
             obj.addComponent<SphereCollider>().isTrigger = true;
             obj.addComponent<Scripted>().atTrigger = boom;
             e.dontDestroyOnLoad(e.createObject("visitor"));
             e.findActive("visitor")->addComponent<SphereCollider>();
         },
         "Exception in the physics step: boom"},
        {"tween",
         [](Engine& e, GameObject&, const Boom& boom) {
             e.tweens().to([] { return 0.0f; }, [boom](float) { boom.fire(); }, 1.0f, 1.0f);
         },
         "Exception in the tween step: boom"},
        {"a reference to a destroyed object",
         [](Engine& e, GameObject& obj, const Boom&) {
             GameObject& gone = e.createObject("gone");
             // The Ref is shared with the hook because it has to outlive this arrange call.
             auto ref = std::make_shared<Ref<GameObject>>(gone);
             e.destroy(&gone);
             obj.addComponent<Scripted>().atUpdate = [ref](Scripted& s) {
                 if (s.updates == 2) (*ref)->setName("boom");  // freed at the end of frame 1
             };
         },
         "Exception in Scripted.update: a reference to a GameObject that is gone was used"},
        {"scene builder",
         [](Engine& e, GameObject&, const Boom& boom) {
             e.scenes().registerScene(0, "s", [boom](Engine& en) {
                 en.dontDestroyOnLoad(en.createObject("built"));
                 boom.fire();
             });
             e.scenes().loadScene(0);
         },
         "Exception in the builder of scene 0: boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Log::clear();
        Trace t;
        Engine e;
        GameObject& bomb = e.createObject("bomb");
        bomb.setActive(false);  // so that creation steps run after the hooks are set
        e.dontDestroyOnLoad(bomb);
        c.arrange(e, bomb, Boom{});
        // The removal cases have already activated and destroyed the bomb, so it is left alone
        // there.
        if (!bomb.marked()) bomb.setActive(true);
        GameObject& bystanderObject = e.createObject("bystander");
        e.dontDestroyOnLoad(bystanderObject);
        // Created after the bomb, so within a step its turn comes after the throw. Its counts show
        // that the rest of that step still ran.
        Probe& bystander = bystanderObject.addComponent<Probe>(&t, "bystander");
        bystander.recordFrames = true;
        bystander.invoke("tick", 0.0f);
        e.step(kFrame);
        e.step(kFrame);
        // Two frames ran, yet one line is expected. The second text is for the destroyed
        // reference, whose message doesn't contain "boom".
        EXPECT_EQ(Log::count("boom") + Log::count("that is gone"), 1u);
        EXPECT_TRUE(Log::contains(c.line)) << (Log::size() ? Log::lines().back().text : "");
        EXPECT_EQ(bystander.updates, 2);
        EXPECT_EQ(bystander.ticks, 1);
        EXPECT_EQ(std::count(t.steps.begin(), t.steps.end(), "bystander:late"), 2);
        // The exception must not leave the engine believing it is still inside a frame.
        EXPECT_EQ(e.phase(), FramePhase::Idle);
        // Later objects are still made and started as usual.
        Probe& later = e.createObject("later").addComponent<Probe>(&t, "later");
        EXPECT_TRUE(later.isActiveAndEnabled());
        t.clear();
        e.step(kFrame);
        EXPECT_EQ(t.steps.front(), "later:start");
    }
}

TEST_F(FrameTest, ATemplateThatThrowsLeavesNoHalfCopyAndLaterObjectsAreCreatedAsUsual) {
    // The object exists and has its probe before the throw, so there is something to take back.
    const Template broken = [this](Engine& e) -> GameObject& {
        probe(e.createObject("half"), "half");
        throw std::runtime_error("no parts");
    };
    EXPECT_THROW(engine.instantiate(broken), std::runtime_error);
    probe(engine.createObject("after"), "after");
    frames(1);
    // Nothing from "half" appears: neither its awake nor its enable ran before the template
    // failed, and it was gone before the next frame.
    EXPECT_EQ(trace.joined(), "after:awake after:enable after:start");
    EXPECT_EQ(engine.findActive("half"), nullptr);
    EXPECT_EQ(engine.objectCount(), 1u);
}

}  // namespace
}  // namespace ot::test
