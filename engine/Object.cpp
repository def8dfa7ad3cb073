/*
 * Each object creates its handle and clears the target when destroyed, so surviving holders read
 * null.
 */
#include "engine/Object.h"

#include "engine/ClassInfo.h"

namespace ot {

Object::Object() : handle_(std::make_shared<ObjectHandle>()) { handle_->target = this; }

Object::~Object() { handle_->target = nullptr; }

ClassInfo& Object::staticClassInfo() {
    static ClassInfo info("Object", nullptr, nullptr);
    return info;
}

}  // namespace ot
