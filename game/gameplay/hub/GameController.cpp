/*
 * Runs the open-world scene around one player object: awake creates it at the spawn point or its
 * saved pose, and the later parts look it up through Player and cope when it is gone. Many actions
 * come in two steps, a method that records what is wanted and a named delayed call that carries it
 * out, as with phone orders, revives, scene changes and the junk sale. Settings, pose and skill
 * progress live in the preference store and are read back at start. Wanted stars and enemy spawns
 * keep their own counts, and repeated warnings are held to one line by a shared bit set.
 */
#include "game/gameplay/hub/GameController.h"

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementController.h"
#include "game/ads/QZVAdCaller.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/stats/SkillsController.h"
#include "game/gameplay/world/tutorialController.h"
#include "game/modal/SingleToast.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/fx/ChoiceButtons.h"
#include "platform/fx/TextParticle.h"
#include "platform/input/VirtualInput.h"

namespace {

constexpr const char* kSelectedPlayer = "SelectedPlayer";
constexpr const char* kPlayerX = "PlayerX";
constexpr const char* kPlayerY = "PlayerY";
constexpr const char* kPlayerZ = "PlayerZ";
constexpr const char* kPlayerRotX = "PlayerRotX";
constexpr const char* kPlayerRotY = "PlayerRotY";
constexpr const char* kPlayerRotZ = "PlayerRotZ";
constexpr const char* kQuality = "Quality";
constexpr const char* kSound = "Sound";
constexpr const char* kShowTovrakTut = "ShowTovrakTut";
constexpr int kDefaultQuality = 2;
constexpr float kDefaultSound = 1.0f;
constexpr const char* kObjectiveTitle = "Objective";

}  // namespace

// Several of these names double as the text given to invoke, cancelInvoke, isInvoking and
// invokeRepeating below, for example "addDeadEvent", "pM" and "decrementWantedStars". Renaming a
// method means changing those strings too, which the compiler does not check.
void GameController::registerMethods(ot::ClassInfo& cls) {
    cls.method("insPlayer", &GameController::insPlayer);
    cls.method("setSavedPlayerData", &GameController::setSavedPlayerData);
    cls.method("changeQuality", &GameController::changeQuality);
    cls.method("SoundOn", &GameController::SoundOn);
    cls.method("tutorialEnded", &GameController::tutorialEnded);
    cls.method("setStartPos", &GameController::setStartPos);
    cls.method("SavePlayerData", &GameController::SavePlayerData);
    // The cast selects the one-argument overload; the bare name would be ambiguous because a
    // version with a title exists as well.
    cls.method("ShowToastMessage",
               static_cast<void (GameController::*)(const std::string&)>(&GameController::ShowToastMessage));
    cls.method("deleteToastMsg", &GameController::deleteToastMsg);
    cls.method("playerReviveByCash", &GameController::playerReviveByCash);
    cls.method("revivePlayerNow", &GameController::revivePlayerNow);
    cls.method("resetEveryThing", &GameController::resetEveryThing);
    cls.method("createBonusCashEffect", &GameController::createBonusCashEffect);
    cls.method("showAchievementMenu", &GameController::showAchievementMenu);
    cls.method("unlockAchievement", &GameController::unlockAchievement);
    cls.method("createCarInFrontOfPlayer", &GameController::createCarInFrontOfPlayer);
    cls.method("createBikeInFrontOfPlayer", &GameController::createBikeInFrontOfPlayer);
    cls.method("createGunInFrontOfPlayer", &GameController::createGunInFrontOfPlayer);
    cls.method("createCar", &GameController::createCar);
    cls.method("createBike", &GameController::createBike);
    cls.method("createGun", &GameController::createGun);
    cls.method("restartGame", &GameController::restartGame);
    cls.method("loadCurrentScene", &GameController::loadCurrentScene);
    cls.method("mainMenu", &GameController::mainMenu);
    cls.method("loadMainMenuScene", &GameController::loadMainMenuScene);
    cls.method("addDeadEvent", &GameController::addDeadEvent);
    cls.method("incrementSkillLevelSlider", &GameController::incrementSkillLevelSlider);
    cls.method("updateSkillLevelSlider", &GameController::updateSkillLevelSlider);
    cls.method("pauseMenu", &GameController::pauseMenu);
    cls.method("pM", &GameController::pM);
    cls.method("incrementWantedStars", &GameController::incrementWantedStars);
    cls.method("resetDecrementCaller", &GameController::resetDecrementCaller);
    cls.method("decrementWantedStars", &GameController::decrementWantedStars);
    cls.method("createPoliceNearPlayer", &GameController::createPoliceNearPlayer);
    cls.method("createEnemy", &GameController::createEnemy);
    cls.method("createNewEnemy", &GameController::createNewEnemy);
    cls.method("callHorse", &GameController::callHorse);
    cls.method("enterInVeh", &GameController::enterInVeh);
    cls.method("AccepOffer", &GameController::AccepOffer);
    cls.method("afterAcceptingTheOffer", &GameController::afterAcceptingTheOffer);
    cls.method("showHideJunkPointsTriggers", &GameController::showHideJunkPointsTriggers);
    cls.method("openWorldLvl2Logic", &GameController::openWorldLvl2Logic);
    cls.method("movePlayerToCar", &GameController::movePlayerToCar);
}

