#include "app/DemoScript.h"

namespace ot {

DemoScript DemoScript::current() {
    return DemoScript{
        "Open Town demo: the menu, the achievements screen, then into the town with its HUD, a toast, "
        "the message feed, a revive offer and the timed interstitial",
        0,
        {
            "pref set Cash int 2500",
            "wait 1",
            "tap AchievementController.ShowAchievements",
            "wait 1",
            "tap \"Close\"",
            "tap OpenWorldEntry.enterOpenWorld",
            "wait 3",
            "call GameController.ShowToastMessage \"Find the townsfolk with a task for you.\"",
            "call PassengerMsgsController.showDriverMsg \"Welcome to town!\"",
            "wait 1",
            "call CharacterController.takeDamage 1000",
            "tap GameController.playerReviveByCash",
            "wait 2",
            "wait 15",
            "tap AdsOverlay.closeAd",
            "frames 1",
            "quit",
        },
    };
}

}  // namespace ot
