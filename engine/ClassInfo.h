#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ot {

class Object;
class GameObject;
template <class T>
class Ref;
enum class ArgKind;

// A method that scenes, buttons, delayed calls and scripts may call by name.
struct MethodInfo {
    std::string name;
    ArgKind arg;
    std::function<void(Object&, const void* value)> call;  // value points at an ot::Value
};

// Per-class registry of named methods; lookups fall back to the base class.
class ClassInfo {
public:
    using Registrar = void (*)(ClassInfo&);
    ClassInfo(std::string name, const ClassInfo* base, Registrar registrar);

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool isA(const ClassInfo& other) const;
    bool isA(std::string_view className) const;
    const MethodInfo* find(std::string_view method) const;
    // Every method the class answers to, its own and its bases' (one per name, the nearest wins),
    // by name: for tools that walk the registry.
    std::vector<const MethodInfo*> methods() const;

    template <class C, class R>
    void method(std::string name, R (C::*fn)());
    template <class C, class R, class A>
    void method(std::string name, R (C::*fn)(A));

private:
    void add(MethodInfo info);
    void ensureRegistered() const;

    std::string name_;
    const ClassInfo* base_;
    Registrar registrar_;
    mutable bool registered_ = false;
    mutable std::map<std::string, MethodInfo, std::less<>> methods_;
};

namespace detail {
template <class A>
constexpr ArgKind argKindFor();
// Converts a stored Value to the parameter type; false when it cannot.
template <class A>
bool convertArg(const void* value, A& out);
void logBadArgument(const std::string& cls, const std::string& method);
}  // namespace detail

}  // namespace ot

namespace ot::detail {
// A class's own registrar; none when the class declares no `registerMethods` and only inherits one.
constexpr ClassInfo::Registrar ownRegistrar(ClassInfo::Registrar own, ClassInfo::Registrar base) {
    return own == base ? nullptr : own;
}
}  // namespace ot::detail

// Declares a class's registry entry. A class with methods to call by name declares
// `static void registerMethods(ot::ClassInfo& cls);` (public or protected) and defines it in its .cpp.
#define OT_CLASS(C, Base)                                                                                     \
public:                                                                                                       \
    static ::ot::ClassInfo& staticClassInfo() {                                                               \
        static ::ot::ClassInfo info(#C, &Base::staticClassInfo(),                                             \
                                    ::ot::detail::ownRegistrar(&C::registerMethods, &Base::registerMethods)); \
        return info;                                                                                          \
    }                                                                                                         \
    const ::ot::ClassInfo& classInfo() const override { return staticClassInfo(); }                           \
                                                                                                              \
private:

#include "engine/ClassInfo.inl"
