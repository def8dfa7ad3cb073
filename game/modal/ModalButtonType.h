#pragma once

#include <string>

// Selects a window button's template; the member name is part of the template's path.
enum class ModalButtonType { Normal = 0, Danger = 1, Success = 2 };

// Member name of a value; a value that names no member reads as its decimal number.
std::string enumName(ModalButtonType value);
