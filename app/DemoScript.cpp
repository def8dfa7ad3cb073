/*
 * Holds the demo as plain data: the lines are scenario commands, which DemoRunner hands one by one
 * to the interpreter. Their order matters, as later lines build on earlier ones.
 */
#include "app/DemoScript.h"

namespace ot {

// Builds a new script at each call, so the caller may move from it or change it.
DemoScript DemoScript::current() {
    // The braces fill title, startScene and commands by position, so the bare 0 is the start
    // scene. Keep the pairs in the list together: the pause menu is opened before "Resume" is
    // tapped, and the pressed kick button is released after a wait of 3. Button texts need their
    // quotes, written \" here, to reach the interpreter as texts. The closing quit ends the
    // session from within the script; DemoRunner quits by itself only if the session is not
    // already quitting.
    return DemoScript{
        "Open Town demo: the menu with its character shop, level selector and achievements screen, then "
        "through the selector into the town at the first level: its objective, the pause bar, its enemy "
        "kicked down and the results panel, the HUD, a toast, the message feed, a revive offer, the timed "
        "interstitial, and the baker's task: its offer, start, route and pay, and the way back",
        0,
        {
            "pref set Cash int 3000",
            "wait 1.2",
            "tap CharacterSelection.next",
            "tap CharacterSelection.unlockCharacter",
            "tap MainMenuController.nextLevel",
            "tap MainMenuController.selectLevel",
            "tap MainMenuController.prevLevel",
            "tap AchievementController.ShowAchievements",
            "wait 1",
            "tap \"Close\"",
            "tap MainMenuController.selectLevel",
            "wait 1.5",
            "tap AdsOverlay.closeAd",
            "wait 2",
            "tap GameController.pauseMenu",
            "wait 0.5",
            "tap \"Resume\"",
            "teleport Level0Enemy1",
            "press UIManager.KickButton",
            "wait 3",
            "release UIManager.KickButton",
            "wait 3.1",
            "call GameController.ShowToastMessage \"Find the townsfolk with a task for you.\"",
            "call PassengerMsgsController.showDriverMsg \"Welcome to town!\"",
            "wait 1",
            "call CharacterController.takeDamage 1000",
            "tap GameController.playerReviveByCash",
            "wait 2",
            "wait 9",
            "tap AdsOverlay.closeAd",
            "frames 1",
            "teleport Baker",
            "frames 2",
            "tap TaskGiverController.startCurrentTask",
            "wait 2.1",
            "teleport BakerBreadRunMarker1",
            "frames 2",
            "teleport BakerBreadRunMarker2",
            "frames 2",
            "teleport BakerBreadRunMarker3",
            "frames 2",
            "tap TaskGiverController.endCurrentTask",
            "wait 2.1",
            "quit",
        },
    };
}

}  // namespace ot
