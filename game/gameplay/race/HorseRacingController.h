#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class Canvas;
class GameObject;
class Text;
}  // namespace ot

class RaceManager;

// The town's race controller: the race HUD (lap and place read-outs, countdown, results panel) and
// the turn of the player's finishing place into the result text and the task reward. A race pays
// one result: the first place reported since the race level started pays the task reward (and "id4"
// for first); a later place still shows its text, panel and event but pays nothing. The hurdle
// failure (-10) pays nothing either.
class HorseRacingController : public ot::Component, public ot::Inspectable {
    OT_CLASS(HorseRacingController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kResultTitle = "Result";
    static constexpr const char* kFirstPlaceAchievement = "id4";

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<HorseRacingController> instance;

    ot::Ref<RaceManager> currentRace;
    ot::Ref<ot::Canvas> RacingCanvas;
    // The read-outs' texts are on their first children.
    ot::Ref<ot::GameObject> LapText;
    ot::Ref<ot::GameObject> PosText;
    ot::Ref<ot::GameObject> countDownPanel;
    ot::Ref<ot::GameObject> raceFinishPanel;
    ot::Ref<ot::Text> raceResultsText;
    ot::WiredEvent RaceFinishedEvent;

    void StartRaceLevel(RaceManager& rm);
    void startRaceCountDown();
    void onCountDownFinish();
    void incrementLapAndCheckForPlayer(int currentLap);
    void raceFinished(int posNo);
    // Does nothing without a race (a second tap, say).
    void endRaceLevel();

    // The result line for a place; -10 is the hurdle failure.
    static const char* resultText(int posNo);
    const std::string& lastResult() const { return text; }
    // A place has been paid since the race level started.
    bool resultPaid() const { return resultPaid_; }
    // The text on a read-out's first child, where the race HUD keeps its labels.
    static ot::Text* firstChildText(const ot::Ref<ot::GameObject>& readout);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;

private:
    void resetThings();
    void payResult(int posNo);

    std::string text;
    bool resultPaid_ = false;
};
