/*
 * Builds the error for a dead reference, naming the class that was expected.
 */
#include "engine/MissingReference.h"

#include "engine/ClassInfo.h"

namespace ot {

MissingReference::MissingReference(const std::string& className)
    : std::logic_error("a reference to a " + className + " that is gone was used") {}

void MissingReference::raise(const ClassInfo& cls) { throw MissingReference(cls.name()); }

}  // namespace ot
