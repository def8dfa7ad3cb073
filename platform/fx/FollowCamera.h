#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace ot {

class CameraShake;
class GameObject;
class VirtualCamera;

// The third-person camera rig on the object tagged "MainCamera": after every frame's steps it
// places itself behind and above its target, looking at the target's head, and hands the lens of
// its virtual camera child to the engine camera beside it. Locomotion and phone orders read its
// forward, so its heading is its own (turned by `orbit`), not the target's: the first frame it
// has a target it takes the target's heading, and keeps it until turned.
//
// The position eases toward its place at `followSpeed` per second (0 or less: it stays on its
// place); a change of target snaps to the new one. A shake beside it (`CameraShake`) is added to
// the pose last, in the camera's own axes.
class FollowCamera : public Component, public Inspectable {
    OT_CLASS(FollowCamera, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // The object followed; without one the camera stays where it is.
    Ref<GameObject> target;
    // While there is no target, the newest active object with this tag becomes it (the player,
    // made after the scene): none when empty.
    std::string targetTag;
    // Where the camera sits from the target, in the camera's heading frame: behind and above.
    Vector3 offset{0.0f, 2.5f, -5.0f};
    // The height above the target's position that the camera looks at.
    float lookHeight = 1.5f;
    float followSpeed = 10.0f;
    // The shake added to the pose; the one on this object when left empty at the first frame.
    Ref<CameraShake> shake;

    // The virtual camera among this object's children (the first found, searched again when the
    // one kept is gone); empty when there is none.
    Ref<VirtualCamera> virtualCamera() const;

    // Scene wiring and the player's arrival: follows `object` from the next frame, snapping to it.
    void setTarget(Ref<GameObject> object);
    // Degrees about the vertical axis; 0 looks along world +z.
    float heading() const { return heading_; }
    void setHeading(float degrees);
    void orbit(float degrees) { setHeading(heading_ + degrees); }
    // Puts the camera on its place at once (a teleport of the target, a scene start).
    void snapToTarget();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    Vector3 placeFor(const GameObject& followed) const;
    void applyPose(const GameObject& followed);

    mutable Ref<VirtualCamera> virtualCamera_;
    Vector3 base_;
    float heading_ = 0.0f;
    bool headingSet_ = false;
    bool placed_ = false;
};

}  // namespace ot
