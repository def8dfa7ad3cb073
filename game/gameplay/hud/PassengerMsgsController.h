#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

namespace ot {
class GameObject;
class Slider;
class Text;
class TweenAnimation;
}  // namespace ot

// The open world's message feed: every message becomes a new entry of the chat log, with the
// scene's sender icon, and shows on the banner line until 6 seconds (game time) after the latest
// message.
class PassengerMsgsController : public ot::Component {
    OT_CLASS(PassengerMsgsController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kBannerSeconds = 6.0f;
    static constexpr const char* kBannerInId = "psf11";
    static constexpr const char* kBannerOutId = "psf22";
    // Sent by the L key, so the feed can be tried without anything in the town reporting.
    static constexpr const char* kDebugKeyMsg = "I am blah balh blah....I am blah balh blah....I am blah balh blah....";

    // The feed created last; reads as empty once it is gone.
    static inline ot::Ref<PassengerMsgsController> instance;

    // The chat panel.
    ot::Ref<ot::GameObject> chatTransform;
    // The chat log's list; entries are added as its last children.
    ot::Ref<ot::GameObject> MsgContainerParent;
    // One entry: child 0 carries the sender's icon image, child 1 the message text.
    ot::Template driverMsgPrefab;
    // Sprite names of the possible sender icons.
    std::vector<std::string> driverProfileIcon;
    // The chat log's scrollbar; 0 shows the newest entry.
    ot::Ref<ot::Slider> sliderBar;
    ot::Ref<ot::GameObject> notificationIcon;
    // Restarts the banner's tweens by id: "psf11" brings it in, "psf22" takes it out.
    ot::Ref<ot::TweenAnimation> psngrFeedBacksMsgsDt;
    ot::Ref<ot::Text> psngrFeedBacksMsgsText;

    void showDriverMsg(std::string Msg);
    // Collapses the chat panel to no width.
    void hidechat();
    void notificationSound() {}
    void chatPanelSound() {}
    // The banner's exit; reached as the delayed call "hidePassengerMsg".
    void hidePassengerMsg();

    const std::string& selectedSprite() const { return selectedDriverSprite; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void createNewDriverMsg(const std::string& Msg);
    void fillEntry(ot::GameObject& entry, const std::string& Msg);
    void stopBannerExit();
    void restartBannerTween(const char* id);

    std::string selectedDriverSprite;
};