void GameController::awake() {
    instance = this;
    if (GameEvent* loading = showLoadingEvent.get()) {
        loading->Raise();
    } else {
        ot::Log::warning(*this, "showLoadingEvent is not set");
    }
    // The player is made here and not in start, so that it already exists when the delayed death
    // hook looks for its controller.
    insPlayer();
    QZVAdCaller::SetAdCall(AdType::MREC, AdLocation::MREC, false);
}

void GameController::start() {
    // A death in the scene's first second reaches no handler.
    invoke("addDeadEvent", kDeathHookDelaySeconds);
    ot::PreferenceStore& prefs = engine().prefs();
    // Applying a setting also stores it, so the first run writes the default of 2, the high
    // button's level, into the store.
    changeQuality(prefs.getInt(kQuality, kDefaultQuality));
    // Only exactly 1 counts as sound on.
    SoundOn(prefs.getFloat(kSound, kDefaultSound) == 1.0f);
    // Adds no progress: it brings the bar to the stored value and passes on the skill that value
    // has reached.
    updateSkillLevelSlider();
}

void GameController::onDestroy() {
    // Saved as the scene goes, so a restart or a trip to the menu brings the player back to the
    // same pose. If the player object is already gone, the pose saved last stays as it is.
    if (Player) SavePlayerData();
}

void GameController::onApplicationQuit() {
    if (Player) SavePlayerData();
}

int GameController::selectedPlayerIndex() const {
    const int stored = engine().prefs().getInt(kSelectedPlayer, 0);
    // With three players, 0 to 2 pass, while 3 or -1 fall back to 0. The stored number is left
    // alone, so the warning returns on the next load. Answering 0 is valid only for a list that is
    // not empty, which insPlayer checks before it calls.
    if (stored >= 0 && static_cast<std::size_t>(stored) < AllPlayers.size()) return stored;
    ot::Log::warning(*this, fmt::format("stored SelectedPlayer {} is not one of the {} players; using 0", stored,
                                        AllPlayers.size()));
    return 0;
}

void GameController::insPlayer() {
    if (AllPlayers.empty()) {
        ot::Log::error(*this, "AllPlayers is empty; no player created");
        return;
    }
    const ot::Template& chosen = AllPlayers[static_cast<std::size_t>(selectedPlayerIndex())];
    if (!chosen) {
        ot::Log::error(*this, "the selected player template is not set; no player created");
        return;
    }
    // These defaults stay in use when the spawn point is missing.
    ot::Vector3 position;
    ot::Quaternion rotation;
    if (ot::GameObject* spawn = playerInsTransform.get()) {
        position = spawn->transform().position();
        rotation = spawn->transform().rotation();
    } else {
        ot::Log::warning(*this, "playerInsTransform is not set; the player starts at the origin");
    }
    Player = &engine().instantiate(chosen, position, rotation);
    // Applied after the creation, so a saved pose wins over the spawn point.
    setSavedPlayerData();
}

void GameController::setSavedPlayerData() {
    ot::PreferenceStore& prefs = engine().prefs();
    // Only the first key decides whether a pose was saved; a missing coordinate reads as 0.
    if (!prefs.hasKey(kPlayerX)) return;
    ot::GameObject* player = Player.get();
    if (!player) return;
    player->transform().setPosition({prefs.getFloat(kPlayerX), prefs.getFloat(kPlayerY), prefs.getFloat(kPlayerZ)});
    player->transform().setEulerAngles(
        {prefs.getFloat(kPlayerRotX), prefs.getFloat(kPlayerRotY), prefs.getFloat(kPlayerRotZ)});
}

void GameController::SavePlayerData() {
    ot::GameObject* player = Player.get();
    if (!player) return;
    const ot::Vector3 position = player->transform().position();
    const ot::Vector3 angles = player->transform().eulerAngles();
    ot::PreferenceStore& prefs = engine().prefs();
    // This key doubles as the mark that a pose exists: setSavedPlayerData tests it alone. The six
    // values therefore have to be written together, with the save after the last of them.
    prefs.setFloat(kPlayerX, position.x);
    prefs.setFloat(kPlayerY, position.y);
    prefs.setFloat(kPlayerZ, position.z);
    prefs.setFloat(kPlayerRotX, angles.x);
    prefs.setFloat(kPlayerRotY, angles.y);
    prefs.setFloat(kPlayerRotZ, angles.z);
    prefs.save();
}

void GameController::resetGraphicButtons(const ot::Ref<ot::Image>& b) { ot::ChoiceButtons::clear(b); }

void GameController::changeQuality(int qualityNo) {
    // A level outside 0 to 2 marks no button.
    ot::ChoiceButtons::choose(
        *this, {{lowButtonImg, "lowButtonImg"}, {mediumButtonImg, "mediumButtonImg"}, {highButtonImg, "highButtonImg"}},
        qualityNo);
    // The number is applied and stored as it came, also when it matched none of the three buttons.
    engine().device().quality().setQualityLevel(qualityNo);
    engine().prefs().setInt(kQuality, qualityNo);
}

