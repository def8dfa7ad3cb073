/*
 * Stores named parameters and answers whether a transition's conditions hold. The typed getters
 * and setters go through find, which checks the kind and reports a mismatch, while holds and
 * consumeTriggers look in the map directly because a condition does not state a kind. A trigger is
 * a flag that setTrigger raises and that stays up until consumeTriggers or resetTrigger lowers it.
 */
#include "engine/animation/AnimatorParameters.h"

#include <string>
#include <utility>

namespace ot {

const char* animatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// The default comes as a float for every kind and is converted here: 2.7 for an int becomes 2, and
// any non-zero value makes a bool true. A trigger starts clear whatever default is passed.
void AnimatorParameters::add(const std::string& name, AnimatorParameterType type, float defaultValue) {
    Param p;
    p.type = type;
    p.number = defaultValue;
    p.integer = static_cast<int>(defaultValue);
    p.flag = type == AnimatorParameterType::Bool && defaultValue != 0.0f;
    params_.insert_or_assign(name, p);
}

// Returns null after complaining, so callers need only a null check. Kinds are not converted:
// getFloat on an int parameter complains and gives 0. For a wrong kind the complaint carries the
// name of the actual kind.
const AnimatorParameters::Param* AnimatorParameters::find(std::string_view name, AnimatorParameterType wanted,
                                                          bool triggerReadsAsBool) const {
    auto it = params_.find(name);
    if (it == params_.end()) {
        if (complain_) complain_(std::string(name), "no such parameter");
        return nullptr;
    }
    const AnimatorParameterType actual = it->second.type;
    const bool sameKind = actual == wanted || (triggerReadsAsBool && wanted == AnimatorParameterType::Bool &&
                                               actual == AnimatorParameterType::Trigger);
    if (!sameKind) {
        if (complain_) complain_(std::string(name), animatorParameterTypeName(actual));
        return nullptr;
    }
    return &it->second;
}

AnimatorParameters::Param* AnimatorParameters::find(std::string_view name, AnimatorParameterType wanted) {
    // Casting const away is allowed because this overload runs only on a non-const object.
    return const_cast<Param*>(std::as_const(*this).find(name, wanted));
}

float AnimatorParameters::getFloat(std::string_view name) const {
    const Param* p = find(name, AnimatorParameterType::Float);
    return p ? p->number : 0.0f;
}

int AnimatorParameters::getInteger(std::string_view name) const {
    const Param* p = find(name, AnimatorParameterType::Int);
    return p ? p->integer : 0;
}

bool AnimatorParameters::getBool(std::string_view name) const {
    // Only this read accepts a trigger as a bool; setBool on a trigger is refused.
    const Param* p = find(name, AnimatorParameterType::Bool, true);
    return p ? p->flag : false;
}

void AnimatorParameters::setFloat(std::string_view name, float value) {
    if (Param* p = find(name, AnimatorParameterType::Float)) p->number = value;
}

void AnimatorParameters::setInteger(std::string_view name, int value) {
    if (Param* p = find(name, AnimatorParameterType::Int)) p->integer = value;
}

void AnimatorParameters::setBool(std::string_view name, bool value) {
    if (Param* p = find(name, AnimatorParameterType::Bool)) p->flag = value;
}

void AnimatorParameters::setTrigger(std::string_view name) {
    // Setting a trigger twice before it is consumed counts once, since it is a flag and not a
    // counter.
    if (Param* p = find(name, AnimatorParameterType::Trigger)) p->flag = true;
}

void AnimatorParameters::resetTrigger(std::string_view name) {
    if (Param* p = find(name, AnimatorParameterType::Trigger)) p->flag = false;
}

bool AnimatorParameters::holds(const AnimatorCondition& condition) const {
    auto it = params_.find(condition.parameter);
    if (it == params_.end()) {
        if (complain_) complain_(condition.parameter, "no such parameter");
        // A missing parameter fails every mode, IfNot included.
        return false;
    }
    const Param& p = it->second;
    // Ints are compared as floats, which is exact up to 16777216 in size. Greater and Less are
    // strict, so 3 is not Greater than a threshold of 3.
    const float value = p.type == AnimatorParameterType::Float ? p.number : static_cast<float>(p.integer);
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return p.flag;
        case AnimatorConditionMode::IfNot:
            return !p.flag;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

// Kept apart from holds so that testing a transition has no side effect: if a trigger is set but a
// second condition fails, the trigger stays set for a later test.
void AnimatorParameters::consumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.flag = false;
    }
}

}  // namespace ot
