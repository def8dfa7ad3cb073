/*
 * Classifies the values passed to named methods, decides whether a value suits a declared argument
 * kind, and turns kinds and values into text. kindOf() reads which variant alternative is active,
 * and argumentFits() compares that result with the kind a method asks for.
 */
#include "engine/Value.h"

#include <fmt/format.h>

#include "engine/GameObject.h"

namespace ot {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Text:
            return "text";
        case ArgKind::Object:
            return "object";
    }
    return "none";
}

// The case numbers are positions in the Value variant, so its alternatives and these cases must be
// reordered together. Index 0, the empty monostate, falls to the default.
ArgKind kindOf(const Value& value) {
    switch (value.index()) {
        case 1:
            return ArgKind::Bool;
        case 2:
            return ArgKind::Int;
        case 3:
            return ArgKind::Float;
        case 4:
            return ArgKind::Text;
        case 5:
            return ArgKind::Object;
        default:
            return ArgKind::None;
    }
}

bool argumentFits(ArgKind kind, const Value& value) {
    const ArgKind given = kindOf(value);
    if (kind == ArgKind::None || given == kind) return true;
    // The value stays an int here; only the call is allowed.
    if (kind == ArgKind::Float && given == ArgKind::Int) return true;
    return kind == ArgKind::Object && given == ArgKind::None;
}

std::string describeValue(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    // General format drops trailing zeros, so 3.0f prints as "3", just like the int 3.
    if (const float* f = std::get_if<float>(&value)) return fmt::format("{:g}", *f);
    if (const std::string* s = std::get_if<std::string>(&value)) return "\"" + *s + "\"";
    if (const Ref<GameObject>* o = std::get_if<Ref<GameObject>>(&value)) {
        return *o ? (*o)->name() : std::string("none");
    }
    return "none";
}

}  // namespace ot