void GameController::SoundOn(bool Val) {
    // The position in the list is the choice: 0 marks the off image and 1 the on image, so the
    // order of the two entries matters.
    ot::ChoiceButtons::choose(*this, {{soundOffImg, "soundOffImg"}, {soundOnImg, "soundOnImg"}}, Val ? 1 : 0);
    ot::AudioSettings& audio = engine().audio();
    audio.setGlobalVolume(Val ? 1.0f : 0.0f);
    // Stores the volume the audio settings report back, not the flag. start compares this value
    // with exactly 1, so on has to read back as 1.0 to survive a reload.
    engine().prefs().setFloat(kSound, audio.globalVolume());
}

void GameController::tutorialEnded() { engine().prefs().setInt(kShowTovrakTut, 1); }

void GameController::setStartPos() {
    ot::GameObject* player = Player.get();
    if (!player) {
        ot::Log::warning(*this, "setStartPos without a player");
        return;
    }
    playerStartPos = player->transform().position();
    playerStartRot = player->transform().rotation();
}

// ---- toasts ------------------------------------------------------------------------------

void GameController::ShowToastMessage(const std::string& msg, const std::string& title) {
    // The toast before is taken away first, so a new message replaces it instead of lying on top
    // of it.
    deleteToastMsg();
    SingleToast::show(msg, title, kToastSeconds);
}

void GameController::ShowToastMessage(const std::string& msg) { ShowToastMessage(msg, kObjectiveTitle); }

void GameController::toastFrom(const ot::Object& from, const std::string& msg, const std::string& title,
                               std::string_view what) {
    // Lets other components show a toast without testing for the hub themselves. The `what` text
    // only completes the warning and is not shown to the player.
    if (GameController* hub = instance.get()) {
        hub->ShowToastMessage(msg, title);
    } else {
        ot::Log::warning(from, fmt::format("no GameController; {} is not shown", what));
    }
}

void GameController::deleteToastMsg() { SingleToast::remove(engine(), t); }

// ---- revive ------------------------------------------------------------------------------

void GameController::playerReviveByCash() {
    ComboPointsController* wallet = ComboPointsController::instance.get();
    if (!wallet) {
        ot::Log::warning(*this, "no ComboPointsController; the revive for cash is refused");
        return;
    }
    // The balance has to be above the price; a wallet holding exactly the price is turned down as
    // well.
    if (wallet->cash <= kRevivePrice) {
        ShowToastMessage("First earn some cash by playing game.", "Low Balance!");
        return;
    }
    // Tested before the charge, so a second press after a successful revive costs nothing.
    if (const ot::CharacterController* controller = playerCharacterController(); controller && !controller->isDead()) {
        ot::Log::warning(*this, "the player is alive; the revive for cash is not charged");
        return;
    }
    // Charged only after the checks above have passed; from here on nothing can refuse the revive.
    wallet->addCash(-kRevivePrice);
    ShowToastMessage("2000$ deducted from your account.", "Revived");
    revivePlayerNow();
}

ot::CharacterController* GameController::playerCharacterController() const {
    const ot::GameObject* player = Player.get();
    if (!player) return nullptr;
    // The player's own object is asked first and its children only after that, so a controller on
    // the root wins over one deeper down. Both the revive and the death hook use this lookup.
    if (auto* controller = player->getComponent<ot::CharacterController>()) return controller;
    return player->getComponentInChildren<ot::CharacterController>(true);
}

void GameController::revivePlayerNow() {
    // A second revive within the settling time replaces the first one's closing step, so the two
    // events in resetEveryThing are raised once, counted from the later revive.
    cancelInvoke("resetEveryThing");
    MMAllFeedBacksManager::playFeedback("notificationSound");
    if (ot::GameObject* player = Player.get()) {
        player->transform().translate({0.0f, kReviveLift, 0.0f});
    } else {
        ot::Log::warning(*this, "revive without a player");
    }
    reviveController_ = playerCharacterController();
    if (ot::CharacterController* controller = reviveController_.get()) {
        // Health is restored at once, while the death hook and the player's UI wait for
        // resetEveryThing.
        controller->resetHealth();
    } else if (Player) {
        ot::Log::warning(*this, "the player has no CharacterController; health not reset");
    }
    // The delay only holds back resetEveryThing. PlayerRevivedEvent on the next line is raised
    // right away, before the UI event and the success event.
    invoke("resetEveryThing", kReviveSettleSeconds);
    PlayerRevivedEvent.invoke();
}

void GameController::resetEveryThing() {
    // Repeating the hook does no harm, because addDeadEvent clears the old listeners before it
    // adds its own.
    addDeadEvent();
    if (GameEvent* ui = showPlayerUiEvent.get()) ui->Raise();
    if (GameEvent* revived = playerRevicedSucessfully.get()) revived->Raise();
}

// ---- bonus cash --------------------------------------------------------------------------

