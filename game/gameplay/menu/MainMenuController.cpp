/*
 * Runs the main menu: settings, the level card selector, cash and toasts, and the way into the
 * town. start fills in first-run defaults and then applies the stored settings through the same
 * methods the buttons use, so the button marks, the engine and the store agree. The selector turns
 * on currentLevel, which showLevel must redraw after each change because selectLevel reads the
 * lock icon it sets. Both selectLevel and CharacterSelection enter the town through playGame,
 * where a flag holds off further requests while the delayed load is pending.
 */
#include "game/gameplay/menu/MainMenuController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberGuard.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementController.h"
#include "game/ads/AdsCallerManager.h"
#include "game/ads/QZVAdCaller.h"
#include "game/gameplay/levels/PlayerPrefsManager.h"
#include "game/modal/SingleToast.h"
#include "platform/fx/ChoiceButtons.h"

namespace {

constexpr const char* kIsFirstTime = "IsFirstTime";
constexpr const char* kQuality = "Quality";
constexpr const char* kSound = "Sound";
constexpr const char* kCash = "Cash";

}  // namespace

void MainMenuController::registerMethods(ot::ClassInfo& cls) {
    cls.method("changeQuality", &MainMenuController::changeQuality);
    cls.method("SoundOn", &MainMenuController::SoundOn);
    cls.method("showLevel", &MainMenuController::showLevel);
    cls.method("resetAllLevels", &MainMenuController::resetAllLevels);
    cls.method("nextLevel", &MainMenuController::nextLevel);
    cls.method("prevLevel", &MainMenuController::prevLevel);
    cls.method("selectLevel", &MainMenuController::selectLevel);
    cls.method("playGame", &MainMenuController::playGame);
    // playGame schedules the load by this string, so renaming one means renaming both.
    cls.method("loadGamePlay", &MainMenuController::loadGamePlay);
    cls.method("Quit", &MainMenuController::Quit);
    cls.method("deleteToastMsg", &MainMenuController::deleteToastMsg);
    cls.method("addCash", &MainMenuController::addCash);
    cls.method("showRewardedToGetCash", &MainMenuController::showRewardedToGetCash);
    cls.method("rewardedAdWatchedSucessfully", &MainMenuController::rewardedAdWatchedSucessfully);
    cls.method("callMsgAfterTime", &MainMenuController::callMsgAfterTime);
    cls.method("showAchievementMenu", &MainMenuController::showAchievementMenu);
    cls.method("unlockAchievement", &MainMenuController::unlockAchievement);
    cls.method("pM", &MainMenuController::pM);
}

void MainMenuController::awake() {
    instance = this;
    // Level 0 has to be unlocked before start calls showLevel, which reads the flag for the lock
    // icon.
    PlayerPrefsManager::setLevelUnlockStatus(0);
}

void MainMenuController::start() {
    QZVAdCaller::ShowHideMREC(false);
    engine().device().screen().setSleepTimeout(ot::Screen::kNeverSleep);
    if (GameEvent* loading = showLoadingEvent.get()) {
        loading->Raise();
    } else {
        ot::Log::warning(*this, "showLoadingEvent is not set");
    }
    showCash();

    ot::PreferenceStore& prefs = engine().prefs();
    // Runs once per store. The defaults must be written before the two reads below, which apply
    // them at once. Memory strictly above the threshold gives quality 1, otherwise 0.
    if (prefs.getInt(kIsFirstTime, 0) == 0) {
        prefs.setInt(kIsFirstTime, 1);
        const int memory = engine().device().systemInfo().systemMemorySize();
        prefs.setInt(kQuality, memory > kMediumQualityMemoryMegabytes ? 1 : 0);
        prefs.setFloat(kSound, 1.0f);
    }
    changeQuality(prefs.getInt(kQuality, 0));
    // Only a stored volume of exactly 1 counts as on; 0.5 would start the menu muted, and SoundOn
    // then stores the muted volume in its place.
    SoundOn(prefs.getFloat(kSound, 1.0f) == 1.0f);

    currentLevel = PlayerPrefsManager::getOpenWorldUnlockedLevelNumber();
    // Corrects the index in memory only. With no cards at all, 0 is out of range too, and
    // showLevel logs an error instead of showing one.
    if (currentLevel < 0 || static_cast<std::size_t>(currentLevel) >= levelsList.size()) {
        ot::Log::warning(*this, fmt::format("stored level {} has no card among {}; the selector opens on card 0",
                                            currentLevel, levelsList.size()));
        currentLevel = 0;
    }
    showLevel();
}

