#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/events/GameEvent.h"

namespace ot {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace ot

// The main menu: first-run settings, the quality and sound buttons, the saved cash, the level
// selector that starts the town at an unlocked level, the menu's toast, the free cash for a rewarded
// ad and the achievements screen. The character shop reaches it through `instance` for its toasts,
// cash, achievement reports, loading screen and the way into the town.
class MainMenuController : public ot::Component, public ot::Inspectable {
    OT_CLASS(MainMenuController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr int kOpenWorldSceneIndex = 1;
    static constexpr float kSceneChangeDelaySeconds = 1.0f;
    static constexpr float kToastSeconds = 4.0f;
    static constexpr int kFreeCash = 100;
    static constexpr float kRewardMessageSeconds = 0.5f;
    static constexpr float kProgressTweenSeconds = 2.0f;
    // A device with more memory than this starts at medium quality, otherwise at low.
    static constexpr int kMediumQualityMemoryMegabytes = 2500;

    // The controller created last; reads as empty once it is gone.
    static inline ot::Ref<MainMenuController> instance;

    // ---- set in the scene ----
    ot::Ref<ot::Text> cashText;
    ot::Ref<GameEvent> showLoadingEvent;
    ot::Ref<GameEvent> hideLoadingEvent;
    ot::Ref<ot::Image> lowButtonImg;
    ot::Ref<ot::Image> mediumButtonImg;
    ot::Ref<ot::Image> highButtonImg;
    ot::Ref<ot::Image> soundOffButtonImg;
    ot::Ref<ot::Image> soundOnButtonImg;
    // One card per level, index = level number, and its page indicator.
    std::vector<ot::Ref<ot::GameObject>> levelsList;
    std::vector<ot::Ref<ot::Image>> barsList;
    std::string UnSelectedSprite;
    std::string selectedSprite;
    // Active while the card shown is a locked level; the selection reads it.
    ot::Ref<ot::GameObject> lockedIcon;
    ot::Ref<ot::Slider> progressSlider;
    ot::Ref<ot::Text> progressPercentageText;

    // ---- run time ----
    std::int32_t currentLevel = 0;
    std::int32_t cash = 0;
    ot::Ref<ot::GameObject> t;

    void changeQuality(int qualityNo);
    void SoundOn(bool Val);
    void resetGraphicButtons(const ot::Ref<ot::Image>& b);
    void showLevel();
    void resetAllLevels();
    // One card on or back, without wrapping.
    void nextLevel();
    void prevLevel();
    // The town at the card's level, after an interstitial request; a locked card is refused.
    void selectLevel();
    // The town at the saved level, without an interstitial.
    void playGame();
    // Reached as the delayed call "loadGamePlay".
    void loadGamePlay();
    void Quit();
    // A new toast replaces the one showing.
    void ShowToastMessage(const std::string& msg, const std::string& title);
    void deleteToastMsg();
    // Negative spends; nothing keeps the balance above 0.
    void addCash(int cashToAdd);
    void showRewardedToGetCash();
    void rewardedAdWatchedSucessfully();
    void callMsgAfterTime();
    void showAchievementMenu();
    void unlockAchievement(std::string id);
    void pM();
    // Waits `seconds` of real time, then runs `action` when there is one; started by its caller.
    ot::Routine InvokeRealtimeCoroutine(std::function<void()> action, float seconds);

    // From the first selectLevel or playGame on, until the town is loaded.
    bool sceneChangeUnderway() const { return sceneChangeUnderway_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    bool beginSceneChange(const char* what);
    void showCash();

    bool sceneChangeUnderway_ = false;
};