void GameController::createBonusCashEffect(int cashValue) {
    // The floating text is optional but the payment is not: the first two branches only warn, and
    // all three lead on to the wallet below. Callers such as the junk sale depend on being paid
    // even without a player or a template.
    ot::GameObject* player = Player.get();
    if (!player) {
        ot::Log::warning(*this, "bonus cash without a player; paid without its effect");
    } else if (!bonusCashText) {
        ot::Log::warning(*this, "bonusCashText is not set; paid without its effect");
    } else {
        ot::GameObject& effect = engine().instantiate(bonusCashText, player);
        ot::Transform& at = effect.transform();
        const float up = engine().random().range(0.9f, 1.5f);
        // The upper bound of the whole-number range is left out, so this gives -1, 0 or 1: left of
        // the player's middle, on it, or right of it.
        const int side = engine().random().range(-1, 2);
        at.translate(at.up() * up + at.right() * static_cast<float>(side));
        if (auto* text = effect.getComponentInChildren<ot::TextParticle>(true)) {
            // A value of 250 is spelled "+250 $".
            text->spell("+" + std::to_string(cashValue) + " $");
        } else {
            ot::Log::warning(*this, "the bonusCashText copy has no TextParticle");
        }
        // The copy removes itself after the delay, so nothing has to keep track of it.
        engine().destroy(&effect, kBonusCashSeconds);
    }
    if (ComboPointsController* wallet = ComboPointsController::instance.get()) {
        wallet->addCash(cashValue);
    } else {
        ot::Log::error(*this, fmt::format("no ComboPointsController; bonus cash of {} not paid", cashValue));
    }
}

// ---- achievements ------------------------------------------------------------------------

void GameController::showAchievementMenu() { AchievementController::showPanelFrom(*this); }

void GameController::unlockAchievement(std::string id) {
    // Without an achievement controller the progress is dropped silently, as no log line is
    // written here.
    if (AchievementController* achievements = AchievementController::Instance.get()) {
        achievements->AchievementProgress(std::move(id));
    }
}

// ---- phone orders ------------------------------------------------------------------------

void GameController::createCarInFrontOfPlayer(int index) { order(pendingCars_, index, "createCar"); }
void GameController::createBikeInFrontOfPlayer(int index) { order(pendingBikes_, index, "createBike"); }
void GameController::createGunInFrontOfPlayer(int index) { order(pendingGuns_, index, "createGun"); }

// These three run as delayed calls, which carry no argument. The index therefore travels in a
// queue per kind, so a gun order cannot take a car's number.
void GameController::createCar() { createOrdered(pendingCars_, cars, "car"); }
void GameController::createBike() { createOrdered(pendingBikes_, bikes, "bike"); }
void GameController::createGun() { createOrdered(pendingGuns_, Guns, "gun"); }

// Every order of a kind waits the same time, so its delayed calls run in the order the orders came.
void GameController::order(std::deque<int>& pending, int index, const char* delayedCall) {
    // This holds only the newest index and would lose earlier ones. If 2 and then 0 are ordered
    // within the delay, it reads 0, while the queue holds 2, 0 and yields them in that order.
    ind = index;
    pending.push_back(index);
    invoke(delayedCall, kOrderDelaySeconds);
}

void GameController::createOrdered(std::deque<int>& pending, const std::vector<ot::Template>& list, const char* kind) {
    // The method can also be called by name without an order, and taking the front of an empty
    // deque is undefined.
    if (pending.empty()) {
        ot::Log::warning(*this, fmt::format("no {} order is pending; nothing created", kind));
        return;
    }
    const int index = pending.front();
    // Removed before the checks, so an order that turns out to be unusable is used up and the next
    // delayed call still meets its own index.
    pending.pop_front();
    // The sign and the size are tested before the entry is read; the last test catches a slot in
    // the list that was left unset.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
        ot::Log::error(*this, fmt::format("no {} number {} among {}; nothing created", kind, index, list.size()));
        return;
    }
    // orderSpot uses Player without a test of its own, so this check has to stay ahead of it.
    if (!Player) {
        ot::Log::warning(*this, fmt::format("{} order without a player; nothing created", kind));
        return;
    }
    engine().instantiate(list[static_cast<std::size_t>(index)], orderSpot(), ot::Quaternion::identity());
}

ot::Vector3 GameController::orderSpot() const {
    const ot::Transform& player = Player->transform();
    ot::Vector3 ahead = player.forward();
    if (const ot::Camera* camera = ot::Camera::main(engine())) {
        // The view direction replaces the player's facing, so the order lands where the player is
        // looking. It is not flattened: a camera tilted downwards also lowers the spot, and the
        // lift along the player's up axis is added on top.
        ahead = camera->transform().forward();
    } else {
        ot::Log::warning(*this, "no main camera; the order lands ahead of the player");
    }
    return player.position() + ahead * kOrderAhead + player.up() * kOrderAbove;
}

// ---- leaving the scene, the death hook ---------------------------------------------------

bool GameController::beginSceneChange(const char* what) {
    // The scene load is delayed, which leaves time to press restart or menu again. The flag makes
    // the first press win; without it a second one would ask for another ad and schedule another
    // load.
    if (sceneChangeUnderway_) {
        ot::Log::info(*this, fmt::format("{} ignored; a scene change is already under way", what));
        return false;
    }
    sceneChangeUnderway_ = true;
    if (AdsShower_I* ads = AdsShower_I::instance.get()) {
        // Also ends a countdown that is running, so its display does not stay up during the
        // change.
        ads->showAd();
    } else {
        ot::Log::warning(*this, "no AdsShower_I; leaving without an interstitial");
    }
    MMAllFeedBacksManager::playFeedback("notificationSound");
    if (GameEvent* loading = showLoadingEvent.get()) loading->Raise();
    return true;
}

