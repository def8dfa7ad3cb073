#include "engine/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ot {

namespace {

// Below this a value is written with an exponent, whatever its type.
constexpr double kPlainFrom = 1e-5;

// fmt's shortest form picks its own point to switch to an exponent, so the shortest digits come from the
// standard library in the notation chosen here.
template <class T>
std::string shortestText(T value, T plainBelow) {
    const T size = std::fabs(value);
    const bool plain = value == T(0) || !std::isfinite(value) || (size >= T(kPlainFrom) && size < plainBelow);
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer.data(), written.ptr);
    if (const std::size_t exponent = text.find('e'); exponent != std::string::npos) text[exponent] = 'E';
    return text;
}

}  // namespace

std::string NumberText::shortest(float value) { return shortestText(value, kFloatPlainBelow); }

std::string NumberText::shortest(double value) { return shortestText(value, kDoublePlainBelow); }

}  // namespace ot
