/*
 * Checks how ad requests become entries in the preference store: a flag set to 1, an on/off record
 * per ad type and the text of the location. The table cases wipe the store, make one call and
 * compare the complete set of int keys, so an extra write fails as surely as a missing one. Other
 * cases read the records back through the getters, run calls with no engine, and pin the enum
 * names from which keys and stored text are built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/ads/QZVAdCaller.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class QZVAdCallerTest : public EngineFixture {
protected:
    // lastAdLocation is static and would carry over from an earlier test, so it goes back to
    // MainMenu before each one.
    QZVAdCallerTest() { QZVAdCaller::lastAdLocation = AdLocation::MainMenu; }

    // Every int key in the store, so a case can say exactly what was written and nothing else.
    std::map<std::string, int> ints() {
        std::map<std::string, int> out;
        // Only int entries are kept. The location is stored as a string under AdLocation, so it
        // never shows up in this map and the cases check it separately.
        for (const auto& [key, kind] : engine.prefs().keys())
            if (kind == PreferenceStore::Kind::Int) out[key] = engine.prefs().getInt(key);
        return out;
    }
};

TEST_F(QZVAdCallerTest, SetAdCallWritesOneFlagAndTheBookkeeping) {
    struct Case {
        AdType type;
        AdLocation location;
        bool on;
        std::map<std::string, int> ints;
        const char* storedLocation;
        AdLocation lastAfter;
    };
    // For the interstitial the location picks the flag: LevelClear and MainMenu share
    // LvlCompleteAdCallDB, while MenuReward has none. The flag is 1 even when on is false; it is
    // the AdCall_ entry that drops to 0, as in the LevelClear case. MREC and the two banners
    // choose between a Show and a Hide key instead, so MREC with false gives MRECAdCallDBHide = 1
    // and AdCall_MREC = 0.
    const Case cases[] = {
        {AdType::Interstitial,
         AdLocation::MenuReward,
         true,
         {{"AdCall_Interstitial", 1}},
         "MenuReward",
         AdLocation::MenuReward},
        {AdType::Interstitial,
         AdLocation::LevelClear,
         false,
         {{"LvlCompleteAdCallDB", 1}, {"AdCall_Interstitial", 0}},
         "LevelClear",
         AdLocation::LevelClear},
        {AdType::Interstitial,
         AdLocation::MainMenu,
         true,
         {{"LvlCompleteAdCallDB", 1}, {"AdCall_Interstitial", 1}},
         "MainMenu",
         AdLocation::MainMenu},
        {AdType::Interstitial,
         AdLocation::LevelPause,
         true,
         {{"PauseAdCallDB", 1}, {"AdCall_Interstitial", 1}},
         "LevelPause",
         AdLocation::LevelPause},
        {AdType::Interstitial,
         AdLocation::LevelFail,
         true,
         {{"LvlFailedAdCallDB", 1}, {"AdCall_Interstitial", 1}},
         "LevelFail",
         AdLocation::LevelFail},
        {AdType::MREC,
         AdLocation::MREC,
         false,
         {{"MRECAdCallDBHide", 1}, {"AdCall_MREC", 0}},
         "MREC",
         AdLocation::MREC},
        {AdType::MREC, AdLocation::MREC, true, {{"MRECAdCallDBShow", 1}, {"AdCall_MREC", 1}}, "MREC", AdLocation::MREC},
        {AdType::Reward,
         AdLocation::CloseAd,
         false,
         {{"RewardAdCallDB", 1}, {"AdCall_Reward", 0}},
         "CloseAd",
         AdLocation::MainMenu},
        {AdType::Banner,
         AdLocation::Banner,
         true,
         {{"BannerAdCallDBShow", 1}, {"AdCall_Banner", 1}},
         "Banner",
         AdLocation::Banner},
        {AdType::SmartBanner,
         AdLocation::SmartBanner,
         false,
         {{"SmartBannerAdCallDBHide", 1}, {"AdCall_SmartBanner", 0}},
         "SmartBanner",
         AdLocation::SmartBanner},
        // A value that names no member: no flag, the location written as its number.
        {static_cast<AdType>(7),
         static_cast<AdLocation>(42),
         true,
         {{"AdCall_7", 1}},
         "42",
         static_cast<AdLocation>(42)},
    };
    for (const Case& c : cases) {
        // All cases share one engine. Without the wipe, flags from the previous case would be in
        // the map and break the exact comparison.
        engine.prefs().deleteAll();
        // Starting from a known value shows that the CloseAd case leaves lastAdLocation alone;
        // otherwise it would still hold MREC from the case before.
        QZVAdCaller::lastAdLocation = AdLocation::MainMenu;
        QZVAdCaller::SetAdCall(c.type, c.location, c.on);
        const std::string label = enumName(c.type) + "/" + enumName(c.location);
        EXPECT_EQ(ints(), c.ints) << label;
        EXPECT_EQ(engine.prefs().getString("AdLocation"), c.storedLocation) << label;
        EXPECT_EQ(QZVAdCaller::lastAdLocation, c.lastAfter) << label;
    }
}

TEST_F(QZVAdCallerTest, RepeatedRequestsBeforeAPollAreOneRequest) {
    // The flag is set, not counted up, so three calls leave 1.
    for (int i = 0; i < 3; ++i) QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 1);
}

TEST_F(QZVAdCallerTest, CombinedCallsSetEveryFlagTheySay) {
    struct Case {
        void (*call)();
        std::map<std::string, int> flags;
        const char* storedLocation;
    };
    // ShowMrectAndADPandHideSmart gives all three types the same state: true asks for the smart
    // banner to be shown as well. The stored location is SmartBanner because that request is
    // written last and overwrites the other two. RemoveAllADS leaves the same entries as the false
    // call plus adsRemoved.
    const Case cases[] = {
        {[] { QZVAdCaller::ShowMrectAndADPandHideSmart(true); },
         {{"MRECAdCallDBShow", 1},
          {"BannerAdCallDBShow", 1},
          {"SmartBannerAdCallDBShow", 1},
          {"AdCall_MREC", 1},
          {"AdCall_Banner", 1},
          {"AdCall_SmartBanner", 1}},
         "SmartBanner"},
        {[] { QZVAdCaller::ShowMrectAndADPandHideSmart(false); },
         {{"MRECAdCallDBHide", 1},
          {"BannerAdCallDBHide", 1},
          {"SmartBannerAdCallDBHide", 1},
          {"AdCall_MREC", 0},
          {"AdCall_Banner", 0},
          {"AdCall_SmartBanner", 0}},
         "SmartBanner"},
        {[] { QZVAdCaller::RemoveAllADS(); },
         {{"adsRemoved", 1},
          {"MRECAdCallDBHide", 1},
          {"BannerAdCallDBHide", 1},
          {"SmartBannerAdCallDBHide", 1},
          {"AdCall_MREC", 0},
          {"AdCall_Banner", 0},
          {"AdCall_SmartBanner", 0}},
         "SmartBanner"},
        {[] { QZVAdCaller::ShowHideBanner(false); }, {{"BannerAdCallDBHide", 1}, {"AdCall_Banner", 0}}, "Banner"},
        {[] { QZVAdCaller::ShowHideMREC(true); }, {{"MRECAdCallDBShow", 1}, {"AdCall_MREC", 1}}, "MREC"},
        {[] { QZVAdCaller::ShowHideSmartBanner(true); },
         {{"SmartBannerAdCallDBShow", 1}, {"AdCall_SmartBanner", 1}},
         "SmartBanner"},
        {[] { QZVAdCaller::RegenerateBannerAd(); }, {{"BannerAdRegenerate", 1}}, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        engine.prefs().deleteAll();
        c.call();
        EXPECT_EQ(ints(), c.flags) << "case " << index;
        EXPECT_EQ(engine.prefs().getString("AdLocation"), c.storedLocation) << "case " << index;
        ++index;
    }
}

TEST_F(QZVAdCallerTest, GetAdCallIsTrueOnlyWhileTheLastCallForTheTypeWasOn) {
    EXPECT_FALSE(QZVAdCaller::GetAdCall(AdType::Banner));
    QZVAdCaller::SetAdCall(AdType::Banner, AdLocation::Banner, true);
    EXPECT_TRUE(QZVAdCaller::GetAdCall(AdType::Banner));
    EXPECT_FALSE(QZVAdCaller::GetAdCall(AdType::MREC));
    QZVAdCaller::SetAdCall(AdType::Banner, AdLocation::Banner, false);
    EXPECT_FALSE(QZVAdCaller::GetAdCall(AdType::Banner));
    engine.prefs().setInt("AdCall_Banner", 2);  // only exactly 1 counts
    EXPECT_FALSE(QZVAdCaller::GetAdCall(AdType::Banner));
}

TEST_F(QZVAdCallerTest, CompleteCallRoundTripsPerType) {
    EXPECT_FALSE(QZVAdCaller::GetAdCompleteCall(AdType::Reward));
    QZVAdCaller::SetAdCompleteCall(AdType::Reward, true);
    EXPECT_EQ(engine.prefs().getInt("AdCompleteCall_Reward"), 1);
    EXPECT_TRUE(QZVAdCaller::GetAdCompleteCall(AdType::Reward));
    EXPECT_FALSE(QZVAdCaller::GetAdCompleteCall(AdType::Interstitial));
    QZVAdCaller::SetAdCompleteCall(AdType::Reward, false);
    EXPECT_EQ(engine.prefs().getInt("AdCompleteCall_Reward"), 0);
    EXPECT_FALSE(QZVAdCaller::GetAdCompleteCall(AdType::Reward));
}

TEST(QZVAdCallerWithoutEngineTest, EveryOperationLogsAndDoesNothing) {
    // A plain TEST creates no fixture engine, and this stops the case if some other engine is
    // still alive.
    ASSERT_EQ(Engine::current(), nullptr);
    Log::clear();
    QZVAdCaller::lastAdLocation = AdLocation::MainMenu;
    QZVAdCaller::SetAdCall(AdType::Interstitial, AdLocation::LevelClear, true);
    // The static must not move either, so the engine has to be checked before any state changes.
    EXPECT_EQ(QZVAdCaller::lastAdLocation, AdLocation::MainMenu);
    EXPECT_FALSE(QZVAdCaller::GetAdCall(AdType::Interstitial));
    // One line from SetAdCall and one from GetAdCall. The count covers the whole log, which is why
    // it was cleared first.
    EXPECT_EQ(Log::count("no running engine"), 2u);
    QZVAdCaller::RemoveAllADS();  // logs once, not once per inner call
    EXPECT_EQ(Log::count("no running engine"), 3u);
}

TEST(GameConstantsAndEnumsTest, MemberNamesAreTheStoredText) {
    // These names end up in storage: enumName(AdType::MREC) is the tail of AdCall_MREC, and a
    // location's name is the value under AdLocation. Renaming a member would therefore orphan
    // entries already saved.
    EXPECT_EQ(enumName(AdLocation::MenuVehUnlockReward), "MenuVehUnlockReward");
    EXPECT_EQ(enumName(AdLocation::SmartBanner), "SmartBanner");
    EXPECT_EQ(static_cast<int>(AdLocation::SmartBanner), 13);
    EXPECT_EQ(enumName(AdType::MREC), "MREC");
    EXPECT_EQ(static_cast<int>(AdType::MREC), 4);
    EXPECT_EQ(enumName(SceneIndex::GameplayScene), "GameplayScene");
    EXPECT_EQ(enumName(ModeType::Multiplayer), "Multiplayer");
    EXPECT_EQ(enumName(InfinteModeTracksType::Snow), "Snow");
    // A number outside the enum comes back as its decimal text, which is how a key such as
    // AdCall_7 arises.
    EXPECT_EQ(enumName(static_cast<AdType>(-1)), "-1");
}

}  // namespace
}  // namespace ot::test
