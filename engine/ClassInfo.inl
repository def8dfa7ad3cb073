#pragma once

#include "engine/Value.h"

namespace ot::detail {

template <class A>
constexpr ArgKind argKindFor() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::Text;
    else if constexpr (std::is_same_v<D, Ref<GameObject>>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "named methods take bool, int, float, std::string or Ref<GameObject>");
}

template <class A>
bool convertArg(const void* raw, A& out) {
    const Value& v = *static_cast<const Value*>(raw);
    using D = std::decay_t<A>;
    if (const D* exact = std::get_if<D>(&v)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_same_v<D, float>) {
        if (const int* i = std::get_if<int>(&v)) {
            out = static_cast<float>(*i);
            return true;
        }
    }
    if constexpr (std::is_same_v<D, Ref<GameObject>>) {
        if (std::holds_alternative<std::monostate>(v)) {
            out = Ref<GameObject>();
            return true;
        }
    }
    return false;
}

}  // namespace ot::detail

namespace ot {

template <class C, class R>
void ClassInfo::method(std::string methodName, R (C::*fn)()) {
    add(MethodInfo{methodName, ArgKind::None, [fn](Object& target, const void*) { (static_cast<C&>(target).*fn)(); }});
}

template <class C, class R, class A>
void ClassInfo::method(std::string methodName, R (C::*fn)(A)) {
    std::string cls = name_;
    add(MethodInfo{methodName, detail::argKindFor<A>(), [fn, cls, methodName](Object& target, const void* value) {
                       std::decay_t<A> arg{};
                       if (!detail::convertArg(value, arg)) {
                           detail::logBadArgument(cls, methodName);
                           return;
                       }
                       (static_cast<C&>(target).*fn)(arg);
                   }});
}

}  // namespace ot
