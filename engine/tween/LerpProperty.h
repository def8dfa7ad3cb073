/*
 * Drives any value type that has tweenLerp and tweenOffset overloads. captureStart settles both
 * ends and write blends between them for the setter, so captureStart has to run first; before it,
 * the start is only a default value.
 */
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/tween/TweenProperty.h"

namespace ot {

inline float tweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 tweenLerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Quaternion tweenLerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::slerp(a, b, t); }
inline float tweenOffset(float start, float offset) { return start + offset; }
inline Vector3 tweenOffset(const Vector3& start, const Vector3& offset) { return start + offset; }
// Quaternion products do not commute, so swapping the factors would give a different rotation.
inline Quaternion tweenOffset(const Quaternion& start, const Quaternion& offset) { return start * offset; }

// A value read and written through a getter and a setter, interpolated between its start and end.
template <class T>
class LerpProperty : public TweenProperty {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Works the end value out when the tween starts (a look-at aims from where the object is then).
    using EndAtStart = std::function<T()>;

    LerpProperty(Getter getter, Setter setter, T end, std::optional<T> from = std::nullopt)
        : getter_(std::move(getter)), setter_(std::move(setter)), from_(std::move(from)), end_(std::move(end)) {}
    LerpProperty(Getter getter, Setter setter, EndAtStart endAtStart)
        : getter_(std::move(getter)), setter_(std::move(setter)), endAtStart_(std::move(endAtStart)) {}

    void captureStart(bool relative) override {
        // A fixed start value wins over the getter, and with neither the start is a default T.
        start_ = from_ ? *from_ : (getter_ ? getter_() : T{});
        // A computed end replaces end_ at each capture and ignores `relative`, as it is already a
        // final value.
        if (endAtStart_) {
            end_ = endAtStart_();
        } else if (relative && !offsetApplied_) {
            // The offset is folded into end_ only once. From start 2, an offset of 3 gives an end
            // of 5; a second capture keeps 5 instead of adding the new start to it.
            end_ = tweenOffset(start_, end_);
            offsetApplied_ = true;
        }
    }
    void write(float progress) override {
        if (setter_) setter_(tweenLerp(start_, end_, progress));
    }

private:
    Getter getter_;
    Setter setter_;
    std::optional<T> from_;
    EndAtStart endAtStart_;
    T start_{};
    T end_{};
    bool offsetApplied_ = false;
};

}  // namespace ot
