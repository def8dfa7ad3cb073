/*
 * Starts a full game session for one ads setting at a time and walks it from the menu scene into
 * the next one. The fixture makes a data folder and a session for each setting, and the test steps
 * that session while it reads the ad manager, the ad service, the preferences and the log. With
 * Fill an ad must appear, with the other two settings none may, and the game has to go on in
 * either case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsCallerManager.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace ot::test {
namespace {

// The whole program's start-up with each --ads profile: the menu, its ad manager and the simulated service.
class AdsProfileTest : public ::testing::TestWithParam<AdsSetting> {
protected:
    void SetUp() override {
        Log::clear();
        // The setting's name and the fixture's own address go into the folder name, so fixtures
        // alive at the same time in one process don't share a folder.
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   ("opentown-ads-" + std::string(AppOptions::adsSettingName(GetParam())) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dataDir_);
        AppOptions options;
        options.dataDir = dataDir_;
        options.ads = GetParam();
        std::string error;
        session_ = GameSession::start(options, error);
        ASSERT_TRUE(session_) << error;
    }
    void TearDown() override {
        // The session goes before the folder it was given is deleted.
        session_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    Engine& engine() { return session_->engine(); }
    bool fill() const { return GetParam() == AdsSetting::Fill; }

    std::filesystem::path dataDir_;
    std::unique_ptr<GameSession> session_;
};

TEST_P(AdsProfileTest, TheMenuStartsTheAdsAndTheGameGoesOnWhateverTheServiceAnswers) {
    session_->advance(3.0);
    EXPECT_EQ(engine().scenes().activeScene(), 0) << "the program starts in the menu";
    AdsCallerManager* manager = AdsCallerManager::Instance();
    ASSERT_TRUE(manager);
    AdsService& ads = AdsService::of(engine());
    EXPECT_EQ(ads.stats(AdFormat::RewardedInterstitial).loadsRequested, 1);
    EXPECT_EQ(manager->bannerView && manager->bannerView->visible(), fill());
    // NoFill and Fail must both leave this line in the log; with Fill it must be absent.
    EXPECT_EQ(Log::contains("rewarded interstitial ad failed to load an ad with error : "), !fill());

    // Set to 1 first, so the 0 read below shows that the show request cleared it, with or without
    // an ad.
    engine().prefs().setInt("LvlCompleteAdCallDB", 1);
    manager->ShowRewardedInterstitialAd(nullptr);
    session_->advance(0.5);
    EXPECT_EQ(engine().prefs().getInt("LvlCompleteAdCallDB"), 0);
    EXPECT_EQ(ads.fullScreenAd() != nullptr, fill()) << "nothing shows without a fill";
    session_->advance(4.0);

    GameObject* play = engine().findActive("SelectLevelButton");
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->getComponent<Button>()->click());
    session_->advance(2.0);
    EXPECT_EQ(engine().scenes().activeScene(), 1);
    EXPECT_EQ(AdsCallerManager::Instance(), manager) << "the manager came along";
}

INSTANTIATE_TEST_SUITE_P(EachProfile, AdsProfileTest,
                         ::testing::Values(AdsSetting::Fill, AdsSetting::NoFill, AdsSetting::Fail),
                         [](const ::testing::TestParamInfo<AdsSetting>& info) {
                             return std::string(AppOptions::adsSettingName(info.param));
                         });

}  // namespace
}  // namespace ot::test
