/*
 * Drives the UI manager's punch, kick and sniper zoom entry points and reads what reaches the
 * fight controller and the camera. The fight tests press and release between frames through run(),
 * which steps the engine and turns the animator's two flags into lists of frame numbers. The zoom
 * test hands over a slider's object and reads the camera's field of view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/fight/MySniperZoomController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hud/UIManager.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A fight controller without a target: each punch sets "WeakAttack", each kick "StrongAttack", so
// reading and clearing both after every frame counts the relays' calls.
class UIManagerFightRelaysTest : public EngineFixture {
protected:
    UIManagerFightRelaysTest() {
        controls = &engine.createObject("UIManager").addComponent<UIManager>();
        GameObject& player = engine.createObject("Player");
        anim = &player.addComponent<Animator>();
        anim->addBool("WeakAttack");
        anim->addBool("StrongAttack");
        player.addComponent<MyTargetController>();
        frames(1);
    }

    struct Hits {
        std::vector<int> punches;
        std::vector<int> kicks;
    };
    // The frames, counted from 0, in which a punch or a kick was asked for.
    Hits run(int frameCount, const std::function<void(int)>& atFrame = {}) {
        // atFrame acts before the step, so a press made at frame 3 shows up as hit 3. Several hits
        // of one kind inside a single frame would be counted as one.
        Hits hits;
        for (int frame = 0; frame < frameCount; ++frame) {
            if (atFrame) atFrame(frame);
            engine.step(kFrame);
            if (anim->getBool("WeakAttack")) hits.punches.push_back(frame);
            if (anim->getBool("StrongAttack")) hits.kicks.push_back(frame);
            anim->setBool("WeakAttack", false);
            anim->setBool("StrongAttack", false);
        }
        return hits;
    }

    UIManager* controls = nullptr;
    Animator* anim = nullptr;
};

TEST_F(UIManagerFightRelaysTest, HoldingPunchAttacksAtOnceAndEveryTenthUntilTheRelease) {
    const Hits hits = run(30, [this](int frame) {
        if (frame == 0) controls->PunchButton(true);
        // The next repeat would be due at 0.4 s, in frame 23 of the 30 run, so its absence shows
        // that the release ended the repeats.
        if (frame == 20) controls->PunchButton(false);
    });
    // A press between frames happens at the end of the last one: frame k ends (k + 1) / 60 s after
    // it, so the repeats at 0.1, 0.2 and 0.3 s fall in frames 5, 11 and 17.
    EXPECT_EQ(hits.punches, (std::vector<int>{0, 5, 11, 17}));
    EXPECT_TRUE(hits.kicks.empty());
}

TEST_F(UIManagerFightRelaysTest, ASecondPressRestartsTheTimingAndKickRunsBesidePunch) {
    const Hits hits = run(24, [this](int frame) {
        if (frame == 0) controls->PunchButton(true);
        if (frame == 3) controls->PunchButton(true);
        if (frame == 4) controls->KickButton(true);
        if (frame == 16) controls->KickButton(false);
    });
    // The press at frame 3 starts a new count: 3 + 5, 3 + 11 and 3 + 17. The first press's repeats
    // at 5, 11 and 17 are gone.
    EXPECT_EQ(hits.punches, (std::vector<int>{0, 3, 8, 14, 20}));
    // Pressed at frame 4, the kick repeats at 9 and 15; the release at 16 removes the one due at
    // 21.
    EXPECT_EQ(hits.kicks, (std::vector<int>{4, 9, 15}));
}

TEST_F(UIManagerFightRelaysTest, APressAttacksAtOnceEvenPausedAndTheRepeatWaitsForTheGame) {
    engine.clock().setTimeScale(0.0f);
    const Hits paused = run(12, [this](int frame) {
        if (frame == 0) controls->KickButton(true);
    });
    EXPECT_EQ(paused.kicks, (std::vector<int>{0}));
    engine.clock().setTimeScale(1.0f);
    // run() counts from 0 again. The 0.1 s wait needs six frames of 1/60 s, and the sixth is frame
    // 5, so the paused frames added nothing to it.
    EXPECT_EQ(run(7).kicks, (std::vector<int>{5}));
}

TEST_F(UIManagerFightRelaysTest, WithoutAFightControllerThePressesSayItOnce) {
    engine.destroy(&MyTargetController::instance->gameObject());
    frames(1);
    controls->PunchButton(true);
    // Twenty frames leave room for repeats at 0.1, 0.2 and 0.3 s; together with the direct kick
    // call they must still add up to one log line.
    frames(20);
    controls->kickButtonHelper();
    EXPECT_EQ(Log::count("UIManager: no fight controller; the punch and kick buttons do nothing"), 1u);
}

TEST_F(UIManagerFightRelaysTest, SniperZoomSetsTheScopeCameraToTheSlidersValue) {
    GameObject& scope = engine.createObject("SniperCamera");
    Camera& lens = scope.addComponent<Camera>();
    auto& zoom = engine.createObject("SniperZoom").addComponent<MySniperZoomController>();
    zoom.zoomCamera = &lens;
    GameObject& sliderObject = engine.createObject("ZoomSlider");
    Slider& slider = sliderObject.addComponent<Slider>();
    slider.setRange(10.0f, 60.0f);
    slider.setValue(22.0f);
    controls->sniperZoom(&sliderObject);
    EXPECT_FLOAT_EQ(lens.fieldOfView(), 22.0f);

    controls->sniperZoom(&scope);  // not a slider
    controls->sniperZoom(nullptr);
    EXPECT_FLOAT_EQ(lens.fieldOfView(), 22.0f);
    EXPECT_EQ(Log::count("UIManager: sniperZoom needs the zoom slider's object; the zoom stays"), 2u);
}

}  // namespace
}  // namespace ot::test
