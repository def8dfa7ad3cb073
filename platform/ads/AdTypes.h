#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ot {

// The value types of the simulated mobile ads service.

enum class AdFormat { Banner, Interstitial, RewardedInterstitial, AppOpen };
constexpr int kAdFormatCount = 4;
const char* adFormatName(AdFormat format);

// What a load asks for; the service records it so its keywords can be checked.
struct AdRequest {
    std::vector<std::string> keywords;
};

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

// What an ad earned, in millionths of the currency unit.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// Where a loaded ad came from.
struct ResponseInfo {
    std::string responseId;
    std::string adapterName;
    std::string toString() const;
};

struct AdSize {
    int width = 0;
    int height = 0;
    static AdSize banner() { return {320, 50}; }
    static AdSize mediumRectangle() { return {300, 250}; }
    std::string toString() const;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* adPositionName(AdPosition position);

// The answer to initialisation: each adapter's state.
struct InitializationStatus {
    std::map<std::string, std::string> adapterStates;
};

// What the device says about its network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace ot
