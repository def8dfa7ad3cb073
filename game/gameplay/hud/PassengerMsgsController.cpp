/*
 * Sends one message to two places: showDriverMsg adds a chat entry built from the prefab, then
 * puts the text on the banner and books hidePassengerMsg by name to take it away. start picks one
 * sender icon that later entries share, so an entry made before it gets an empty sprite name. Two
 * tweens, told apart by id, move the banner in and out.
 */
#include "game/gameplay/hud/PassengerMsgsController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void PassengerMsgsController::registerMethods(ot::ClassInfo& cls) {
    cls.method("showDriverMsg", &PassengerMsgsController::showDriverMsg);
    cls.method("hidechat", &PassengerMsgsController::hidechat);
    cls.method("notificationSound", &PassengerMsgsController::notificationSound);
    cls.method("chatPanelSound", &PassengerMsgsController::chatPanelSound);
    cls.method("hidePassengerMsg", &PassengerMsgsController::hidePassengerMsg);
}

void PassengerMsgsController::awake() { instance = this; }

void PassengerMsgsController::start() {
    if (driverProfileIcon.empty()) {
        ot::Log::error(*this, "driverProfileIcon is empty; entries get no sender icon");
        return;
    }
    const auto pick = static_cast<std::size_t>(engine().random().range(0, static_cast<int>(driverProfileIcon.size())));
    // The index is checked again before use; if it failed, the sprite name would stay empty.
    if (pick < driverProfileIcon.size()) selectedDriverSprite = driverProfileIcon[pick];
}

void PassengerMsgsController::update() {
    if (engine().input().getKeyDown(ot::KeyCode::L)) showDriverMsg(kDebugKeyMsg);
}

void PassengerMsgsController::showDriverMsg(std::string Msg) {
    createNewDriverMsg(Msg);
    // Without this the timer of an earlier message would hide the new one early: with messages at
    // 0 and 4 seconds the banner leaves at 10, not at 6.
    cancelInvoke("hidePassengerMsg");
    if (ot::Text* banner = psngrFeedBacksMsgsText.get()) banner->setText(Msg);
    stopBannerExit();
    restartBannerTween(kBannerInId);
    invoke("hidePassengerMsg", kBannerSeconds);
}

void PassengerMsgsController::hidePassengerMsg() { restartBannerTween(kBannerOutId); }

// Only the scale changes, so the panel object stays active and can still receive entries.
void PassengerMsgsController::hidechat() {
    if (ot::GameObject* chat = chatTransform.get()) chat->transform().setLocalScale({0.0f, 1.0f, 1.0f});
}

// With no prefab or parent the text is missing from the log only; the scrollbar, the notification
// icon and the banner are still updated.
void PassengerMsgsController::createNewDriverMsg(const std::string& Msg) {
    ot::GameObject* parent = MsgContainerParent.get();
    if (!driverMsgPrefab || !parent) {
        ot::Log::error(*this,
                       "driverMsgPrefab or MsgContainerParent is not set; \"" + Msg + "\" is not in the chat log");
    } else {
        ot::GameObject& entry = engine().instantiate(driverMsgPrefab, parent);
        fillEntry(entry, Msg);
    }
    if (ot::Slider* bar = sliderBar.get()) bar->setValue(0.0f);
    if (ot::GameObject* icon = notificationIcon.get()) icon->setActive(true);
}

// Relies on the prefab's child order. If one part is missing, that is logged and the other is
// still filled.
void PassengerMsgsController::fillEntry(ot::GameObject& entry, const std::string& Msg) {
    ot::Transform* iconChild = entry.transform().child(0);
    ot::Transform* textChild = entry.transform().child(1);
    ot::Image* icon = iconChild ? iconChild->gameObject().getComponent<ot::Image>() : nullptr;
    ot::Text* text = textChild ? textChild->gameObject().getComponent<ot::Text>() : nullptr;
    if (!icon || !text) {
        ot::Log::error(*this, "a chat entry needs an image on child 0 and a text on child 1");
    }
    if (icon) icon->setSprite(selectedDriverSprite);
    if (text) text->setText(Msg);
}

// An exit still under way would otherwise finish over the new message and take it away.
void PassengerMsgsController::stopBannerExit() {
    ot::TweenAnimation* dt = psngrFeedBacksMsgsDt.get();
    if (!dt) return;
    // The tweens are separate components on one object, so all of them are searched and only a
    // playing exit is paused.
    for (ot::TweenAnimation* tween : dt->gameObject().getComponents<ot::TweenAnimation>()) {
        if (tween->id == kBannerOutId && tween->isPlaying()) tween->pause();
    }
}

void PassengerMsgsController::restartBannerTween(const char* id) {
    if (ot::TweenAnimation* dt = psngrFeedBacksMsgsDt.get()) {
        dt->restartById(id);
    } else {
        ot::Log::warning(*this, fmt::format("psngrFeedBacksMsgsDt is not set; banner tween {} not played", id));
    }
}
