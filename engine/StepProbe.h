#pragma once

#include <cstdint>
#include <type_traits>

namespace ot {

class Component;

// The steps the engine hands only to the components whose class has them.
enum class ComponentStep : std::uint8_t {
    Start = 1,
    Update = 2,
    LateUpdate = 4,
    Physics = 8,  // any trigger or collision notification
    FixedUpdate = 16,
};
inline constexpr std::uint8_t kAllComponentSteps = 1 | 2 | 4 | 8 | 16;

namespace detail {
template <class X, class R, class... A>
constexpr bool declaredBelowComponent(R (X::*)(A...)) {
    return !std::is_same_v<X, Component>;
}
}  // namespace detail

// Which steps component class T has, found at compile time: a step is had when T or a base between T
// and Component declares it. Deriving from T reaches protected members; where the member still cannot
// be named from here (a private override, an overloaded name), the step counts as had, since visiting
// a component whose step does nothing costs time and never changes behaviour.
template <class T>
class StepProbe : public T {
public:
    static constexpr std::uint8_t steps() {
        std::uint8_t out = 0;
        if (startBit()) out |= bit(ComponentStep::Start);
        if (updateBit()) out |= bit(ComponentStep::Update);
        if (lateUpdateBit()) out |= bit(ComponentStep::LateUpdate);
        if (physicsBit()) out |= bit(ComponentStep::Physics);
        if (fixedUpdateBit()) out |= bit(ComponentStep::FixedUpdate);
        return out;
    }

private:
    static constexpr std::uint8_t bit(ComponentStep step) { return static_cast<std::uint8_t>(step); }
#define OT_STEP_DECLARED(member)                                                                \
    [] {                                                                                        \
        if constexpr (requires { ::ot::detail::declaredBelowComponent(&StepProbe::member); }) { \
            return ::ot::detail::declaredBelowComponent(&StepProbe::member);                    \
        } else {                                                                                \
            return true;                                                                        \
        }                                                                                       \
    }()
    static constexpr bool startBit() { return OT_STEP_DECLARED(start); }
    static constexpr bool updateBit() { return OT_STEP_DECLARED(update); }
    static constexpr bool lateUpdateBit() { return OT_STEP_DECLARED(lateUpdate); }
    static constexpr bool fixedUpdateBit() { return OT_STEP_DECLARED(fixedUpdate); }
    static constexpr bool physicsBit() {
        return OT_STEP_DECLARED(onTriggerEnter) || OT_STEP_DECLARED(onTriggerStay) || OT_STEP_DECLARED(onTriggerExit) ||
               OT_STEP_DECLARED(onCollisionEnter) || OT_STEP_DECLARED(onCollisionStay) ||
               OT_STEP_DECLARED(onCollisionExit);
    }
#undef OT_STEP_DECLARED
};

// A final class cannot be derived from to look inside: it has every step.
template <class T>
constexpr std::uint8_t componentStepsOf() {
    if constexpr (std::is_final_v<T>) {
        return kAllComponentSteps;
    } else {
        return StepProbe<T>::steps();
    }
}

}  // namespace ot
