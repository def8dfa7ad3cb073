#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ot {

// The value types of the simulated user-consent service.

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* consentStatusName(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

// Every outcome of the simulated consent service. Times are real seconds.
struct ConsentSettings {
    double latencySeconds = 0.2;
    // What an update finds out.
    ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;
    bool formAvailable = true;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    std::optional<FormError> showError;
    // How long a shown form stays before the user closes it without choosing; below 0: until tapped.
    double formOpenSeconds = -1.0;
    // The status after each close without a choice, used up in order; when empty the status stays.
    std::deque<ConsentStatus> statusAfterClose;
};

}  // namespace ot
