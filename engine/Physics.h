#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/physics/BoundsTree.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairFinder.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace ot {

class Engine;

// Colliders, rigid bodies, the trigger and collision notifications of the physics step, and
// the casts and overlaps that game code asks for.
//
// The step, once a frame after the first-frame steps:
// - is skipped while the frame's game time stands still (time scale 0): a paused world sends
//   nothing, and the first step after the pause finds whatever changed meanwhile;
// - moves simulated bodies (only when setSimulateBodies(true), see below);
// - tests every pair of taking-part colliders (enabled, object active and not marked) on
//   different bodies for overlap; touching counts. Only pairs whose world bounds overlap reach
//   the exact test (a sweep over bounds sorted along x). A pair with a trigger on either side is a
//   trigger contact; a pair of solid colliders is a collision contact when at least one side
//   has a non-kinematic rigid body, else it is ignored (scenery resting on scenery stays quiet);
// - sends enter for new contacts, stay for kept ones, exit for ended ones (see ContactTracker).
//   Overlap is all that counts, so an object moved or activated inside a trigger enters at the
//   next step, and one deactivated or disabled there exits at the next step, to the other side
//   only. A destroyed collider's partners hear their exit at the end of the frame, while it is
//   still there to be named; nothing is sent to a destroyed side.
//
// Simulated bodies (off by default, since nothing here pushes bodies apart): each enabled,
// non-kinematic body in creation order takes its added forces into its velocity (Force and
// Acceleration over the frame's game time, Impulse and VelocityChange at once; Force and
// Impulse divided by mass), gains gravity when useGravity, then moves by velocity x time and
// turns by angular velocity x time.
//
// World shapes are kept from call to call and made again only for a collider whose transform
// chain or shape settings changed. Queries read the colliders' shapes at the moment of the call,
// and search a bounding-volume tree over them instead of testing every collider. Casts report the first contact
// along `direction` (normalised here) up to `maxDistance`; a collider the cast starts inside is
// not reported, one it starts touching is hit at distance 0. Layer masks test bit
// GameObject::layer() (a layer outside 0..31 matches only kAllLayers); triggers take part
// unless `includeTriggers` is false. Box shapes are exact at any rotation. Lists of hits are
// nearest first; lists of colliders are in creation order.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = 1e30f;

    void step(Engine& engine);

    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 int layerMask = kAllLayers, bool includeTriggers = true) const;
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                       int layerMask = kAllLayers, bool includeTriggers = true) const;
    bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, RaycastHit& hit,
                    int layerMask = kAllLayers, bool includeTriggers = true) const;
    std::vector<RaycastHit> sphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance = kInfinity, int layerMask = kAllLayers,
                                          bool includeTriggers = true) const;
    bool capsuleCast(const Vector3& point0, const Vector3& point1, float radius, const Vector3& direction,
                     float maxDistance, RaycastHit& hit, int layerMask = kAllLayers, bool includeTriggers = true) const;
    std::vector<RaycastHit> capsuleCastAll(const Vector3& point0, const Vector3& point1, float radius,
                                           const Vector3& direction, float maxDistance = kInfinity,
                                           int layerMask = kAllLayers, bool includeTriggers = true) const;
    bool boxCast(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                 const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask = kAllLayers,
                 bool includeTriggers = true) const;
    std::vector<RaycastHit> boxCastAll(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                       const Vector3& direction, float maxDistance = kInfinity,
                                       int layerMask = kAllLayers, bool includeTriggers = true) const;

    std::vector<Collider*> overlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                         bool includeTriggers = true) const;
    std::vector<Collider*> overlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quaternion::identity(),
                                      int layerMask = kAllLayers, bool includeTriggers = true) const;
    std::vector<Collider*> overlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                          int layerMask = kAllLayers, bool includeTriggers = true) const;

    const Vector3& gravity() const { return gravity_; }
    void setGravity(const Vector3& g) { gravity_ = g; }
    bool simulateBodies() const { return simulateBodies_; }
    void setSimulateBodies(bool on) { simulateBodies_ = on; }

    // Pairs in touch after the last step.
    std::size_t contactCount() const { return contacts_.size(); }
    bool touching(const Collider& a, const Collider& b) const { return contacts_.touching(a, b); }
    static bool inLayerMask(int layer, int layerMask);

