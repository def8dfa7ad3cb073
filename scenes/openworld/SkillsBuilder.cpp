/*
 * Builds three separate groups of UI and the components behind them: stat upgrades, skills and the
 * infinite sprint. Clicks go by method name to StatsUpgrader, SkillsController, GetInfiniteStamina
 * or the ad service, and those components receive pointers to the panels, buttons and texts made
 * here. Buttons are wired while the objects are built, so each component is created before the
 * widgets that call it. The ad service is looked up once at the start and may be absent; the hub
 * has to exist, because its skill slider is set here.
 */
#include "scenes/openworld/SkillsBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RewardedAdButtonToggler.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/stats/GetInfiniteStamina.h"
#include "game/gameplay/stats/SkillsController.h"
#include "game/gameplay/stats/StatsUpgrader.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/SceneChannels.h"

namespace {

// Skills are numbered from 0, so four skills are 0 to 3. The bar's range below ends at 3, the
// highest number, and has to move with this count.
constexpr int kSkillCount = 4;
constexpr float kSkillBarRange = 3.0f;
// The reward message promises two minutes.
constexpr float kInfiniteSprintSeconds = 120.0f;

// Shown only while a rewarded ad is ready, by a toggler of its own on `hud`.
ot::Button& rewardedOffer(ot::Engine& engine, ot::GameObject& hud, ot::GameObject& parent, const char* name,
                          const char* caption, AdsShower_I* ads, const char* request) {
    ot::Button& offer = ot::Widgets::button(engine, name, parent, caption);
    // Without an ad service the button is still built and handed to its toggler, but a click asks
    // for nothing.
    if (ads) offer.onClick.wire(*ads, request);
    offer.gameObject().setActive(false);
    auto& toggler = engine.createObject(std::string(name) + "Toggler", &hud).addComponent<RewardedAdButtonToggler>();
    toggler.buttonsToToggle.push_back(&offer.gameObject());
    return offer;
}

void buildStats(ot::Engine& engine, AdsShower_I* ads) {
    ot::GameObject& hud = engine.createObject("StatsHUD");
    ot::GameObject& panel = engine.createObject("StatsPanel", &hud);
    ot::Text& title = ot::Widgets::label(engine, "StatsTitle", panel, "Stats");
    // Two Yoyo loops carry the title to 1.2 and back, so it ends as it began; an odd count would
    // leave it at the end value. With autoPlay off it waits for the restart wired at the end of
    // this function.
    auto& pulse = title.gameObject().addComponent<ot::TweenAnimation>();
    pulse.endValue = {1.2f, 1.2f, 1.2f};
    pulse.duration = 0.15f;
    pulse.loops = 2;
    pulse.loopType = ot::LoopType::Yoyo;
    pulse.autoPlay = false;

    auto& stats = engine.createObject("StatsUpgrader").addComponent<StatsUpgrader>();
    // One parent for both ways to refill health, the paid button and the ad offer, so that
    // StatsUpgrader can switch them together through HealthButtons. It starts switched off.
    ot::GameObject& health = engine.createObject("HealthButtons", &panel);
    // Made by hand instead of through Widgets::button, so that the object carries an image and a
    // shine effect before it becomes a button. StatsUpgrader keeps the shine, which starts
    // disabled.
    ot::GameObject& refill = engine.createObject("RefillHealthButton", &health);
    refill.addComponent<ot::Image>();
    auto& shine = refill.addComponent<ot::ShineEffect>();
    shine.setEnabled(false);
    ot::Widgets::makeButton(engine, refill, "Refill Health 50$").onClick.wire(stats, "refillHealth");
    // The ad requests' names are crossed with their rewards: each offer is wired by what it gives.
    rewardedOffer(engine, hud, health, "HealthAdButton", "Refill Health for an ad", ads, "showRewaredAdToIncStamina");
    health.setActive(false);
    ot::Widgets::button(engine, "IncreaseStaminaButton", panel, "Stamina +5% 25$")
        .onClick.wire(stats, "increaseStamina");
    rewardedOffer(engine, hud, panel, "StaminaAdButton", "Stamina +5% for an ad", ads, "showRewaredAdToHealthRefill");
    stats.HealthButtons = &health;
    stats.refillHealthButtonShiny = &shine;

    // The upgrader raises this channel and the listener on the HUD restarts the title's pulse, so
    // the upgrader needs no link to the animation.
    GameEvent& done = SceneChannels::channel(engine, "statsUpgradedEvent");
    stats.onSucessEvent = &done;
    SceneChannels::listen(hud, done).toInvokeOnRaise.wire(pulse, "restart");
}

// The skill number runs through the whole button: for skill 2 the object is SkillButton2, the icon
// sprite is skill2, the lock is Skill2LockMark and a click calls setSkillLevel with 2. The lock
// mark is a child of its own, so it can be switched without touching the button or its icon.
ot::Button& skillButton(ot::Engine& engine, ot::GameObject& panel, int skill, SkillsController& skills) {
    ot::GameObject& object = engine.createObject("SkillButton" + std::to_string(skill), &panel);
    object.addComponent<ot::Image>();
    object.addComponent<ot::ShineEffect>().setEnabled(false);
    ot::Button& button = ot::Widgets::makeButton(engine, object, "Skill " + std::to_string(skill));
    engine.createObject("Icon", &object).addComponent<ot::Image>().setSprite("skill" + std::to_string(skill));
    ot::GameObject& lock = engine.createObject("Skill" + std::to_string(skill) + "LockMark", &object);
    lock.addComponent<ot::Image>().setSprite("lock");
    lock.addComponent<ot::Text>().setText("Locked");
    button.onClick.wire(skills, "setSkillLevel", skill);
    return button;
}

// A hidden menu that its own OK button closes by switching the menu off. Showing it is left to
// SkillsController, which receives the returned object.
ot::GameObject& announcement(ot::Engine& engine, ot::GameObject& hud, int skill) {
    const std::string n = std::to_string(skill);
    ot::GameObject& menu = engine.createObject("Skill" + n + "UnlockedMenu", &hud);
    ot::Widgets::label(engine, "Skill" + n + "UnlockedText", menu, "New skill unlocked: Skill " + n);
    ot::Widgets::button(engine, "Skill" + n + "UnlockedOkButton", menu, "OK").onClick.wire(menu, "setActive", false);
    menu.setActive(false);
    return menu;
}

void buildSkills(ot::Engine& engine, GameController& hub) {
    ot::GameObject& hud = engine.createObject("SkillsHUD");
    auto& skills = engine.createObject("SkillsController").addComponent<SkillsController>();
    ot::Button& show = ot::Widgets::button(engine, "SkillsShowButton", hud, "Skills");
    show.onClick.wire(skills, "showSkillsPanel");
    ot::Button& hide = ot::Widgets::button(engine, "SkillsHideButton", hud, "Close Skills");
    hide.onClick.wire(skills, "hideSkillsPanel");
    ot::GameObject& panel = engine.createObject("SkillsPanel", &hud);
    // The position in skillsButtons is the skill number: entry i is the button that sets skill i.
    // Keep the order when adding skills.
    for (int i = 0; i < kSkillCount; ++i) skills.skillsButtons.push_back(&skillButton(engine, panel, i, skills));
    skills.skillShowButton = &show.gameObject();
    skills.skillHideButton = &hide.gameObject();
    skills.skillsPanel = &panel;
    // Skills 1 to 3 have an announcement; skill 0 has none.
    skills.skill1UnlockedMenu = &announcement(engine, hud, 1);
    skills.skill2UnlockedMenu = &announcement(engine, hud, 2);
    skills.skill3UnlockedMenu = &announcement(engine, hud, 3);

    // A display and not a control: the player cannot drag it, and the hub moves it through
    // skillLevelSlider.
    auto& bar = engine.createObject("SkillLevelSlider", &hud).addComponent<ot::Slider>();
    bar.interactable = false;
    bar.setRange(0.0f, kSkillBarRange);
    hub.skillLevelSlider = &bar;
}

void buildInfiniteSprint(ot::Engine& engine) {
    ot::GameObject& hud = engine.createObject("InfiniteSprintHUD");
    auto& sprint = engine.createObject("GetInfiniteStamina").addComponent<GetInfiniteStamina>();
    sprint.totalTimeForInfiniteStamina = kInfiniteSprintSeconds;
    ot::Button& ad = ot::Widgets::button(engine, "InfiniteSprintAdButton", hud, "Infinite Sprint for an ad");
    // The click goes to the sprint component and not straight to the ad service. This button also
    // has no toggler, unlike the offers above; the component holds it as adButton and can hide or
    // show it itself.
    ad.onClick.wire(sprint, "watchAdToGetInfiniteStamina");
    sprint.adButton = &ad.gameObject();
    ot::Text& timer = ot::Widgets::label(engine, "InfiniteSprintTimerText", hud, "00:00");
    // Hidden until a sprint runs; the component holds the text through timerText.
    timer.gameObject().setActive(false);
    sprint.timerText = &timer;
}

}  // namespace

void buildStatsAndSkills(ot::Engine& engine, GameController& hub) {
    // A missing service is logged and passed on as null, so the panels, skills and paid upgrades
    // are built all the same.
    AdsShower_I* ads = engine.findObjectOfType<AdsShower_I>();
    if (!ads) ot::Log::error("SkillsBuilder: no AdsShower_I in the town; the stats offers ask for no ad");
    buildStats(engine, ads);
    buildSkills(engine, hub);
    buildInfiniteSprint(engine);
}
