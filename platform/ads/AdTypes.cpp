/*
 * Turns the ad enums and value types into short text. The two name functions return string
 * literals, which stay valid for the whole run and need no freeing, while each toString builds a
 * new string.
 */
#include "platform/ads/AdTypes.h"

#include <fmt/format.h>

namespace ot {

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedInterstitial:
            return "rewarded interstitial";
        case AdFormat::AppOpen:
            return "app-open";
    }
    // Reached only by a value outside the enum, since the cases above cover every format.
    return "ad";
}

std::string AdError::toString() const { return fmt::format("Code: {}, Message: {}", code, message); }

std::string ResponseInfo::toString() const {
    return "{ ResponseId: " + responseId + ", Adapter: " + adapterName + " }";
}

// A width of 320 and a height of 50 give "320x50".
std::string AdSize::toString() const { return fmt::format("{}x{}", width, height); }

const char* adPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::Bottom:
            return "bottom";
        case AdPosition::TopLeft:
            return "top left";
        case AdPosition::TopRight:
            return "top right";
        case AdPosition::BottomLeft:
            return "bottom left";
        case AdPosition::BottomRight:
            return "bottom right";
        case AdPosition::Center:
            return "centre";
    }
    return "?";
}

}  // namespace ot
