#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"
#include "game/events/GameEvent.h"

namespace ot {
class AnimalController;
class AudioSource;
class CharacterController;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace ot

// The hub of the open-world scene: creates the player, keeps the player's pose across scene loads
// and runs, and applies the quality and sound settings. It also offers the services the rest of the
// town uses: the toast, the revive, the bonus-cash effect, the phone's orders, the achievement links,
// the restart and the return to the menu, and the hook on the player's death. Other gameplay parts
// reach it through `instance`.
class GameController : public ot::Component, public ot::Inspectable {
    OT_CLASS(GameController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // The hub created last; reads as empty once that hub is gone.
    static inline ot::Ref<GameController> instance;

    ot::Ref<ot::GameObject> Player;
    ot::Ref<ot::GameObject> Horse;
    std::vector<ot::Template> cars;
    std::vector<ot::Template> bikes;
    std::vector<ot::Template> Guns;
    std::vector<ot::Template> enemies;
    std::vector<ot::Template> policeCharacters;
    ot::Ref<ot::GameObject> sellAsJunkPanel;
    ot::Ref<ot::Text> offerPriceText;
    ot::Template particleCash;
    ot::Template bonusCashText;
    ot::WiredEvent PlayerDeadEvent;
    // Invoked the moment a revive is granted, before it settles: the offer goes away at once.
    ot::WiredEvent PlayerRevivedEvent;
    ot::Ref<GameEvent> showPlayerUiEvent;
    ot::Ref<GameEvent> showLoadingEvent;
    ot::Ref<GameEvent> hideLoadingEvent;
    ot::Ref<GameEvent> CallHorseButtonHideEvent;
    ot::Ref<GameEvent> CallHorseButtonShowEvent;
    ot::Ref<GameEvent> swordTrailEnableEvent;
    ot::Ref<GameEvent> swordTrailDisableEvent;
    ot::Ref<GameEvent> handTrailEnableEvent;
    ot::Ref<GameEvent> handTrailDisableEvent;
    ot::Ref<GameEvent> footTrailEnableEvent;
    ot::Ref<GameEvent> footTrailDisableEvent;
    ot::Ref<GameEvent> playerRevicedSucessfully;
    ot::Ref<ot::Image> lowButtonImg;
    ot::Ref<ot::Image> mediumButtonImg;
    ot::Ref<ot::Image> highButtonImg;
    ot::Ref<ot::Slider> progressSlider;
    ot::Ref<ot::Text> progressPercentageText;
    ot::Ref<ot::Image> soundOnImg;
    ot::Ref<ot::Image> soundOffImg;
    ot::Vector3 playerStartPos;
    ot::Quaternion playerStartRot;
    std::vector<ot::Ref<ot::GameObject>> starsList;
    ot::Ref<GameEvent> policeVignetteShowEvent;
    ot::Ref<GameEvent> policeVignetteHideEvent;
    std::vector<ot::Template> AllPlayers;
    // The spawn point; its object's transform is the one used.
    ot::Ref<ot::GameObject> playerInsTransform;
    ot::Ref<ot::AudioSource> bgActionMusic;
    ot::Ref<ot::Slider> skillLevelSlider;
    float skillIncrementValue = 0.2f;
    std::vector<ot::Template> AllEnemies;
    float sliderValue = 0.0f;
    ot::Ref<ot::GameObject> t;
    std::int32_t ind = 0;
    std::int32_t starNo = 0;
    std::int32_t Vehoffer = 0;
    ot::Ref<ot::GameObject> veh;
    std::vector<ot::Ref<ot::GameObject>> enemiesList;
    ot::Vector3 forwardPosition;
    ot::Vector3 spawnPosition;
    ot::Ref<ot::GameObject> g;

    void insPlayer();
    void setSavedPlayerData();
    void changeQuality(int qualityNo);
    void SoundOn(bool Val);
    void resetGraphicButtons(const ot::Ref<ot::Image>& b);
    void tutorialEnded();
    void setStartPos();
    void SavePlayerData();

    // ---- toasts, revive, bonus cash, achievements ----
    static constexpr float kToastSeconds = 8.0f;
    static constexpr int kRevivePrice = 2000;
    static constexpr float kReviveLift = 10.0f;
    static constexpr float kReviveSettleSeconds = 1.0f;
    static constexpr float kBonusCashSeconds = 2.0f;

    // At most one toast is on screen: a new one replaces the one showing.
    void ShowToastMessage(const std::string& msg, const std::string& title);
    // The title "Objective".
    void ShowToastMessage(const std::string& msg);
    // The toast through the hub when there is one; otherwise one warning from `from` that `what`
    // ("the result toast") is not shown.
    static void toastFrom(const ot::Object& from, const std::string& msg, const std::string& title,
                          std::string_view what);
    void deleteToastMsg();
    // Needs strictly more cash than the price, and a dead player: a second tap for the same death
    // charges nothing.
    void playerReviveByCash();
    void revivePlayerNow();
    // Reached as the delayed call "resetEveryThing", a second after the latest revive.
    void resetEveryThing();
    // A floating "+N $" on the player for two seconds, and the cash itself.
    void createBonusCashEffect(int cashValue);
    void showAchievementMenu();
    void unlockAchievement(std::string id);

    // ---- phone orders ----
    static constexpr float kOrderDelaySeconds = 1.6f;
    static constexpr float kOrderAhead = 8.0f;
    static constexpr float kOrderAbove = 5.0f;

    // Each order creates the item it names when its delayed call runs, whatever was ordered in
    // between; `ind` only shows the latest order.
    void createCarInFrontOfPlayer(int index);
    void createBikeInFrontOfPlayer(int index);
    void createGunInFrontOfPlayer(int index);
    // Reached as the delayed calls "createCar", "createBike", "createGun": the oldest order of the kind.
    void createCar();
    void createBike();
    void createGun();

    // ---- leaving the scene, the death hook ----
    static constexpr float kSceneChangeDelaySeconds = 1.0f;
    static constexpr float kDeathHookDelaySeconds = 1.0f;
    static constexpr int kMainMenuSceneIndex = 0;

    // Interstitial request, loading screen, the scene again a second later. Asking again while a
    // scene change is under way does nothing more.
    void restartGame();
    void loadCurrentScene();
    // The same, into the main menu.
    void mainMenu();
    void loadMainMenuScene();
    // Leaves the hub's handler as the death event's only run-time listener.
    void addDeadEvent();
    bool sceneChangeUnderway() const { return sceneChangeUnderway_; }

    // ---- skill progress ----
    static constexpr const char* kSkillProgressKey = "skillLevelSlider";
    static constexpr float kSkillBarSeconds = 1.0f;

    // One enemy defeated: the progress the bar shows now (mid-animation too) plus
    // `skillIncrementValue`, stored, then the bar updated.
    void incrementSkillLevelSlider();
    // The bar runs to the stored progress, and the skill it has reached is unlocked (again).
    void updateSkillLevelSlider();

    // ---- the pause menu's progress bar ----
    static constexpr float kPauseBarDelaySeconds = 0.15f;
    static constexpr float kPauseBarTweenSeconds = 0.11f;

    // The bar back at 0 and its label hidden, then "pM" a moment later; the time scale is left alone.
    void pauseMenu();
    // The bar runs up to the level in play; its label shows again when it gets there.
    void pM();

    // ---- wanted stars, police, spawners, the horse call, vehicles ----
    static constexpr float kStarDecaySeconds = 25.0f;
    static constexpr int kPoliceRollRange = 5;  // 0 of these brings no police
    static constexpr int kPoliceVoidRange = 3;  // 0 of these creates nobody
    static constexpr int kPoliceNearest = 4;
    static constexpr int kPoliceFarthest = 7;
    static constexpr int kPoliceSideLow = -10;
    static constexpr int kPoliceSideHigh = 9;
    static constexpr int kMostSpawnedEnemies = 5;
    static constexpr float kSpawnAheadLow = 4.0f;
    static constexpr float kSpawnAheadHigh = 10.0f;
    static constexpr float kSpawnSide = 3.0f;
    static constexpr float kSpawnAbove = 4.0f;
    static constexpr float kHorseCallReach = 30.0f;
    static constexpr float kHorseCallBehind = 5.0f;
    static constexpr float kExitRetrySeconds = 0.1f;
    static constexpr float kCashEffectAbove = 1.3f;
    static constexpr float kCashEffectSeconds = 3.0f;
    static constexpr float kMoveToCarSeconds = 0.5f;
    static constexpr int kJunkSaleTutorialLevel = 2;

    // A star more (up to the count of `starsList`), with police near the player unless the level
    // controller's object is on; every call restarts the decay, also at the maximum.
    void incrementWantedStars();
    void resetDecrementCaller();
    // One star out; the vignette goes with the last one.
    void decrementWantedStars();
    // Two chances in three of one police character a few metres behind the player, after the player.
    void createPoliceNearPlayer();
    // One of `AllEnemies` ahead of the player, while fewer than five of them live.
    void createEnemy();
    // One of `enemies` where `t` stands.
    void createNewEnemy(ot::Ref<ot::GameObject> t);
    // A horse further than 30 m comes to 5 m behind the player; either way it walks to the player.
    void callHorse();
    void enterInVeh();
    void showSellAsJunkPanel(std::int32_t offer, ot::Ref<ot::GameObject> vehicle);
    // Leaves the vehicle on offer and, once off it, sells it: paid once per offer.
    void AccepOffer();
    void afterAcceptingTheOffer();
    void showHideJunkPointsTriggers(bool /*val*/) {}
    void openWorldLvl2Logic();
    void movePlayerToCar() {}

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

private:
    int selectedPlayerIndex() const;
    ot::CharacterController* playerCharacterController() const;
    void onPlayerDead();
    bool beginSceneChange(const char* what);
    void order(std::deque<int>& pending, int index, const char* delayedCall);
    void createOrdered(std::deque<int>& pending, const std::vector<ot::Template>& list, const char* kind);
    ot::Vector3 orderSpot() const;

    // The player's controller as found by the death hook, and as found by the revive.
    ot::Ref<ot::CharacterController> deadEventController_;
    ot::Ref<ot::CharacterController> reviveController_;
    std::deque<int> pendingCars_;
    std::deque<int> pendingBikes_;
    std::deque<int> pendingGuns_;
    bool sceneChangeUnderway_ = false;
    void pressExitAndRetry();
    const ot::Template* pickTemplate(const std::vector<ot::Template>& list, const char* field);
    void reportOnce(std::uint32_t bit, const std::string& line);

    std::uint32_t reported_ = 0;
    // The horse's animal component as the horse call found it.
    ot::Ref<ot::AnimalController> horseAnimal_;
};
