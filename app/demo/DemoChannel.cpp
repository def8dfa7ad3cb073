/*
 * Registers raise by name, so that wired events can call it.
 */
#include "app/demo/DemoChannel.h"

namespace ot {

void DemoChannel::registerMethods(ClassInfo& cls) {
    cls.method("raise", &DemoChannel::raise);
}

}  // namespace ot
