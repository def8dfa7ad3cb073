/*
 * Runs the race HUD from countdown to results and settles what a finish pays. StartRaceLevel()
 * sets the current race and reopens the payment; startRaceCountDown() shows the countdown, and
 * onCountDownFinish() starts the race and its read-outs. During the race, racers find it through
 * currentRace and report laps and the player's finish back here. endRaceLevel() clears the race
 * and ends the task.
 */
#include "game/gameplay/race/HorseRacingController.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/race/RaceManager.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"

void HorseRacingController::registerMethods(ot::ClassInfo& cls) {
    cls.method("startRaceCountDown", &HorseRacingController::startRaceCountDown);
    cls.method("onCountDownFinish", &HorseRacingController::onCountDownFinish);
    cls.method("incrementLapAndCheckForPlayer", &HorseRacingController::incrementLapAndCheckForPlayer);
    cls.method("raceFinished", &HorseRacingController::raceFinished);
    cls.method("endRaceLevel", &HorseRacingController::endRaceLevel);
}

void HorseRacingController::awake() { instance = this; }

// Returns null when the read-out is unset, has no first child or has no text there, so callers
// must check the result.
ot::Text* HorseRacingController::firstChildText(const ot::Ref<ot::GameObject>& readout) {
    const ot::GameObject* object = readout.get();
    ot::Transform* first = object ? object->transform().child(0) : nullptr;
    return first ? first->gameObject().getComponent<ot::Text>() : nullptr;
}

void HorseRacingController::StartRaceLevel(RaceManager& rm) {
    currentRace = &rm;
    // The only place that reopens the payment; ending a level leaves the flag as it is.
    resultPaid_ = false;
    if (ot::Canvas* canvas = RacingCanvas.get()) canvas->setEnabled(true);
}

void HorseRacingController::resetThings() {
    setActiveIfSet(LapText, false);
    setActiveIfSet(PosText, false);
    if (ot::Canvas* canvas = RacingCanvas.get()) canvas->setEnabled(false);
    setActiveIfSet(countDownPanel, false);
    setActiveIfSet(raceFinishPanel, false);
}

void HorseRacingController::startRaceCountDown() {
    resetThings();
    // resetThings() has just switched the canvas off, so it must be enabled again after that call
    // or the countdown would stay hidden.
    if (ot::Canvas* canvas = RacingCanvas.get()) canvas->setEnabled(true);
    setActiveIfSet(countDownPanel, true);
}

void HorseRacingController::onCountDownFinish() {
    RaceManager* race = currentRace.get();
    if (!race) {
        ot::Log::warning(*this, "no race to start");
        return;
    }
    race->startRaceAfterCountDown();
    // The race counts completed laps from 0 while the HUD shows the lap being ridden, hence 1 at
    // the start.
    incrementLapAndCheckForPlayer(1);
    // A race with totalLaps 0 has no laps to show, so its lap read-out stays hidden.
    if (race->totalLaps != 0) setActiveIfSet(LapText, true);
    setActiveIfSet(PosText, true);
}

void HorseRacingController::incrementLapAndCheckForPlayer(int currentLap) {
    const RaceManager* race = currentRace.get();
    if (!race) {
        ot::Log::warning(*this, "no race; the lap is not shown");
        return;
    }
    if (ot::Text* label = firstChildText(LapText)) {
        label->setText(fmt::format("Lap: {}/{}", currentLap, race->totalLaps));
    } else {
        ot::Log::warning(*this, "the lap read-out has no text on its first child");
    }
}

const char* HorseRacingController::resultText(int posNo) {
    switch (posNo) {
        case 1:
            return "Congratz! Ranked 1st in the horse race.";
        case 2:
            return "Good! Ranked 2nd in the horse race.";
        case 3:
            return "Ranked 3rd in the horse race.";
        case -10:
            return "Try again and jump from hurdles on time.";
        default:
            return "Ranked last in the horse race.";
    }
}

void HorseRacingController::payResult(int posNo) {
    // Leaves before resultPaid_ is set, so a hurdle failure does not use up the race's one
    // payment.
    if (posNo == -10) return;
    if (resultPaid_) {
        ot::Log::info(*this, "this race has paid its result already");
        return;
    }
    // Set before the giver is looked up: a race without a task giver counts as paid too. If place
    // 1 is reported and then place 3, only the first call reaches saveTask() and the achievement.
    resultPaid_ = true;
    TaskGiverController* tasks = TaskGiverController::instance.get();
    TaskGiver* giver = tasks ? tasks->CurrentTaskGiver.get() : nullptr;
    if (giver) {
        giver->saveTask();
    } else {
        ot::Log::warning(*this, "no current task giver; the race pays no reward");
    }
    // The task is saved for every paid place; only the achievement needs first place.
    if (posNo != 1) return;
    if (GameController* hub = GameController::instance.get()) {
        hub->unlockAchievement(kFirstPlaceAchievement);
        ot::Log::info(*this, "first place; achievement id4 reported");
    } else {
        ot::Log::warning(*this, "no GameController; the first place is not reported");
    }
}

void HorseRacingController::raceFinished(int posNo) {
    payResult(posNo);
    text = resultText(posNo);
    GameController::toastFrom(*this, text, kResultTitle, "the result toast");
    if (ot::Text* label = raceResultsText.get()) label->setText(text);
    setActiveIfSet(raceFinishPanel, true);
    // Raised last, so listeners find lastResult() and the results panel already updated.
    RaceFinishedEvent.invoke();
}

void HorseRacingController::endRaceLevel() {
    RaceManager* race = currentRace.get();
    if (!race) {
        ot::Log::info(*this, "no race to end");
        return;
    }
    resetThings();
    race->clearRaceData();
    // The race clears its own data before the reference is dropped. From here on a second call
    // stops at the check above, and racers asking for the current race get none.
    currentRace.reset();
    if (TaskGiverController* tasks = TaskGiverController::instance.get()) {
        tasks->endCurrentTask();
    } else {
        ot::Log::warning(*this, "no TaskGiverController; the player is not brought back");
    }
}

void HorseRacingController::describeScreen(std::vector<std::string>& lines) const {
    if (const RaceManager* race = currentRace.get()) {
        lines.push_back(fmt::format("horse race {}", race->name()));
    }
}
