/*
 * Exercises a message feed that writes each message twice: as a lasting entry in the chat log and
 * as the text of a banner that comes in and leaves again. The fixture builds the panel, the banner
 * and its two scale tweens, and makeFeed connects them to the feed before switching it on. Tests
 * send messages with showDriverMsg or the L key and step the clock. Each message restarts the
 * banner's six-second stay in game time, while the log entries remain.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class PassengerMsgsControllerTest : public EngineFixture {
protected:
    static constexpr float kTweenSeconds = 0.25f;

    PassengerMsgsControllerTest() {
        // The banner begins with no width, hidden; comeIn widens it to 1 and goOut takes it back
        // to 0.
        banner.transform().setLocalScale({0.0f, 1.0f, 1.0f});
        comeIn = &tween("psf11", {1.0f, 1.0f, 1.0f});
        goOut = &tween("psf22", {0.0f, 1.0f, 1.0f});
        icon.setActive(false);
        scrollbar.setValue(0.7f);
    }

    // Both tweens sit on the same banner and scale the same transform, so id and end value tell
    // them apart. With autoPlay off, neither moves before a message asks for it.
    TweenAnimation& tween(const char* id, Vector3 to) {
        auto& t = banner.addComponent<TweenAnimation>();
        t.type = TweenAnimationType::Scale;
        t.endValue = to;
        t.duration = kTweenSeconds;
        t.autoPlay = false;
        t.id = id;
        return t;
    }

    // Builds one log entry with the icon as child 0 and the message as child 1; entryIcon and
    // entryText rely on that order. It is static and takes the engine, so it can be assigned to
    // the feed as a plain function.
    static GameObject& entryTemplate(Engine& e) {
        GameObject& entry = e.createObject("ChatEntry");
        e.createObject("SenderIcon", &entry).addComponent<Image>();
        e.createObject("Message", &entry).addComponent<Text>();
        return entry;
    }

    PassengerMsgsController& makeFeed(bool withTemplate = true) {
        GameObject& obj = engine.createObject("PassengerMsgsController");
        obj.setActive(false);
        auto& feed = obj.addComponent<PassengerMsgsController>();
        feed.chatTransform = &chat;
        feed.MsgContainerParent = &content;
        if (withTemplate) feed.driverMsgPrefab = entryTemplate;
        feed.driverProfileIcon = {"driver0", "driver1", "driver2"};
        feed.sliderBar = &scrollbar;
        feed.notificationIcon = &icon;
        // Only comeIn is handed over. goOut has no field here, yet it is expected to play when the
        // stay ends.
        feed.psngrFeedBacksMsgsDt = comeIn;
        feed.psngrFeedBacksMsgsText = &bannerText;
        obj.setActive(true);
        return feed;
    }

    std::string entryText(std::size_t i) const {
        return content.transform().child(i)->child(1)->gameObject().getComponent<Text>()->text();
    }
    std::string entryIcon(std::size_t i) const {
        return content.transform().child(i)->child(0)->gameObject().getComponent<Image>()->sprite;
    }

    // Declaration order matters from here: content and scrollbar need chat, and bannerText needs
    // banner. All are built before the constructor's body uses them.
    GameObject& chat = engine.createObject("ChatPanel");
    GameObject& content = engine.createObject("ChatContent", &chat);
    Slider& scrollbar = engine.createObject("ChatScrollbar", &chat).addComponent<Slider>();
    GameObject& icon = engine.createObject("NewMessageIcon");
    GameObject& banner = engine.createObject("MessageBanner");
    Text& bannerText = engine.createObject("BannerText", &banner).addComponent<Text>();
    TweenAnimation* comeIn = nullptr;
    TweenAnimation* goOut = nullptr;
};

TEST_F(PassengerMsgsControllerTest, EachMessageIsOneNewEntryWithTheScenesSenderIcon) {
    // Scripted before the feed exists, so the pick among the three icons is index 1. All entries
    // show driver1, so the icon is chosen once and not per message.
    engine.random().scriptInt(1);
    PassengerMsgsController& feed = makeFeed();
    frames(1);
    feed.showDriverMsg("Paid 500 $");
    feed.showDriverMsg("Paid 500 $");
    feed.showDriverMsg("Not enough cash");
    // Two equal texts still make two entries; repeats are not merged.
    ASSERT_EQ(content.transform().childCount(), 3u);
    EXPECT_EQ(entryText(0), "Paid 500 $");
    EXPECT_EQ(entryText(1), "Paid 500 $");
    EXPECT_EQ(entryText(2), "Not enough cash");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(entryIcon(i), "driver1");
    // The scrollbar began at 0.7 and the icon switched off, so both values come from the messages.
    EXPECT_EQ(scrollbar.value(), 0.0f);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(bannerText.text(), "Not enough cash");
}

// The second message comes at 4.0 s and moves the exit from 6 s to 10 s. The checks fall at 6.5 s
// and 9.9 s, with the banner still in, and at 10.1 s, with goOut running.
TEST_F(PassengerMsgsControllerTest, BannerLeavesSixSecondsAfterTheLatestMessage) {
    PassengerMsgsController& feed = makeFeed();
    frames(1);
    feed.showDriverMsg("first");
    EXPECT_TRUE(comeIn->isPlaying());
    seconds(4.0);
    feed.showDriverMsg("second");
    EXPECT_TRUE(comeIn->isPlaying());  // in again from its start
    EXPECT_EQ(bannerText.text(), "second");
    seconds(2.5);  // 6.5 s after the first
    EXPECT_FALSE(goOut->isPlaying());
    EXPECT_EQ(banner.transform().localScale().x, 1.0f);
    seconds(3.4);  // 5.9 s after the second
    EXPECT_FALSE(goOut->isPlaying());
    seconds(0.2);
    EXPECT_TRUE(goOut->isPlaying());
    // Twice the tween's 0.25 s, so the exit has finished.
    seconds(0.5);
    EXPECT_EQ(banner.transform().localScale().x, 0.0f);
    EXPECT_EQ(content.transform().childCount(), 2u);  // the chat log keeps both
}

TEST_F(PassengerMsgsControllerTest, MessageDuringTheExitBringsTheBannerBackToStay) {
    PassengerMsgsController& feed = makeFeed();
    frames(1);
    feed.showDriverMsg("first");
    // The exit started at 6.0 s and is 0.1 s into its 0.25 s, so the banner is partly closed.
    seconds(6.1);
    ASSERT_TRUE(goOut->isPlaying());
    feed.showDriverMsg("second");
    // The exit has to be stopped at once: left running, it would pull the same scale toward 0
    // while comeIn widens it.
    EXPECT_FALSE(goOut->isPlaying());
    seconds(1.0);
    EXPECT_EQ(banner.transform().localScale().x, 1.0f);
    EXPECT_EQ(bannerText.text(), "second");
}

TEST_F(PassengerMsgsControllerTest, PausedGameHoldsTheBanner) {
    PassengerMsgsController& feed = makeFeed();
    frames(1);
    feed.showDriverMsg("drowning");
    engine.clock().setTimeScale(0.0f);
    // At time scale 0 these 20 s do not count toward the stay; the full six seconds still lie
    // ahead after the pause.
    seconds(20.0);
    EXPECT_FALSE(goOut->isPlaying());
    engine.clock().setTimeScale(1.0f);
    seconds(6.1);
    EXPECT_TRUE(goOut->isPlaying());
}

TEST_F(PassengerMsgsControllerTest, LKeySendsTheTestMessageOncePerPress) {
    const std::string testMessage = "I am blah balh blah....I am blah balh blah....I am blah balh blah....";
    makeFeed();
    frames(1);
    engine.input().pressKey(KeyCode::L);
    frames(1);
    ASSERT_EQ(content.transform().childCount(), 1u);
    EXPECT_EQ(entryText(0), testMessage);
    EXPECT_EQ(bannerText.text(), testMessage);
    frames(3);  // still held: no further message
    engine.input().releaseKey(KeyCode::L);
    // A different key must send nothing, and the release lets the later tap count as a new press.
    engine.input().tapKey(KeyCode::Escape);
    frames(2);
    EXPECT_EQ(content.transform().childCount(), 1u);
    engine.input().tapKey(KeyCode::L);
    frames(1);
    EXPECT_EQ(content.transform().childCount(), 2u);
}

TEST_F(PassengerMsgsControllerTest, EmptyMessageIsShownAsItIs) {
    PassengerMsgsController& feed = makeFeed();
    frames(1);
    // Gives the banner an earlier text, so that an ignored empty message would leave "old"
    // standing.
    bannerText.setText("old");
    feed.showDriverMsg("");
    ASSERT_EQ(content.transform().childCount(), 1u);
    EXPECT_EQ(entryText(0), "");
    EXPECT_EQ(bannerText.text(), "");
}

TEST_F(PassengerMsgsControllerTest, HideChatCollapsesThePanelToNoWidth) {
    PassengerMsgsController& feed = makeFeed();
    // Called before any frame has run, so hiding does not depend on the feed's first frame.
    feed.hidechat();
    EXPECT_TRUE(Vector3::approximately(chat.transform().localScale(), {0.0f, 1.0f, 1.0f}));
}

// Log and banner are independent: without a template no entry can be made, the lost text goes to
// the log output, and the banner still shows it.
TEST_F(PassengerMsgsControllerTest, MissingEntryTemplateStillShowsTheBanner) {
    PassengerMsgsController& feed = makeFeed(false);
    frames(1);
    feed.showDriverMsg("hello");
    EXPECT_EQ(content.transform().childCount(), 0u);
    EXPECT_EQ(bannerText.text(), "hello");
    EXPECT_EQ(Log::count("\"hello\" is not in the chat log"), 1u);
}

TEST_F(PassengerMsgsControllerTest, NoSenderIconsIsOneLineAndEntriesStillCome) {
    // Built by hand instead of with makeFeed, because the icon list must stay empty. Scrollbar,
    // notification icon and banner are unset as well, so a message must also get by without them.
    GameObject& obj = engine.createObject("Feed");
    obj.setActive(false);
    auto& feed = obj.addComponent<PassengerMsgsController>();
    feed.MsgContainerParent = &content;
    feed.driverMsgPrefab = entryTemplate;
    obj.setActive(true);
    frames(1);
    feed.showDriverMsg("hi");
    EXPECT_EQ(entryText(0), "hi");
    // With nothing to pick from, the entry's image keeps its empty sprite name.
    EXPECT_EQ(entryIcon(0), "");
    EXPECT_EQ(Log::count("driverProfileIcon is empty"), 1u);
}

}  // namespace
}  // namespace ot::test
