#pragma once

#include <string>
#include <variant>

#include "engine/Ref.h"

namespace ot {

class GameObject;

// The argument kinds a named method may take.
enum class ArgKind { None, Bool, Int, Float, Text, Object };

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

const char* argKindName(ArgKind kind);
ArgKind kindOf(const Value& value);
// Whether a method taking `kind` can be called with `value`: the same kind, an int for a float,
// no value for an object. A method without argument takes anything and ignores it.
bool argumentFits(ArgKind kind, const Value& value);
// "true", "3", "0.5", "\"text\"", object name or "none": for the screen and log lines.
std::string describeValue(const Value& value);

}  // namespace ot
