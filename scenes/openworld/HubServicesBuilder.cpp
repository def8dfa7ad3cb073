/*
 * Puts the combo read-outs, the ad countdown, the menu buttons and the revive offer under one HUD
 * root, and gives the hub a factory for its floating cash text. Each builder creates its objects,
 * stores pointers to them in the component that drives them, and wires events to methods by name,
 * so the compiler does not check those names. The hub must exist first, since the buttons and the
 * revive offer are wired to it. The ad component made here is looked up later by the level
 * builder, so this has to run before it.
 */
#include "scenes/openworld/HubServicesBuilder.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/fx/TextParticle.h"
#include "scenes/SceneChannels.h"

namespace {

constexpr float kPunchSeconds = 0.15f;
const ot::Vector3 kPunchScale{1.2f, 1.2f, 1.2f};

// A short grow-and-back, restarted from code or wiring; it never plays by itself.
ot::TweenAnimation& punch(ot::GameObject& object) {
    auto& tween = object.addComponent<ot::TweenAnimation>();
    tween.type = ot::TweenAnimationType::Scale;
    tween.endValue = kPunchScale;
    tween.duration = kPunchSeconds;
    // Two Yoyo loops are one trip out and one back: 0.15 s up to 1.2 and 0.15 s down, 0.3 s in
    // all. An odd count would leave the object enlarged.
    tween.loops = 2;
    tween.loopType = ot::LoopType::Yoyo;
    tween.autoPlay = false;
    return tween;
}

// The bar's fill area carries the image that takes the class colour.
ot::Slider& comboBar(ot::Engine& engine, ot::GameObject& parent) {
    ot::GameObject& bar = engine.createObject("ComboBar", &parent);
    auto& slider = bar.addComponent<ot::Slider>();
    // The bar only displays progress, so the player's touch must not move it.
    slider.interactable = false;
    ot::GameObject& area = engine.createObject("Fill Area", &bar);
    engine.createObject("Fill", &area).addComponent<ot::Image>();
    return slider;
}

void buildCombo(ot::Engine& engine, ot::GameObject& hud) {
    // The controller sits on its own object outside the panel, so hiding the panel does not switch
    // off the component whose events bring it back.
    auto& wallet = engine.createObject("ComboPointsController").addComponent<ComboPointsController>();
    wallet.cashUpdatedEvent = &SceneChannels::channel(engine, "cashUpdatedEvent");
    wallet.totalCash = &ot::Widgets::label(engine, "WalletCashText", hud);
    ot::Text& total = ot::Widgets::label(engine, "TotalPointsText", hud, "Pts: 0");
    punch(total.gameObject());
    wallet.totalPoints = &total;
    ot::Text& kills = ot::Widgets::label(engine, "TotalKillsText", hud);
    punch(kills.gameObject());
    wallet.totalKills = &kills;

    // Shown from the first hit of a combo until it clears.
    ot::GameObject& panel = engine.createObject("ComboPanel", &hud);
    ot::Text& hits = ot::Widgets::label(engine, "HitText", panel, "0");
    // Kept in a variable because an event is wired to this tween below; the other three punches
    // are only added to their labels.
    auto& hitPunch = punch(hits.gameObject());
    wallet.hitText = &hits;
    ot::Text& classes = ot::Widgets::label(engine, "ClassesText", panel, "COMBO");
    punch(classes.gameObject());
    wallet.classesText = &classes;
    wallet.currentPoints = &ot::Widgets::label(engine, "CurrentPointsText", panel);
    wallet.barSlide = &comboBar(engine, panel);
    ot::Image& fill = engine.createObject("ComboBarFill", &panel).addComponent<ot::Image>();
    fill.setFillAmount(0.0f);
    wallet.barFillImg = &fill;
    // The list index is the class number: ClassEffect0 goes to index 0, ClassEffect1 to index 1,
    // and so on up to kClassCount - 1. Each effect is switched off by itself, so showing the panel
    // does not show them all at once.
    for (int i = 0; i < ComboPointsController::kClassCount; ++i) {
        ot::GameObject& effect = engine.createObject("ClassEffect" + std::to_string(i), &panel);
        effect.setActive(false);
        wallet.classesEffectList.push_back(&effect);
    }
    panel.setActive(false);

    wallet.pointsShowEvent.wire(panel, "setActive", true);
    wallet.pointsHideEvent.wire(panel, "setActive", false);
    // A restart begins the punch again from its start, so a hit that lands within the 0.3 s of the
    // last one still shows.
    wallet.hitTextUpdateEvent.wire(hitPunch, "restart");
}

void buildAdCountdown(ot::Engine& engine, ot::GameObject& hud) {
    ot::GameObject& panel = engine.createObject("AdTimerPanel", &hud);
    ot::Text& seconds = ot::Widgets::label(engine, "AdTimerText", panel);
    panel.setActive(false);

    auto& ads = engine.createObject("AdsShower_I").addComponent<AdsShower_I>();
    // Despite its name, this field receives the countdown label, not a cash label.
    ads.myCashText = &seconds;
    ads.showAdTimerEvent.wire(panel, "setActive", true);
    ads.hideAdTimerEvent.wire(panel, "setActive", false);
}

void buildGameMenuButtons(ot::Engine& engine, ot::GameObject& hud, GameController& hub) {
    ot::GameObject& buttons = engine.createObject("GameMenuButtons", &hud);
    ot::Widgets::button(engine, "RestartButton", buttons, "Restart").onClick.wire(hub, "restartGame");
    ot::Widgets::button(engine, "MenuButton", buttons, "Menu").onClick.wire(hub, "mainMenu");
}

// Offered on every death outside a bet fight, the settling second after a revive included; taken
// away the moment a revive is granted, so one death is paid for once.
void buildReviveOffer(ot::Engine& engine, ot::GameObject& hud, GameController& hub) {
    ot::GameObject& panel = engine.createObject("RevivePanel", &hud);
    ot::Widgets::label(engine, "ReviveText", panel, "You died!");
    // The price is only label text and no amount is passed with the click, so changing it here
    // does not change what the hub charges.
    ot::Widgets::button(engine, "ReviveButton", panel, "Revive 2000 $").onClick.wire(hub, "playerReviveByCash");
    panel.setActive(false);
    hub.PlayerDeadEvent.wire(panel, "setActive", true);
    // The panel closes on the hub's event and not on the click, so a click that brings no revive
    // leaves the offer on screen.
    hub.PlayerRevivedEvent.wire(panel, "setActive", false);
}

ot::GameObject& bonusCashText(ot::Engine& engine) {
    ot::GameObject& effect = engine.createObject("BonusCashText");
    auto& text = effect.addComponent<ot::TextParticle>();
    // Taken from the hub's constant, so the text's duration follows the hub when that value
    // changes.
    text.duration = GameController::kBonusCashSeconds;
    return effect;
}

}  // namespace

void buildHubServices(ot::Engine& engine, GameController& hub) {
    ot::GameObject& hud = engine.createObject("HubServicesHUD");
    buildCombo(engine, hud);
    buildAdCountdown(engine, hud);
    buildGameMenuButtons(engine, hud, hub);
    buildReviveOffer(engine, hud, hub);
    // The function itself is stored, not a result: no text object exists until the factory is
    // called, and each call makes a new one.
    hub.bonusCashText = bonusCashText;
}
