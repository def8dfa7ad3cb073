/*
 * Holds the rules that pick a load's outcome and the profiles that preset them. A profile name is
 * parsed to an enum, forProfile turns that into a full settings object, and load() finds the part
 * for one format, whose next() gives the outcome of each load.
 */
#include "platform/ads/AdsSettings.h"

namespace ot {

std::optional<AdsProfile> parseAdsProfile(std::string_view name) {
    if (name == "fill") return AdsProfile::Fill;
    if (name == "nofill") return AdsProfile::NoFill;
    if (name == "fail") return AdsProfile::Fail;
    return std::nullopt;
}

const char* adsProfileName(AdsProfile profile) {
    switch (profile) {
        case AdsProfile::Fill:
            return "fill";
        case AdsProfile::NoFill:
            return "nofill";
        case AdsProfile::Fail:
            return "fail";
    }
    return "?";
}

LoadOutcome AdLoadSettings::next() {
    // With outcome Fill and upcoming holding NoFill then Error, three calls give NoFill, Error and
    // Fill, and later calls stay at Fill.
    if (upcoming.empty()) return outcome;
    const LoadOutcome scripted = upcoming.front();
    upcoming.pop_front();
    return scripted;
}

AdLoadSettings& AdsSettings::load(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::RewardedInterstitial:
            return rewarded;
        case AdFormat::AppOpen:
            return appOpen;
    }
    return banner;
}

void AdsSettings::setAllLoads(LoadOutcome outcome) {
    for (AdLoadSettings* s : {&banner, &interstitial, &rewarded, &appOpen}) {
        s->outcome = outcome;
        // Scripted entries left in place would come before the new outcome.
        s->upcoming.clear();
    }
}

AdsSettings AdsSettings::forProfile(AdsProfile profile) {
    // Starts from the defaults, so applying a profile also resets latencies, network and per-unit
    // outcomes set earlier.
    AdsSettings settings;
    switch (profile) {
        case AdsProfile::Fill:
            settings.setAllLoads(LoadOutcome::Fill);
            break;
        case AdsProfile::NoFill:
            settings.setAllLoads(LoadOutcome::NoFill);
            break;
        case AdsProfile::Fail:
            settings.setAllLoads(LoadOutcome::Error);
            break;
    }
    return settings;
}

}  // namespace ot
