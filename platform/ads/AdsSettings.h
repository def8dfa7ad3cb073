#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace ot {

// How a load ends: with an ad, with the no-fill error, with another load error, or (rarely) with
// neither an ad nor an error.
enum class LoadOutcome { Fill, NoFill, Error, Empty };

// When the reward of a rewarded ad is reported: while the ad is still open (as soon as it is earned),
// in the frame after its close, or never.
enum class RewardTiming { WhileOpen, AfterClose, Never };

// The named outcome sets the program's --ads option picks.
enum class AdsProfile { Fill, NoFill, Fail };
std::optional<AdsProfile> parseAdsProfile(std::string_view name);
const char* adsProfileName(AdsProfile profile);

struct AdLoadSettings {
    LoadOutcome outcome = LoadOutcome::Fill;
    // Scripted outcomes of the next loads, used up first; then `outcome` holds.
    std::deque<LoadOutcome> upcoming;
    double latencySeconds = 0.5;
    LoadOutcome next();
};

// Every outcome of the simulated ads service. Times are real seconds.
struct AdsSettings {
    double initLatencySeconds = 0.25;
    NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
    AdLoadSettings banner;
    AdLoadSettings interstitial;
    AdLoadSettings rewarded;
    AdLoadSettings appOpen;
    // Outcomes for one ad unit id, ahead of its format's settings (latency stays the format's).
    std::map<std::string, LoadOutcome> outcomeForAdUnit;
    // A loaded banner loads a new ad by itself this often; 0 or less: never.
    double bannerRefreshSeconds = 0.0;
    // How long a full-screen ad stays open before it closes by itself; below 0: until its close is tapped.
    double openSeconds = 3.0;
    // How long a rewarded ad must stay open to earn its reward, and when the reward is reported.
    double rewardSeconds = 2.0;
    RewardTiming rewardTiming = RewardTiming::WhileOpen;
    Reward reward{"Reward", 1.0};
    // Every show fails to open.
    bool failToShow = false;
    AdValue paid{1000, "USD"};
    std::string loadErrorMessage = "Internal error.";

    AdLoadSettings& load(AdFormat format);
    void setAllLoads(LoadOutcome outcome);
    static AdsSettings forProfile(AdsProfile profile);
};

}  // namespace ot