void GameController::restartGame() {
    // The load waits so that the loading screen and the ad request from beginSceneChange come
    // first. A refused change schedules nothing.
    if (beginSceneChange("restartGame")) invoke("loadCurrentScene", kSceneChangeDelaySeconds);
}

void GameController::mainMenu() {
    if (beginSceneChange("mainMenu")) invoke("loadMainMenuScene", kSceneChangeDelaySeconds);
}

void GameController::loadCurrentScene() {
    const int active = engine().scenes().activeScene();
    // The index is checked because a negative one means there is no scene that could be loaded
    // again.
    if (active < 0) {
        ot::Log::error(*this, "no active scene to load again");
        return;
    }
    engine().scenes().loadScene(active);
}

void GameController::loadMainMenuScene() { engine().scenes().loadScene(kMainMenuSceneIndex); }

void GameController::addDeadEvent() {
    deadEventController_ = playerCharacterController();
    ot::CharacterController* controller = deadEventController_.get();
    if (!controller) {
        ot::Log::warning(*this, "the player has no CharacterController; no death hook");
        return;
    }
    // start and each finished revive come through here, so without the clearing one death would be
    // handled twice after the first revive. It removes other code's listeners on this event too,
    // so those have to be added after this call.
    controller->onDead.removeAllListeners();
    // The listener belongs to the character and may outlive this object. It therefore holds a
    // reference that reads as empty once the hub is gone, not a bare pointer.
    controller->onDead.addListener([hub = ot::Ref<GameController>(this)](const ot::Value&) {
        if (GameController* live = hub.get()) live->onPlayerDead();
    });
}

void GameController::onPlayerDead() {
    // A death in a bet fight is the fight's loss, not the town's; no bet controller means no bet fight.
    if (const FightingBetController* bet = FightingBetController::instance.get(); bet && bet->isInFightingArena) return;
    PlayerDeadEvent.invoke();
}

// ---- skill progress ----------------------------------------------------------------------

// Kept in 32-bit floats throughout: in doubles five steps of 0.2 fall short of 1, and every later
// threshold is reached one defeat late.
void GameController::incrementSkillLevelSlider() {
    const ot::Slider* bar = skillLevelSlider.get();
    if (!bar) ot::Log::warning(*this, "skillLevelSlider is not set; counting from the stored progress");
    // The bar's value is the base when there is a bar, and the stored progress otherwise. The sum
    // goes to the store first, because updateSkillLevelSlider reads it from there.
    const float shown = bar ? bar->value() : engine().prefs().getFloat(kSkillProgressKey, 0.0f);
    engine().prefs().setFloat(kSkillProgressKey, shown + skillIncrementValue);
    updateSkillLevelSlider();
}

void GameController::updateSkillLevelSlider() {
    sliderValue = engine().prefs().getFloat(kSkillProgressKey, 0.0f);
    if (ot::Slider* bar = skillLevelSlider.get()) {
        // An earlier run on the same bar is stopped first, otherwise two tweens would pull it
        // towards different values.
        engine().tweens().kill(*bar);
        engine().tweens().sliderValue(*bar, sliderValue, kSkillBarSeconds);
    }
    int skill = 0;
    // Tested from the highest threshold down, so one skill results: a progress of 2.4 gives 2, and
    // exactly 1.0 already gives 1. Below 1 nothing is unlocked.
    if (sliderValue >= 3.0f) {
        skill = 3;
    } else if (sliderValue >= 2.0f) {
        skill = 2;
    } else if (sliderValue >= 1.0f) {
        skill = 1;
    }
    if (skill == 0) return;
    if (SkillsController* skills = SkillsController::instance.get()) {
        // The same number arrives again at scene start and with further steps below the next
        // threshold, so unlocking has to tolerate repeats.
        skills->unlockSkill(skill);
    } else {
        ot::Log::warning(*this, fmt::format("no SkillsController; skill {} is not unlocked", skill));
    }
}

// ---- the pause menu's progress bar ------------------------------------------------------

void GameController::pauseMenu() {
    MMAllFeedBacksManager::playFeedback("notificationSound");
    // A fill still waiting from an earlier pause is dropped, so quick pausing and resuming does
    // not start it early or twice.
    cancelInvoke("pM");
    // Hidden until the bar has finished filling; the completion handler in pM shows it again.
    if (ot::Text* label = progressPercentageText.get()) label->gameObject().setActive(false);
    if (ot::Slider* bar = progressSlider.get()) {
        // A run still under way from an earlier pause would carry on over the reset.
        engine().tweens().kill(*bar);
        bar->setValue(0.0f);
    } else {
        ot::Log::warning(*this, "progressSlider is not set");
    }
    invoke("pM", kPauseBarDelaySeconds);
}

