/*
 * Names button types for use in template paths; a value outside the enum, such as 7, gives "7".
 */
#include "game/modal/ModalButtonType.h"

std::string enumName(ModalButtonType value) {
    switch (value) {
        case ModalButtonType::Normal:
            return "Normal";
        case ModalButtonType::Danger:
            return "Danger";
        case ModalButtonType::Success:
            return "Success";
    }
    return std::to_string(static_cast<int>(value));
}
