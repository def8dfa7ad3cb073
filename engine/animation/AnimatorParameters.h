#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorTransition.h"

namespace ot {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* animatorParameterTypeName(AnimatorParameterType type);

// The named values an animator's transitions read. Reads and writes name a parameter and its
// kind; a name that is missing, or of another kind, is handed to the complaint callback and reads
// as the kind's default (0, false); such a write changes nothing.
class AnimatorParameters {
public:
    using Complaint = std::function<void(const std::string& name, const char* problem)>;

    void setComplaint(Complaint complaint) { complain_ = std::move(complaint); }

    // Declaring a name again replaces its kind and value.
    void add(const std::string& name, AnimatorParameterType type, float defaultValue = 0.0f);
    bool has(std::string_view name) const { return params_.find(name) != params_.end(); }
    std::size_t size() const { return params_.size(); }

    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    // Also reads a trigger: set until a transition consumes it or it is reset.
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    bool holds(const AnimatorCondition& condition) const;
    void consumeTriggers(const AnimatorTransition& transition);

private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f;  // floats
        int integer = 0;
        bool flag = false;  // bools and triggers
    };

    const Param* find(std::string_view name, AnimatorParameterType wanted, bool triggerReadsAsBool = false) const;
    Param* find(std::string_view name, AnimatorParameterType wanted);

    std::map<std::string, Param, std::less<>> params_;
    Complaint complain_;
};

}  // namespace ot
