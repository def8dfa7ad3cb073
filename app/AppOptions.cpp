/*
 * Ties each ads setting to its command-line word; parsing searches through the naming switch, so
 * the two directions cannot disagree.
 */
#include "app/AppOptions.h"

namespace ot {

const char* AppOptions::adsSettingName(AdsSetting setting) {
    switch (setting) {
        case AdsSetting::Fill:
            return "fill";
        case AdsSetting::NoFill:
            return "nofill";
        case AdsSetting::Fail:
            return "fail";
    }
    return "fill";
}

std::optional<AdsSetting> AppOptions::parseAdsSetting(const std::string& name) {
    for (AdsSetting s : {AdsSetting::Fill, AdsSetting::NoFill, AdsSetting::Fail}) {
        if (name == adsSettingName(s)) return s;
    }
    // The match is exact: "Fill" and an empty name both end here.
    return std::nullopt;
}

}  // namespace ot
