#pragma once

#include <initializer_list>

#include "engine/Ref.h"

namespace ot {

class Image;

// A row of picture buttons of which one stands chosen: green and shining, the others white and still.
class ChoiceButtons {
public:
    struct Choice {
        const Ref<Image>& button;
        const char* name;  // the field it is set in, for the log line when it is not
    };

    // Every button plain, then the one at `chosen` marked; no button is marked for an index outside
    // the row. A chosen button that is not set is logged for `owner`.
    static void choose(const Object& owner, std::initializer_list<Choice> row, int chosen);
    static void clear(const Ref<Image>& button);
    static void mark(const Object& owner, const Ref<Image>& button, const char* name);
};

}  // namespace ot