void MainMenuController::showCash() {
    if (ot::Text* label = cashText.get()) label->setText(fmt::format("{}$", engine().prefs().getInt(kCash, 0)));
}

// ---- settings ----------------------------------------------------------------------------

void MainMenuController::resetGraphicButtons(const ot::Ref<ot::Image>& b) { ot::ChoiceButtons::clear(b); }

// Both the button press and start come here, so on each start the stored quality is applied and
// written back unchanged.
void MainMenuController::changeQuality(int qualityNo) {
    // A level outside 0 to 2 marks no button.
    ot::ChoiceButtons::choose(
        *this, {{lowButtonImg, "lowButtonImg"}, {mediumButtonImg, "mediumButtonImg"}, {highButtonImg, "highButtonImg"}},
        qualityNo);
    engine().device().quality().setQualityLevel(qualityNo, true);
    engine().prefs().setInt(kQuality, qualityNo);
}

void MainMenuController::SoundOn(bool Val) {
    // The order of the pair matters: off is choice 0 and on is choice 1, matching the index passed
    // below.
    ot::ChoiceButtons::choose(*this, {{soundOffButtonImg, "soundOffButtonImg"}, {soundOnButtonImg, "soundOnButtonImg"}},
                              Val ? 1 : 0);
    ot::AudioSettings& audio = engine().audio();
    audio.setGlobalVolume(Val ? 1.0f : 0.0f);
    // Stores the volume read back from the audio settings, which start compares with 1 on the next
    // visit.
    engine().prefs().setFloat(kSound, audio.globalVolume());
}

// ---- level selector ----------------------------------------------------------------------

void MainMenuController::resetAllLevels() {
    for (std::size_t i = 0; i < levelsList.size(); ++i) {
        if (ot::GameObject* card = levelsList[i].get()) card->setActive(false);
        if (i >= barsList.size()) {
            ot::Log::warning(*this, fmt::format("card {} has no page indicator", i));
        } else if (ot::Image* bar = barsList[i].get()) {
            bar->setSprite(UnSelectedSprite);
        }
    }
}

void MainMenuController::showLevel() {
    // Clearing everything first leaves one card and one bar marked, whichever card was shown
    // before.
    resetAllLevels();
    if (currentLevel < 0 || static_cast<std::size_t>(currentLevel) >= levelsList.size()) {
        ot::Log::error(*this, fmt::format("no card {} among {}", currentLevel, levelsList.size()));
        return;
    }
    const auto index = static_cast<std::size_t>(currentLevel);
    if (ot::GameObject* card = levelsList[index].get()) card->setActive(true);
    if (index < barsList.size()) {
        if (ot::Image* bar = barsList[index].get()) bar->setSprite(selectedSprite);
    }
    if (ot::GameObject* lock = lockedIcon.get()) {
        // This icon is more than decoration: selectLevel decides by its active state and does not
        // read the stored flag again.
        lock->setActive(!PlayerPrefsManager::getLevelUnlockStatus(currentLevel));
    } else {
        ot::Log::warning(*this, "lockedIcon is not set");
    }
}

void MainMenuController::nextLevel() {
    // Adding 1 on the left keeps an empty list correct: 1 < 0 is false, whereas size() - 1 would
    // wrap round to a huge unsigned number.
    if (static_cast<std::size_t>(currentLevel) + 1 < levelsList.size()) {
        ++currentLevel;
        showLevel();
    }
}

void MainMenuController::prevLevel() {
    if (currentLevel - 1 >= 0) {
        --currentLevel;
        showLevel();
    }
}

// Tests the flag without setting it. selectLevel passes through here and then calls playGame,
// which tests again; setting the flag here would make playGame refuse that very request.
bool MainMenuController::beginSceneChange(const char* what) {
    if (sceneChangeUnderway_) {
        ot::Log::info(*this, fmt::format("{} ignored; the town is already being loaded", what));
        return false;
    }
    return true;
}

void MainMenuController::selectLevel() {
    if (!beginSceneChange("selectLevel")) return;
    const ot::GameObject* lock = lockedIcon.get();
    // Returns with the flag still clear, so another card can be chosen after the toast.
    if (lock && lock->activeSelf()) {
        ShowToastMessage("Level is locked.", "Info!");
        return;
    }
    // Saved before the town is requested, because the town's level controller takes its level from
    // this number.
    PlayerPrefsManager::setOpenWorldLevelNumber(currentLevel);
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    playGame();
}

