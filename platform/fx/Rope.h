#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace ot {

class GameObject;

// A rope between two transforms, as data: its own end is `anchor` (this object when empty) and its
// far end follows the transform of `followTarget`, read after each frame's moves. A rope whose far
// end follows nothing hangs loose at its anchor.
class Rope : public Component, public Inspectable {
    OT_CLASS(Rope, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<GameObject> anchor;

    const Ref<GameObject>& followTarget() const { return followTarget_; }
    // The far end follows `target` from now on; an empty one lets it go.
    void follow(Ref<GameObject> target);
    bool attached() const { return static_cast<bool>(followTarget_); }

    Vector3 startPoint() const;
    const Vector3& endPoint() const { return end_; }
    float length() const { return Vector3::distance(startPoint(), end_); }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void lateUpdate() override;

private:
    void pull();

    Ref<GameObject> followTarget_;
    Vector3 end_;
};

}  // namespace ot
