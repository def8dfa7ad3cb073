/*
 * Turns consent values into text, so an error with code 3 and message "late" reads "Error 3:
 * late".
 */
#include "platform/consent/ConsentTypes.h"

namespace ot {

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value outside the named enumerators, such as a bad cast.
    return "?";
}

std::string FormError::toString() const { return "Error " + std::to_string(code) + ": " + message; }

}  // namespace ot