void MainMenuController::playGame() {
    if (!beginSceneChange("playGame")) return;
    // Set before the loading event is raised, so a listener that asks for the town again is
    // refused and one load is scheduled.
    sceneChangeUnderway_ = true;
    if (GameEvent* loading = showLoadingEvent.get()) loading->Raise();
    invoke("loadGamePlay", kSceneChangeDelaySeconds);
}

// Loads at once, without testing the flag; requests belong in playGame.
void MainMenuController::loadGamePlay() { engine().scenes().loadScene(kOpenWorldSceneIndex); }

void MainMenuController::Quit() { engine().quit(); }

// ---- toasts and cash ---------------------------------------------------------------------

void MainMenuController::ShowToastMessage(const std::string& msg, const std::string& title) {
    // The earlier toast is removed first, so messages shown in quick succession replace one
    // another.
    deleteToastMsg();
    SingleToast::show(msg, title, kToastSeconds);
}

void MainMenuController::deleteToastMsg() { SingleToast::remove(engine(), t); }

// Takes negative amounts for purchases: 700 plus -500 stores 200. It does not check that the
// balance suffices, so a buyer must do so first, as unlockCharacter does.
void MainMenuController::addCash(int cashToAdd) {
    ot::PreferenceStore& prefs = engine().prefs();
    const int total = ot::NumberGuard::add(prefs.getInt(kCash, 0), cashToAdd, "Cash");
    cash = total;
    // Stored before showCash, which reads the store and not the cash member.
    prefs.setInt(kCash, total);
    showCash();
}

// Asks for the ad and pays nothing; the cash is added in rewardedAdWatchedSucessfully.
void MainMenuController::showRewardedToGetCash() {
    AdsCallerManager* manager = AdsCallerManager::Instance();
    if (!manager) {
        ot::Log::error(*this, "AdsCallerManager instance not found; no rewarded ad for free cash");
        return;
    }
    manager->ShowRewardedInterstitialAd();
}

// The cash is stored immediately, and only the message waits. The wait counts real seconds, so a
// changed game time scale does not stretch it.
void MainMenuController::rewardedAdWatchedSucessfully() {
    addCash(kFreeCash);
    startRoutine(InvokeRealtimeCoroutine([this] { callMsgAfterTime(); }, kRewardMessageSeconds));
}

// The amount is written out in the text, so a change of kFreeCash needs the same change here.
void MainMenuController::callMsgAfterTime() { ShowToastMessage("You got free 100$ into your account.", "Reward"); }

ot::Routine MainMenuController::InvokeRealtimeCoroutine(std::function<void()> action, float seconds) {
    return ot::afterRealSeconds(seconds, std::move(action));
}

// ---- achievements and progress -----------------------------------------------------------

void MainMenuController::showAchievementMenu() { AchievementController::showPanelFrom(*this); }

// The log line comes first because id is moved away afterwards. Without a controller the report
// ends with that line.
void MainMenuController::unlockAchievement(std::string id) {
    ot::Log::info(*this, "achievement " + id + " reported");
    if (AchievementController* achievements = AchievementController::Instance.get()) {
        achievements->AchievementProgress(std::move(id));
    }
}

void MainMenuController::pM() {
    ot::Slider* bar = progressSlider.get();
    if (!bar) {
        ot::Log::warning(*this, "progressSlider is not set");
        return;
    }
    // The slider runs to the level number itself, so level 3 means a value of 3, not 3 percent;
    // the slider's own range sets how full that looks.
    const auto target = static_cast<float>(PlayerPrefsManager::getOpenWorldLevelNumber());
    // The callback holds its own copy of the reference and tests it when the tween ends, since the
    // label may be gone by then.
    engine().tweens().sliderValue(*bar, target, kProgressTweenSeconds).onComplete([label = progressPercentageText] {
        if (ot::Text* shown = label.get()) shown->gameObject().setActive(true);
    });
}

// Reads the selection from the bars' sprites, so it reports what is on display. Card 1 of 3,
// unlocked, gives "level card 1 of 3 | [ ] [x] [ ]", with cards counted from 0.
void MainMenuController::describeScreen(std::vector<std::string>& lines) const {
    std::string pages;
    for (const ot::Ref<ot::Image>& bar : barsList) {
        const ot::Image* image = bar.get();
        pages += image && image->sprite == selectedSprite ? " [x]" : " [ ]";
    }
    const ot::GameObject* lock = lockedIcon.get();
    lines.push_back(fmt::format("level card {} of {}{} |{}", currentLevel, levelsList.size(),
                                lock && lock->activeSelf() ? " (locked)" : "", pages));
}
