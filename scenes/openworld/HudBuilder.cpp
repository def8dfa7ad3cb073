/*
 * Builds the effect players and then the HUD: the cash and frame-rate labels, the message feed and
 * the touch controls. Components receive pointers to the objects they work on, while buttons and
 * tweens reach their targets through events wired by method name. Touches take three routes:
 * entering and leaving a vehicle are sent to the virtual input as named taps, the brake, reverse
 * and phone buttons call UIManager, and the dash goes to a relay. The controllers and effects live
 * outside the HUD root, so switching that root off does not switch them off.
 */
#include "scenes/openworld/HudBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/fight/FightButtonsRelay.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/FPSDisplay.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/hud/setCashText.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/VirtualInput.h"

namespace {

constexpr float kBannerTweenSeconds = 0.25f;
const ot::Vector3 kBannerShown{1.0f, 1.0f, 1.0f};
// Hidden means zero width at full height, so the banner opens and closes sideways. Both scale
// tweens run between this value and kBannerShown.
const ot::Vector3 kBannerHidden{0.0f, 1.0f, 1.0f};

void buildCashAndRate(ot::Engine& engine, ot::GameObject& hud) {
    ot::Text& cash = ot::Widgets::label(engine, "CashText", hud);
    // The component sits on the label's own object and is also given the label's text; the
    // frame-rate read-out below follows the same pattern.
    cash.gameObject().addComponent<setCashText>().cashText = &cash;
    ot::Text& rate = ot::Widgets::label(engine, "FPSText", hud);
    rate.gameObject().addComponent<FPSDisplay>().fpsDisplayText = &rate;
}

// One chat entry: the sender's icon first, the message second.
ot::GameObject& chatEntry(ot::Engine& engine) {
    ot::GameObject& entry = engine.createObject("ChatEntry");
    engine.createObject("SenderIcon", &entry).addComponent<ot::Image>();
    engine.createObject("Message", &entry).addComponent<ot::Text>();
    return entry;
}

// The banner carries two of these scale tweens on one object, so the id is what tells them apart.
// Neither plays by itself, otherwise the two would pull the scale in opposite directions as soon
// as the scene starts.
ot::TweenAnimation& bannerTween(ot::GameObject& banner, const char* id, ot::Vector3 to) {
    auto& tween = banner.addComponent<ot::TweenAnimation>();
    tween.type = ot::TweenAnimationType::Scale;
    tween.endValue = to;
    tween.duration = kBannerTweenSeconds;
    tween.autoPlay = false;
    tween.id = id;
    return tween;
}

void buildMessageFeed(ot::Engine& engine, ot::GameObject& hud) {
    ot::GameObject& chat = engine.createObject("ChatPanel", &hud);
    auto& scrollbar = engine.createObject("ChatScrollbar", &chat).addComponent<ot::Slider>();
    ot::GameObject& content = engine.createObject("ChatContent", &chat);
    // A child of the HUD and not of the chat panel, so the icon can show while the chat panel is
    // switched off.
    ot::GameObject& newMessage = engine.createObject("NewMessageIcon", &hud);
    newMessage.addComponent<ot::Image>().setSprite("newMessage");
    ot::Widgets::label(engine, "Text", newMessage, "New message");
    newMessage.setActive(false);

    ot::GameObject& banner = engine.createObject("MessageBanner", &hud);
    // The banner starts at zero width but stays active, so it is out of sight while its tweens can
    // still run on it.
    banner.transform().setLocalScale(kBannerHidden);
    ot::Text& bannerText = ot::Widgets::label(engine, "BannerText", banner);
    auto& comeIn = bannerTween(banner, PassengerMsgsController::kBannerInId, kBannerShown);
    // Once out, the line reads nothing, so the screen no longer shows the old message.
    bannerTween(banner, PassengerMsgsController::kBannerOutId, kBannerHidden)
        .onComplete.wire(bannerText, "setText", std::string());

    auto& feed = engine.createObject("PassengerMsgsController").addComponent<PassengerMsgsController>();
    feed.chatTransform = &chat;
    feed.MsgContainerParent = &content;
    // The feed gets the function, not an object, so it can make a separate entry for each message.
    // An entry is created without a parent.
    feed.driverMsgPrefab = chatEntry;
    feed.driverProfileIcon = {"driverIcon0", "driverIcon1", "driverIcon2"};
    feed.sliderBar = &scrollbar;
    feed.notificationIcon = &newMessage;
    // Only the tween that opens the banner is handed over directly; the closing one is identified
    // by kBannerOutId, a constant of the feed's own class.
    feed.psngrFeedBacksMsgsDt = &comeIn;
    feed.psngrFeedBacksMsgsText = &bannerText;
}

// Binds one method to both ends of a touch, so the state lasts as long as the finger is down. For
// the brake button, pressing calls applyBrakesToBike(true) and letting go calls
// applyBrakesToBike(false). The method must therefore take a bool.
void wireHold(ot::EventTrigger& trigger, UIManager& controls, const char* method) {
    trigger.pointerDown.wire(controls, method, true);
    trigger.pointerUp.wire(controls, method, false);
}

// Shown by the vehicle entry while the player drives or rides.
void buildVehicleControls(ot::Engine& engine, ot::GameObject& controlsRoot, UIManager& controls,
                          ot::VirtualInput& input) {
    ot::GameObject& vehicle = engine.createObject("VehicleControls", &controlsRoot);
    // Leaving is a single tap passed to the virtual input, unlike the brake and reverse below,
    // which are held states kept through UIManager.
    ot::Widgets::button(engine, "ExitVehicleButton", vehicle, "Exit")
        .onClick.wire(input, "tapButton", std::string(ot::VirtualInput::kExitVehicle));
    wireHold(ot::Widgets::holdButton(engine, "BrakeButton", vehicle, "Brake"), controls, "applyBrakesToBike");
    wireHold(ot::Widgets::holdButton(engine, "ReverseButton", vehicle, "Reverse"), controls, "setStartReversingBool");
    vehicle.setActive(false);
}

void buildControls(ot::Engine& engine, ot::GameObject& hud) {
    ot::VirtualInput& input = ot::VirtualInput::of(engine);
    ot::GameObject& root = engine.createObject("Controls", &hud);
    // This object is separate from the Controls root, so hiding the buttons leaves their state
    // holder running. It also carries the fight relay added below.
    auto& controls = engine.createObject("UIManager").addComponent<UIManager>();

    ot::GameObject& stick = engine.createObject("MoveJoystick", &root);
    stick.addComponent<ot::Image>().setSprite("joystickBase");
    ot::GameObject& knob = engine.createObject("Knob", &stick);
    knob.addComponent<ot::Image>().setSprite("joystickKnob");
    // The knob is a child of the base, so its position is relative to the stick and it moves along
    // with it.
    stick.addComponent<ot::OnScreenJoystick>().handle = &knob;
    controls.MoveJoysickObj = &stick;

    // The player is made at run time: the dash goes through the relay to its fight controller.
    auto& fightButtons = controls.gameObject().addComponent<FightButtonsRelay>();
    // Wired to the press and not to a click, so the dash starts as the finger lands; nothing is
    // wired to the release.
    ot::Widgets::holdButton(engine, "DashButton", root, "Dash").pointerDown.wire(fightButtons, "dashPower");

    ot::Button& enter = ot::Widgets::button(engine, "EnterVehicleButton", root, "Enter");
    enter.onClick.wire(input, "tapButton", std::string(ot::VirtualInput::kEnterVehicle));
    // Switched off at the start. UIManager is given the object itself, which can be switched on
    // again while the button is inactive.
    enter.gameObject().setActive(false);
    controls.EnterVehicleButton = &enter.gameObject();

    ot::GameObject& hook = ot::Widgets::button(engine, "HookButton", root, "Hook").gameObject();
    hook.setActive(false);
    controls.HookButton = &hook;

    // The two phone buttons form a pair: at the start the opening one is visible and the closing
    // one is off, matching a phone that is put away. Both call UIManager, which also holds both
    // objects, so a change to one side has to keep the other in step.
    ot::Button& openPhone = ot::Widgets::button(engine, "MobileShowButton", root, "Phone");
    openPhone.onClick.wire(controls, "showMobile");
    controls.mobileShowButton = &openPhone.gameObject();
    ot::Button& hidePhone = ot::Widgets::button(engine, "MobileHideButton", root, "Close Phone");
    hidePhone.onClick.wire(controls, "hideMobile");
    ot::GameObject& closePhone = hidePhone.gameObject();
    closePhone.setActive(false);
    controls.mobileHideButton = &closePhone;

    buildVehicleControls(engine, root, controls, input);
}

// Gives each effect its own child object, so its duration and its onPlay wiring stay apart from
// those of the other effects. The length is in seconds.
ot::Ref<ot::FeedbackPlayer> feedback(ot::Engine& engine, ot::GameObject& parent, const char* name, float seconds) {
    auto& player = engine.createObject(name, &parent).addComponent<ot::FeedbackPlayer>();
    player.duration = seconds;
    return &player;
}

void buildFeedbacks(ot::Engine& engine) {
    ot::GameObject& root = engine.createObject("Feedbacks");
    auto& effects = root.addComponent<MMAllFeedBacksManager>();
    effects.SuperKick = feedback(engine, root, "SuperKickFeedback", 0.5f);
    effects.SuperPunch = feedback(engine, root, "SuperPunchFeedback", 0.5f);
    effects.Dash = feedback(engine, root, "DashFeedback", 0.3f);
    effects.sloMoEffect = feedback(engine, root, "SloMoFeedback", 1.0f);
    effects.healthUp = feedback(engine, root, "HealthUpFeedback", 1.0f);
    effects.cameraShakeLittle = feedback(engine, root, "CameraShakeLittleFeedback", 0.2f);
    effects.pointsClassUp = feedback(engine, root, "PointsClassUpFeedback", 0.5f);

    ot::Ref<ot::FeedbackPlayer> notification = feedback(engine, root, "NotificationSoundFeedback", 0.3f);
    auto& sound = notification->gameObject().addComponent<ot::AudioSource>();
    sound.setClip("notification");
    // Playing this feedback also starts the clip, so whoever plays the effect needs no reference
    // to the audio source.
    notification->onPlay.wire(sound, "play");
    effects.notificationSound = notification;
}

}  // namespace

void buildHud(ot::Engine& engine) {
    buildFeedbacks(engine);
    // The three parts below share only this parent and read none of each other's objects.
    ot::GameObject& hud = engine.createObject("HUD");
    buildCashAndRate(engine, hud);
    buildMessageFeed(engine, hud);
    buildControls(engine, hud);
}