void GameController::pM() {
    ot::Slider* bar = progressSlider.get();
    if (!bar) {
        ot::Log::warning(*this, "progressSlider is not set");
        return;
    }
    const LevelsControllerOpenWorld* levels = LevelsControllerOpenWorld::instance.get();
    if (!levels) ot::Log::warning(*this, "no LevelsControllerOpenWorld; the bar stays at 0");
    // The bar is measured in levels, not in a fraction: level 7 fills it to 7.0, so its range has
    // to be set up to match.
    const float target = levels ? static_cast<float>(levels->currentLevel) : 0.0f;
    // The handler copies the label's reference and does not touch this object. The test inside
    // covers a label that has gone by the time the tween ends.
    engine().tweens().sliderValue(*bar, target, kPauseBarTweenSeconds).onComplete([label = progressPercentageText] {
        if (ot::Text* shown = label.get()) shown->gameObject().setActive(true);
    });
}

// ---- wanted stars and police ------------------------------------------------------------

namespace {

// One bit per kind of message, kept together in reported_. A new entry needs a bit of its own,
// since a shared one would let one message silence the other.
enum Reported : std::uint32_t {
    kNoStar = 1u << 0,
    kNoPoliceTemplates = 1u << 1,
    kNoEnemyTemplates = 1u << 2,
    kNoNewEnemyTemplates = 1u << 3,
    kNoPlayerForSpawn = 1u << 4,
    kNoUiManager = 1u << 5,
    kNoCashParticle = 1u << 6,
    kNoHorse = 1u << 7,
    kNoVignette = 1u << 8,
};

}  // namespace

void GameController::reportOnce(std::uint32_t bit, const std::string& line) {
    // The first report sets the bit and later ones end here for the life of this object. Police
    // and enemy spawns share kNoPlayerForSpawn, so whichever meets the missing player first writes
    // the only line.
    if (reported_ & bit) return;
    reported_ |= bit;
    ot::Log::warning(*this, line);
}

void GameController::incrementWantedStars() {
    // starNo is both the number of stars lit and the index of the next one. At a full list nothing
    // is added and no police are rolled for, but the decay below still starts over.
    if (starNo < static_cast<std::int32_t>(starsList.size())) {
        // Only the first star brings up the vignette; decrementWantedStars hides it when the last
        // one goes.
        if (starNo == 0) {
            if (!policeVignetteShowEvent) reportOnce(kNoVignette, "policeVignetteShowEvent is not set");
            raiseIfSet(policeVignetteShowEvent);
        }
        // A missing level controller counts as switched off: the police come.
        const LevelsControllerOpenWorld* levels = LevelsControllerOpenWorld::instance.get();
        if (!levels || !levels->gameObject().activeSelf()) {
            // starNo has not been raised yet, so the number of rolls equals the star being earned:
            // for the third star starNo is 2 and attempts 0, 1 and 2 run. A roll fails only on 0,
            // and createPoliceNearPlayer then rolls once more by itself.
            for (std::int32_t attempt = 0; attempt <= starNo; ++attempt) {
                if (engine().random().range(0, kPoliceRollRange) != 0) createPoliceNearPlayer();
            }
        }
        if (ot::GameObject* star = starsList[static_cast<std::size_t>(starNo)].get()) {
            star->setActive(true);
        } else {
            reportOnce(kNoStar, fmt::format("star {} is not set; the wanted level counts on unseen", starNo));
        }
        ++starNo;
    }
    // Each new offence restarts the full waiting time, so stars begin to fade only after a quiet
    // spell.
    resetDecrementCaller();
}

void GameController::resetDecrementCaller() {
    // Without the cancel a second repeating call would run beside the first and take stars away
    // faster.
    cancelInvoke("decrementWantedStars");
    invokeRepeating("decrementWantedStars", kStarDecaySeconds, kStarDecaySeconds);
}

void GameController::decrementWantedStars() {
    if (starNo <= 0) return;
    // Lowered before the lookup, because the last lit star sits one below the count: with 3 stars
    // lit, starNo becomes 2 and starsList[2] goes dark.
    --starNo;
    if (static_cast<std::size_t>(starNo) < starsList.size()) {
        if (ot::GameObject* star = starsList[static_cast<std::size_t>(starNo)].get()) star->setActive(false);
    }
    if (starNo == 0) {
        // The repetition is stopped at zero; the next offence sets it up again through
        // resetDecrementCaller.
        cancelInvoke("decrementWantedStars");
        raiseIfSet(policeVignetteHideEvent);
    }
}

// A random template of `list`, drawn even when it cannot be used; null with one log line for an
// empty list or an unset entry.
const ot::Template* GameController::pickTemplate(const std::vector<ot::Template>& list, const char* field) {
    if (list.empty()) {
        // The bit is chosen by the field's text, so the names passed by the callers have to match
        // these two. Other names, such as "enemies", fall to the last bit.
        const std::uint32_t bit = std::string_view(field) == "policeCharacters" ? kNoPoliceTemplates
                                  : std::string_view(field) == "AllEnemies"     ? kNoEnemyTemplates
                                                                                : kNoNewEnemyTemplates;
        reportOnce(bit, fmt::format("{} is empty; nobody is created", field));
        return nullptr;
    }
    // The upper bound is left out: a list of three gives 0, 1 or 2.
    const int index = engine().random().range(0, static_cast<int>(list.size()));
    const ot::Template& chosen = list[static_cast<std::size_t>(index)];
    if (!chosen) {
        ot::Log::error(*this, fmt::format("{} {} is not set; nobody is created", field, index));
        return nullptr;
    }
    // Points into the caller's list, so it holds only as long as that list is not changed. The
    // callers use it straight away.
    return &chosen;
}

