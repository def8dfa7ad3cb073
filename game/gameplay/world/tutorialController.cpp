/*
 * Raises tutorial prompts on their event channels, each tied to one level number. The public show
 * methods all go through prompt(), which compares the level, checks and sets that prompt's flag
 * and raises the channel. The same flags feed the screen text. Notification messages bypass this
 * and go straight to the message feed.
 */
#include "game/gameplay/world/tutorialController.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "game/gameplay/hud/PassengerMsgsController.h"

namespace {

constexpr std::int32_t kFirstLevel = 0;
constexpr std::int32_t kMiniMapLevel = 2;
constexpr std::int32_t kSniperZoomLevel = 8;
constexpr std::int32_t kFlyingBoostLevel = 10;

}  // namespace

void tutorialController::registerMethods(ot::ClassInfo& cls) {
    cls.method("showPlayerMoveTut", &tutorialController::showPlayerMoveTut);
    cls.method("showPunchesTut", &tutorialController::showPunchesTut);
    cls.method("showAutoFight", &tutorialController::showAutoFight);
    cls.method("showMiniMapTut", &tutorialController::showMiniMapTut);
    cls.method("showSniperZoomTut", &tutorialController::showSniperZoomTut);
    cls.method("showFlyingBoostTut", &tutorialController::showFlyingBoostTut);
    cls.method("showAutoFightTut", &tutorialController::showAutoFightTut);
    cls.method("showNotificationMsg", &tutorialController::showNotificationMsg);
}

void tutorialController::awake() { instance = this; }

void tutorialController::prompt(std::int32_t level, bool& check, const ot::Ref<GameEvent>& channel,
                                const char* name) {
    if (currentLevel != level || check) return;
    // Set before the event is raised, so a listener that asks for the same prompt again gets
    // nothing. An unset channel uses up the prompt as well, which keeps its warning to one line.
    check = true;
    if (GameEvent* event = channel.get()) {
        event->Raise();
    } else {
        ot::Log::warning(*this, fmt::format("{} is not set; the prompt shows nothing", name));
    }
}

void tutorialController::showPlayerMoveTut() {
    prompt(kFirstLevel, playerMoveTutCheck, PlayerMoveTutorial, "PlayerMoveTutorial");
}

void tutorialController::showPunchesTut() { prompt(kFirstLevel, punchesTutCheck, punchesTutorial, "punchesTutorial"); }

void tutorialController::showAutoFight() {
    // Has to come before prompt(), which sets autoFightTutCheck; after it this condition could no
    // longer hold.
    if (currentLevel == kFirstLevel && !autoFightTutCheck) nowShowAutoFightButton = true;
    prompt(kFirstLevel, autoFightTutCheck, autoFightTutorial, "autoFightTutorial");
}

void tutorialController::showMiniMapTut() { prompt(kMiniMapLevel, miniMapTutCheck, miniMapTutorial, "miniMapTutorial"); }

void tutorialController::showSniperZoomTut() {
    prompt(kSniperZoomLevel, sniperZoomTutCheck, sniperZoomTutorial2, "sniperZoomTutorial2");
}

void tutorialController::showFlyingBoostTut() {
    prompt(kFlyingBoostLevel, flyingBoostTutCheck, flyingBoostTutorial, "flyingBoostTutorial");
}

// Calls by the name given in registerMethods(), so the two strings must match. Level and flag are
// tested when the delay ends, not here.
void tutorialController::showAutoFightTut(float t) { invoke("showAutoFight", t); }

void tutorialController::showNotificationMsg(std::string Msg) {
    if (PassengerMsgsController* feed = PassengerMsgsController::instance.get()) {
        feed->showDriverMsg(std::move(Msg));
    } else if (!reportedNoFeed_) {
        reportedNoFeed_ = true;
        ot::Log::warning(*this, "no message feed; tutorial messages are not shown");
    }
}

void tutorialController::describeScreen(std::vector<std::string>& lines) const {
    std::string shown;
    // The table order is the order on screen, whatever order the prompts came in: with the first
    // two flags set at level 0 the line reads "tutorial: level 0, shown: move, punches".
    const std::pair<bool, const char*> prompts[] = {
        {playerMoveTutCheck, "move"},      {punchesTutCheck, "punches"},
        {autoFightTutCheck, "auto-fight"}, {miniMapTutCheck, "mini-map"},
        {sniperZoomTutCheck, "sniper zoom"}, {flyingBoostTutCheck, "flying boost"},
    };
    for (const auto& [done, name] : prompts) {
        if (!done) continue;
        if (!shown.empty()) shown += ", ";
        shown += name;
    }
    lines.push_back(fmt::format("tutorial: level {}, shown: {}", currentLevel, shown.empty() ? "none" : shown));
}