private:
    friend class Collider;
    friend class Rigidbody;

    struct Filter {
        int layerMask;
        bool includeTriggers;
    };
    // One registered collider and what is kept about it.
    // What every refresh reads comes first, to share the fewest cache lines; the shape, read
    // only when it is made or tested, comes last.
    struct Entry {
        Ref<Collider> collider;
        Collider::ShapeSettings settings;
        std::uint64_t poseStamp = 0;           // of the transform chain the shape was made from
        const Transform* transform = nullptr;  // the collider's, read only while the collider is there
        bool shapeKnown = false;
        std::uint64_t shapeVersion = 0;  // new with every shape made
        std::uint64_t order = 0;         // the collider's creation order
        // The attached body, found again when a parent or the set of bodies changes.
        bool bodyKnown = false;
        std::uint64_t bodiesVersion = 0;
        std::uint64_t hierarchyStamp = 0;
        Ref<Rigidbody> body;
        bool hasBody = false;
        // This step's view, taken before any notification runs.
        Collider* stepCollider = nullptr;
        Rigidbody* stepBody = nullptr;
        const Object* owner = nullptr;  // pairs with one owner never touch
        bool stepTrigger = false;
        bool stepMoving = false;  // on a non-kinematic body
        WorldShape shape;
    };
    struct Ranked {
        double entry;  // where the cast may first reach the collider's bounds
        std::uint32_t index;
    };
    // What the exact test said about a pair of shapes, kept while neither shape changes.
    struct Narrow {
        std::uint32_t first;
        std::uint32_t second;
        std::uint64_t firstVersion;
        std::uint64_t secondVersion;
        bool touching;
        Vector3 contactPoint;
    };
    struct Tested {
        std::uint32_t index;
        double distance;
        RaycastHit hit;
    };

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

    void entriesChanged() const;
    void dropFreed();
    void integrateBodies(float dt);
    // Brings every kept world shape up to the colliders' present state.
    void refreshShapes() const;
    void prepareQueries() const;
    Rigidbody* bodyOf(Entry& entry, Collider& collider);
    void findTouches();
    Collider* candidate(std::uint32_t index, Filter filter) const;

    std::vector<RaycastHit> castAll(const WorldShape& moving, const Vector3& direction, float maxDistance,
                                    Filter filter) const;
    bool castFirst(const WorldShape& moving, const Vector3& direction, float maxDistance, RaycastHit& hit,
                   Filter filter) const;
    std::vector<Collider*> overlapping(const WorldShape& query, Filter filter) const;

    // Queries are const to their callers but bring the kept shapes and the tree up to date.
    mutable std::vector<Entry> entries_;     // in creation order
    mutable std::vector<Aabb> bounds_;       // entries_' world bounds, by index
    mutable std::uint64_t shapesStamp_ = 0;  // the newest transform stamp at the last refresh
    mutable std::uint64_t shapeVersions_ = 0;
    mutable BoundsTree tree_;
    mutable bool treeStale_ = true;   // the entries changed: build again
    mutable bool treeMoved_ = false;  // bounds changed: refit
    mutable std::vector<std::uint32_t> picked_;
    mutable std::vector<Ranked> ranked_;
    mutable std::vector<Tested> tested_;

    std::uint64_t bodiesVersion_ = 1;
    std::vector<char> takesPart_;
    std::vector<char> sweptTakesPart_;  // as at the last sweep
    std::uint64_t sweptVersions_ = 0;   // shapeVersions_ at the last sweep
    mutable bool sweepStale_ = true;
    mutable PairFinder pairs_;
    mutable std::vector<Narrow> narrow_;  // by pair
    std::vector<Narrow> narrowNext_;
    std::vector<ContactTracker::Found> found_;
    std::vector<Ref<Rigidbody>> bodies_;  // in creation order
    ContactTracker contacts_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool simulateBodies_ = false;
};

}  // namespace ot