void GameController::createPoliceNearPlayer() {
    // A second chance for nobody to come, on top of the roll in incrementWantedStars. It also
    // applies when this method is called directly.
    if (engine().random().range(0, kPoliceVoidRange) == 0) return;
    const ot::Template* police = pickTemplate(policeCharacters, "policeCharacters");
    if (!police) return;
    ot::Random& random = engine().random();
    // The added 1 makes the farthest distance itself possible, since the range leaves out its
    // upper bound. The side offset below works the same way.
    const int d = random.range(kPoliceNearest, kPoliceFarthest + 1);
    const int side = random.range(kPoliceSideLow, kPoliceSideHigh + 1);
    ot::GameObject* player = Player.get();
    if (!player) {
        reportOnce(kNoPlayerForSpawn, "no player; nobody is created near it");
        return;
    }
    const ot::Transform& at = player->transform();
    // Both offsets are subtracted, so a positive d lies behind the player and a positive side to
    // the left. With d 10 and side 3 the spot is 10 units back and 3 to the left; a negative side
    // puts it on the right.
    const ot::Vector3 spot =
        at.position() - (at.forward() * static_cast<float>(d) + at.right() * static_cast<float>(side));
    ot::GameObject& cop = engine().instantiate(*police, spot, ot::Quaternion::identity());
    // Created without rotation, then turned to face the player from its final place.
    cop.transform().lookAt(at);
    if (auto* ai = cop.getComponent<ot::EnemyMeleeAI>()) {
        ai->setCurrentTarget(player);
    } else {
        ot::Log::warning(*this, cop.name() + " has no enemy AI; it does not go for the player");
    }
}

// ---- enemy spawners ----------------------------------------------------------------------

void GameController::createEnemy() {
    // Enemies that no longer exist are removed before the count, which frees their places; without
    // this the spawner would stop for good once the limit had been reached.
    std::erase_if(enemiesList, [](const ot::Ref<ot::GameObject>& enemy) { return !enemy; });
    if (enemiesList.size() >= static_cast<std::size_t>(kMostSpawnedEnemies)) return;
    ot::GameObject* player = Player.get();
    if (!player) {
        reportOnce(kNoPlayerForSpawn, "no player; nobody is created near it");
        return;
    }
    const ot::Transform& at = player->transform();
    ot::Random& random = engine().random();
    // A point ahead of the player comes first, then a shift to either side and a lift. Both
    // results stay in fields, and they are updated even when no template can be used afterwards.
    forwardPosition = at.position() + at.forward() * random.range(kSpawnAheadLow, kSpawnAheadHigh);
    spawnPosition =
        forwardPosition + at.right() * random.range(-kSpawnSide, kSpawnSide) + ot::Vector3{0.0f, kSpawnAbove, 0.0f};
    const ot::Template* enemy = pickTemplate(AllEnemies, "AllEnemies");
    if (!enemy) return;
    ot::GameObject& made = engine().instantiate(*enemy, spawnPosition, ot::Quaternion::identity());
    g = &made;
    // Only enemies made here count towards the limit. Those from createNewEnemy and the police are
    // not entered in this list.
    enemiesList.emplace_back(&made);
    made.transform().lookAt(at);
}

void GameController::createNewEnemy(ot::Ref<ot::GameObject> t) {
    const ot::GameObject* spot = t.get();
    if (!spot) {
        ot::Log::warning(*this, "createNewEnemy without a spot; nobody is created");
        return;
    }
    // Just the position is taken from the spot; its rotation is ignored and the new enemy starts
    // without any.
    const ot::Vector3 position = spot->transform().position();
    if (const ot::Template* enemy = pickTemplate(enemies, "enemies")) {
        engine().instantiate(*enemy, position, ot::Quaternion::identity());
    }
}

// ---- the horse call, vehicles, the junk sale ---------------------------------------------

void GameController::callHorse() {
    ot::GameObject* horse = Horse.get();
    horseAnimal_ = horse ? horse->getComponent<ot::AnimalController>() : nullptr;
    ot::AnimalController* animal = horseAnimal_.get();
    ot::GameObject* player = Player.get();
    if (!animal || !player) {
        // The cases are tested in order, so the line names the first thing missing: horse, player,
        // then the component. They share one bit, so only the first failed call is reported.
        reportOnce(kNoHorse, !horse    ? "no horse; the horse call does nothing"
                             : !player ? "no player; the horse call does nothing"
                                       : "the horse has no animal component; the horse call does nothing");
        return;
    }
    animal->resetGravity();
    // The animal component is off while the horse may be moved and goes back on afterwards in
    // either case. An early return between the two calls would leave the horse disabled.
    animal->setEnabled(false);
    const ot::Transform& at = player->transform();
    // Only a horse beyond this reach is moved, to a place behind the player. A nearer one stays
    // where it is and covers the distance by following.
    if (ot::Vector3::distance(horse->transform().position(), at.position()) > kHorseCallReach) {
        horse->transform().setPosition(at.position() - at.forward() * kHorseCallBehind);
    }
    animal->setEnabled(true);
    // The follow component is looked for on the first child alone, so putting another child in
    // front of it in the horse's hierarchy stops the horse from coming.
    ot::Transform* first = horse->transform().childCount() > 0 ? horse->transform().child(0) : nullptr;
    auto* follow = first ? first->gameObject().getComponent<ot::AnimalAIControl>() : nullptr;
    if (!follow) {
        ot::Log::warning(*this, "the horse's first child has no AI follow; it does not come");
        return;
    }
    follow->setEnabled(true);
    follow->setTarget(player);
}

