/*
 * Checks how SetAchievementsSet turns achievement definitions into links, and how a single link
 * ties a response to an event channel. The list tests add definitions, run SetAchievementsSet and
 * compare ids() with the expected order. The link tests set the link's event, call RegisterSelf
 * and raise the channel, and the ids that come back collect in received. Both groups take their
 * assets from the fixture's engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/achievements/AchievementEventLinker.h"
#include "game/achievements/AchievementList.h"
#include "game/events/GameEvent.h"
#include "platform/feedback/AchievementDefinitions.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class AchievementListTest : public EngineFixture {
protected:
    AchievementDefinitions& definitions = engine.assets().getOrCreate<AchievementDefinitions>("Defs");
    AchievementList& list = engine.assets().getOrCreate<AchievementList>("AchievementList");
    GameEvent& channel = engine.assets().getOrCreate<GameEvent>("taskDone");
    std::vector<std::string> received;

    AchievementListTest() { list.achievementList = &definitions; }

    // The callback holds the fixture's this pointer, so it may be called only while the fixture is
    // alive.
    std::function<void(const std::string&)> recorder() {
        return [this](const std::string& id) { received.push_back(id); };
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& link : list.achievementEventLinkers) out.push_back(link.achievementID);
        return out;
    }
};

TEST_F(AchievementListTest, AddsOneLinkPerNewIdAndNothingTheSecondTime) {
    definitions.addSimple("a", "A", "first", "l", "u");
    definitions.addProgress("b", "B", "second", "l", "u", 3);
    list.SetAchievementsSet();
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b"}));
    // A new link gets its id and notes but no channel and no response; those have to be supplied
    // afterwards.
    EXPECT_FALSE(list.achievementEventLinkers[0].event);
    EXPECT_FALSE(list.achievementEventLinkers[0].hasResponse());
    list.SetAchievementsSet();
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b"}));
}

// Ids are matched exactly: "gone" has no definition yet stays, "a" is already linked and is
// skipped, and "A" differs in case, so it is appended behind the existing links.
TEST_F(AchievementListTest, ExistingLinksAreNeverChangedOrRemoved) {
    AchievementEventLinker& kept = list.achievementEventLinkers.emplace_back();
    kept.achievementID = "gone";
    kept.achivementDesctiption = "old notes";
    AchievementEventLinker& authored = list.achievementEventLinkers.emplace_back();
    authored.achievementID = "a";
    authored.achivementDesctiption = "hand written";
    authored.event = &channel;
    definitions.addSimple("a", "A", "renamed", "l", "u");
    definitions.addSimple("A", "Other case", "", "l", "u");
    list.SetAchievementsSet();
    EXPECT_EQ(ids(), (std::vector<std::string>{"gone", "a", "A"}));
    EXPECT_EQ(list.achievementEventLinkers[0].achivementDesctiption, "old notes");
    EXPECT_EQ(list.achievementEventLinkers[1].achivementDesctiption, "hand written");
    EXPECT_EQ(list.achievementEventLinkers[1].event.get(), &channel);
}

// Every line ends in a newline, so the fifth line is the empty one after the progress. A progress
// achievement at 2 of 5 gives "2/5", a simple one "0/0".
TEST_F(AchievementListTest, NotesHoldTitleDescriptionTypeAndProgressOnFiveLines) {
    definitions.addProgress("p", "A", "B", "l", "u", 5).progressCurrentValue = 2;
    definitions.addSimple("s", "Title", "Text", "l", "u");
    list.SetAchievementsSet();
    EXPECT_EQ(list.achievementEventLinkers[0].achivementDesctiption, "A\nB\nProgress\nAchievement Progress: 2/5\n");
    EXPECT_EQ(list.achievementEventLinkers[1].achivementDesctiption,
              "Title\nText\nSimple\nAchievement Progress: 0/0\n");
}

TEST_F(AchievementListTest, WithoutDefinitionsNothingIsAdded) {
    list.achievementList = nullptr;
    list.SetAchievementsSet();
    EXPECT_TRUE(list.achievementEventLinkers.empty());
    EXPECT_TRUE(Log::contains("no achievement definitions"));
}

TEST_F(AchievementListTest, LinksRegisteredWithAChannelStayRegisteredWhenTheListGrows) {
    definitions.addSimple("a", "A", "", "l", "u");
    list.SetAchievementsSet();
    list.achievementEventLinkers[0].event = &channel;
    list.achievementEventLinkers[0].RegisterSelf(recorder());
    // Forty more links make the container grow far past the registered one. A single "a" in
    // received shows that growth neither lost nor doubled the registration.
    for (int i = 0; i < 40; ++i) definitions.addSimple("more" + std::to_string(i), "", "", "l", "u");
    list.SetAchievementsSet();
    channel.Raise();
    EXPECT_EQ(received, std::vector<std::string>{"a"});
}

// ---- the link -------------------------------------------------------------------------------

TEST_F(AchievementListTest, ALinkRegisteredTwiceHearsEachRaiseTwice) {
    AchievementEventLinker link;
    link.achievementID = "id4";
    link.event = &channel;
    link.RegisterSelf(recorder());
    // Without an argument the call adds a second registration and keeps the earlier response, so
    // one Raise delivers "id4" twice.
    link.RegisterSelf();
    channel.Raise();
    EXPECT_EQ(received, (std::vector<std::string>{"id4", "id4"}));
    EXPECT_EQ(channel.listenerCount(), 2u);
}

TEST_F(AchievementListTest, WithoutAResponseARaiseDoesNothing) {
    AchievementEventLinker link;
    link.achievementID = "id4";
    // Called directly with neither channel nor response set. It does not count as a raise, which
    // is why timesRaised() ends at 1.
    link.OnEventRaised();
    link.event = &channel;
    link.RegisterSelf();
    channel.Raise();
    EXPECT_FALSE(link.hasResponse());
    EXPECT_EQ(channel.timesRaised(), 1);
}

TEST_F(AchievementListTest, WithoutAChannelRegisteringKeepsNoResponse) {
    AchievementEventLinker link;
    link.RegisterSelf(recorder());
    link.RegisterSelf();
    link.UnRegisterSelf();
    EXPECT_FALSE(link.hasResponse());
}

// Two registrations minus one leaves one listener, but the response is gone, so the raise that
// still reaches the link records nothing.
TEST_F(AchievementListTest, UnregisteringRemovesOneRegistrationAndTheResponse) {
    AchievementEventLinker link;
    link.achievementID = "id5";
    link.event = &channel;
    link.RegisterSelf(recorder());
    link.RegisterSelf();
    link.UnRegisterSelf();
    EXPECT_EQ(channel.listenerCount(), 1u);
    EXPECT_FALSE(link.hasResponse());
    channel.Raise();
    EXPECT_TRUE(received.empty());
}

TEST_F(AchievementListTest, AFreedLinkIsSkippedByItsChannel) {
    {
        // The inner scope ends the link's life while it is still registered, without an
        // UnRegisterSelf call first.
        AchievementEventLinker link;
        link.event = &channel;
        link.RegisterSelf(recorder());
    }
    channel.Raise();
    EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace ot::test
