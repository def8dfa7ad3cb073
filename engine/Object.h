#pragma once

#include <memory>
#include <string>

namespace ot {

class ClassInfo;
class Object;

// Shared by every Ref to one object; cleared when the object is freed.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of everything that can be held through a Ref and named by scene wiring:
// game objects, components and shared assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }
    static ClassInfo& staticClassInfo();

protected:
    // Registers nothing: what OT_CLASS finds for a class that declares no methods of its own.
    static void registerMethods(ClassInfo&) {}

private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace ot