void GameController::enterInVeh() {
    if (ot::GameObject* player = Player.get()) {
        // Only the heading is kept, so the player stands upright before the button is pressed:
        // angles of 10, 90, 5 become 0, 90, 0.
        player->transform().setEulerAngles({0.0f, player->transform().eulerAngles().y, 0.0f});
    } else {
        ot::Log::warning(*this, "enterInVeh without a player; only the button is pressed");
    }
    ot::VirtualInput::of(engine()).tapButton(ot::VirtualInput::kEnterVehicle);
}

void GameController::showSellAsJunkPanel(std::int32_t offer, ot::Ref<ot::GameObject> vehicle) {
    // Offer and vehicle are stored as a pair, because the payment happens later in
    // afterAcceptingTheOffer. A new offer replaces both, also while an accepted one is still
    // waiting for the player to get out.
    Vehoffer = offer;
    veh = vehicle;
    if (ot::Text* price = offerPriceText.get()) {
        price->setText(std::to_string(offer) + " $");
    } else {
        ot::Log::warning(*this, "offerPriceText is not set");
    }
    if (ot::GameObject* panel = sellAsJunkPanel.get()) {
        panel->setActive(true);
    } else {
        ot::Log::warning(*this, "sellAsJunkPanel is not set; the offer is not shown");
    }
}

void GameController::AccepOffer() {
    // One chain of exit presses at a time, and only for a vehicle still on offer.
    if (!veh) {
        ot::Log::info(*this, "no vehicle on offer; the accept does nothing");
        return;
    }
    // A pending call means an accept is already being worked on, so pressing again does not add a
    // second chain.
    if (isInvoking("afterAcceptingTheOffer")) return;
    pressExitAndRetry();
}

void GameController::pressExitAndRetry() {
    ot::VirtualInput::of(engine()).tapButton(ot::VirtualInput::kExitVehicle);
    // Pressing exit does not prove that the player is out, so the result is checked after a delay.
    // afterAcceptingTheOffer comes back here while the player is still in the vehicle, and the two
    // take turns until that changes or the vehicle is gone.
    invoke("afterAcceptingTheOffer", kExitRetrySeconds);
    raiseIfSet(showPlayerUiEvent);
}

void GameController::afterAcceptingTheOffer() {
    // Looked up again on each turn, since the vehicle can vanish during the wait; the chain then
    // ends without a payment.
    ot::GameObject* vehicle = veh.get();
    if (!vehicle) {
        ot::Log::info(*this, "the vehicle on offer is gone; nothing is paid");
        return;
    }
    if (const UIManager* controls = UIManager::instance.get()) {
        if (controls->isOnVehicle) {
            pressExitAndRetry();
            return;
        }
    } else {
        reportOnce(kNoUiManager, "no UIManager; the vehicle is taken as left");
    }
    // Worked out while the vehicle still exists, as its transform is needed for the place of the
    // effect.
    const ot::Vector3 at = vehicle->transform().position() + vehicle->transform().up() * kCashEffectAbove;
    if (particleCash) {
        engine().destroy(&engine().instantiate(particleCash, at, ot::Quaternion::identity()), kCashEffectSeconds);
    } else {
        reportOnce(kNoCashParticle, "particleCash is not set; paid without its effect");
    }
    engine().destroy(vehicle);
    // Cleared before the payment, so a further accept finds nothing on offer and one vehicle is
    // paid for once.
    veh = nullptr;
    createBonusCashEffect(Vehoffer);
    const tutorialController* tutorial = tutorialController::instance.get();
    // The sale completes a level only at this tutorial step; at other times, or with no tutorial
    // controller, it just pays.
    if (tutorial && tutorial->currentLevel == kJunkSaleTutorialLevel) {
        if (LevelsControllerOpenWorld* levels = LevelsControllerOpenWorld::instance.get()) {
            levels->completeCurrentLevel();
        } else {
            ot::Log::warning(*this, "no LevelsControllerOpenWorld; the level is not completed");
        }
    }
}

void GameController::openWorldLvl2Logic() { invoke("movePlayerToCar", kMoveToCarSeconds); }

void GameController::describeScreen(std::vector<std::string>& lines) const {
    // Left out when the scene has no stars, so the player line can be the first one.
    if (!starsList.empty()) lines.push_back(fmt::format("wanted: {} of {} stars", starNo, starsList.size()));
    const ot::GameObject* player = Player.get();
    if (!player) {
        lines.push_back("player none");
        return;
    }
    lines.push_back("player " + player->name() + " at " + player->transform().position().toString());
}
