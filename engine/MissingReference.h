#pragma once

#include <stdexcept>
#include <string>

namespace ot {

class ClassInfo;

// Thrown when an empty Ref (its target destroyed, or never set) is dereferenced. The engine
// catches it around every step it runs, so it ends that step with one error line and the frame
// goes on.
class MissingReference : public std::logic_error {
public:
    explicit MissingReference(const std::string& className);

    // Out of line, so that Ref.h needs no more than a declaration of ClassInfo.
    [[noreturn]] static void raise(const ClassInfo& cls);
};

}  // namespace ot
