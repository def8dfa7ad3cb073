#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/PairFinder.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapeDistance.h"

namespace ot {

struct Physics::Participant {
    Collider* collider;
    WorldShape shape;
    Aabb bounds;
    Rigidbody* body;
    const Object* owner;  // pairs with one owner never touch
};

namespace {

constexpr double kTolerance = ShapeCast::kStartTolerance;

template <class T>
void insertByCreationOrder(std::vector<Ref<T>>& list, T& item) {
    const auto at = std::upper_bound(list.begin(), list.end(), item.creationOrder(), [](std::uint64_t order, const Ref<T>& r) {
        return r && order < r->creationOrder();
    });
    list.insert(at, Ref<T>(&item));
}

template <class T>
void eraseItem(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item; });
}

Vector3 velocityOf(const Rigidbody* body) { return body ? body->velocity : Vector3::zero(); }

// Whether a box swept from `moving` along `direction` can reach `target` within `maxDistance`.
bool sweepMayReach(const Aabb& moving, const DVec3& direction, double maxDistance, const Aabb& target) {
    const DVec3 centre = (moving.min + moving.max) * 0.5;
    const DVec3 grow = (moving.max - moving.min) * 0.5 + DVec3{kTolerance, kTolerance, kTolerance};
    double enter = -kTolerance;
    double leave = maxDistance + kTolerance;
    for (int k = 0; k < 3; ++k) {
        const double lo = target.min[k] - grow[k] - centre[k];
        const double hi = target.max[k] + grow[k] - centre[k];
        if (std::fabs(direction[k]) < 1e-12) {
            if (lo > 0.0 || hi < 0.0) return false;
            continue;
        }
        double t0 = lo / direction[k];
        double t1 = hi / direction[k];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

std::optional<DVec3> castDirection(const Vector3& direction) {
    const DVec3 d(direction);
    const double length = d.length();
    if (!(length > 1e-9) || !std::isfinite(length)) {
        Log::warning("Physics cast refused: its direction " + direction.toString() + " has no length");
        return std::nullopt;
    }
    return d / length;
}

bool validRadius(float radius, const char* query) {
    if (radius >= 0.0f) return true;
    Log::warning(std::string("Physics ") + query + " refused: negative radius " + std::to_string(radius));
    return false;
}

bool validExtents(const Vector3& halfExtents, const char* query) {
    if (halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f) return true;
    Log::warning(std::string("Physics ") + query + " refused: negative half extents " + halfExtents.toString());
    return false;
}

}  // namespace

bool Physics::inLayerMask(int layer, int layerMask) {
    if (layerMask == kAllLayers) return true;
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u;
}

// ---- registry ------------------------------------------------------------------------------

void Physics::addCollider(Collider& collider) { insertByCreationOrder(colliders_, collider); }

void Physics::removeCollider(Collider& collider) {
    eraseItem(colliders_, collider);
    contacts_.forget(collider);
}

void Physics::addBody(Rigidbody& body) { insertByCreationOrder(bodies_, body); }

void Physics::removeBody(Rigidbody& body) { eraseItem(bodies_, body); }

// ---- the step ------------------------------------------------------------------------------

void Physics::step(Engine& engine) {
    const float dt = engine.clock().deltaTime();
    if (!(dt > 0.0f)) return;
    std::erase_if(colliders_, [](const Ref<Collider>& r) { return r.empty(); });
    std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return r.empty(); });
    integrateBodies(dt);
    contacts_.update(findTouches());
}

void Physics::integrateBodies(float dt) {
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* body = ref.get();
        if (!body) continue;
        const std::vector<AppliedForce> forces = body->takePendingForces();
        if (!simulateBodies_ || body->isKinematic || !body->participates()) continue;
        const float mass = body->mass > 0.0f ? body->mass : 1.0f;
        for (const AppliedForce& f : forces) {
            switch (f.mode) {
                case ForceMode::Force:
                    body->velocity += f.force * (dt / mass);
                    break;
                case ForceMode::Acceleration:
                    body->velocity += f.force * dt;
                    break;
                case ForceMode::Impulse:
                    body->velocity += f.force / mass;
                    break;
                case ForceMode::VelocityChange:
                    body->velocity += f.force;
                    break;
            }
        }
        if (body->useGravity) body->velocity += gravity_ * dt;
        Transform& t = body->transform();
        t.setPosition(t.position() + body->velocity * dt);
        const float spin = body->angularVelocity.magnitude();
        if (spin > 0.0f) {
            const float degrees = spin * dt * 180.0f / 3.14159265358979f;
            t.setRotation(Quaternion::angleAxis(degrees, body->angularVelocity / spin) * t.rotation());
        }
    }
}

std::vector<Physics::Participant> Physics::participants() const {
    std::vector<Participant> out;
    out.reserve(colliders_.size());
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (!c || !c->participates()) continue;
        WorldShape shape = c->worldShape();
        Rigidbody* body = c->attachedRigidbody();
        const Object* owner = body ? static_cast<const Object*>(body) : &c->gameObject();
        out.push_back({c, shape, shape.bounds(), body, owner});
    }
    return out;
}

std::vector<ContactTracker::Touch> Physics::findTouches() const {
    const std::vector<Participant> list = participants();
    std::vector<Aabb> boxes;
    boxes.reserve(list.size());
    for (const Participant& p : list) boxes.push_back(p.bounds);

    std::vector<ContactTracker::Touch> touches;
    for (const auto& [i, j] : PairFinder::overlapping(boxes)) {
        const Participant& a = list[i];
        const Participant& b = list[j];
        if (a.owner == b.owner) continue;
        const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
        const bool moving = (a.body && !a.body->isKinematic) || (b.body && !b.body->isKinematic);
        if (!trigger && !moving) continue;
        if (ShapeDistance::gap(a.shape, b.shape) > 0.0) continue;

        ContactTracker::Touch t;
        t.first = a.collider;
        t.second = b.collider;
        t.kind = trigger ? ContactTracker::Kind::Trigger : ContactTracker::Kind::Collision;
        t.firstBody = a.body;
        t.secondBody = b.body;
        if (!trigger) {
            const Vector3 contact =
                ((a.shape.closestPoint(b.shape.centre()) + b.shape.closestPoint(a.shape.centre())) * 0.5).toVector3();
            const Vector3 aToB = velocityOf(b.body) - velocityOf(a.body);
            t.toFirst = {b.collider, &b.collider->gameObject(), b.body, aToB, contact};
            t.toSecond = {a.collider, &a.collider->gameObject(), a.body, -aToB, contact};
        }
        touches.push_back(std::move(t));
    }
    return touches;
}

// ---- queries -------------------------------------------------------------------------------

std::vector<Collider*> Physics::candidates(Filter filter) const {
    std::vector<Collider*> out;
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (!c || !c->participates()) continue;
        if (c->isTrigger && !filter.includeTriggers) continue;
        if (!inLayerMask(c->gameObject().layer(), filter.layerMask)) continue;
        out.push_back(c);
    }
    return out;
}

std::vector<Collider*> Physics::overlapping(const WorldShape& query, Filter filter) const {
    const Aabb bounds = query.bounds();
    std::vector<Collider*> out;
    for (Collider* c : candidates(filter)) {
        const WorldShape shape = c->worldShape();
        if (bounds.overlaps(shape.bounds()) && ShapeDistance::gap(query, shape) <= 0.0) out.push_back(c);
    }
    return out;
}

std::vector<RaycastHit> Physics::castAll(const WorldShape& moving, const Vector3& direction, float maxDistance,
                                         Filter filter, bool firstOnly) const {
    std::vector<RaycastHit> hits;
    const std::optional<DVec3> dir = castDirection(direction);
    if (!dir || !(maxDistance >= 0.0f)) return hits;
    double reach = std::min(maxDistance, kInfinity);
    const Aabb movingBounds = moving.bounds();
    for (Collider* c : candidates(filter)) {
        const WorldShape shape = c->worldShape();
        if (!sweepMayReach(movingBounds, *dir, reach, shape.bounds())) continue;
        const std::optional<ShapeCast::Hit> hit = ShapeCast::sweep(moving, *dir, reach, shape);
        if (!hit) continue;
        hits.push_back({c, hit->point.toVector3(), hit->normal.toVector3(), static_cast<float>(hit->distance)});
        if (firstOnly) reach = hit->distance;
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

bool Physics::castFirst(const WorldShape& moving, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        Filter filter) const {
    const std::vector<RaycastHit> hits = castAll(moving, direction, maxDistance, filter, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, bool includeTriggers) const {
    return castFirst(WorldShape::point(DVec3(origin), 0.0), direction, maxDistance, hit, {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) const {
    return castAll(WorldShape::point(DVec3(origin), 0.0), direction, maxDistance, {layerMask, includeTriggers}, false);
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         RaycastHit& hit, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "sphere cast")) return false;
    return castFirst(WorldShape::point(DVec3(origin), radius), direction, maxDistance, hit, {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "sphere cast")) return {};
    return castAll(WorldShape::point(DVec3(origin), radius), direction, maxDistance, {layerMask, includeTriggers}, false);
}

bool Physics::capsuleCast(const Vector3& point0, const Vector3& point1, float radius, const Vector3& direction,
                          float maxDistance, RaycastHit& hit, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "capsule cast")) return false;
    return castFirst(WorldShape::segment(DVec3(point0), DVec3(point1), radius), direction, maxDistance, hit,
                     {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::capsuleCastAll(const Vector3& point0, const Vector3& point1, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                bool includeTriggers) const {
    if (!validRadius(radius, "capsule cast")) return {};
    return castAll(WorldShape::segment(DVec3(point0), DVec3(point1), radius), direction, maxDistance,
                   {layerMask, includeTriggers}, false);
}

bool Physics::boxCast(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                      const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
                      bool includeTriggers) const {
    if (!validExtents(halfExtents, "box cast")) return false;
    return castFirst(WorldShape::box(DVec3(center), orientation, DVec3(halfExtents)), direction, maxDistance, hit,
                     {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::boxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Quaternion& orientation, const Vector3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) const {
    if (!validExtents(halfExtents, "box cast")) return {};
    return castAll(WorldShape::box(DVec3(center), orientation, DVec3(halfExtents)), direction, maxDistance,
                   {layerMask, includeTriggers}, false);
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool includeTriggers) const {
    if (!validRadius(radius, "sphere overlap")) return {};
    return overlapping(WorldShape::point(DVec3(center), radius), {layerMask, includeTriggers});
}

std::vector<Collider*> Physics::overlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, bool includeTriggers) const {
    if (!validExtents(halfExtents, "box overlap")) return {};
    return overlapping(WorldShape::box(DVec3(center), orientation, DVec3(halfExtents)), {layerMask, includeTriggers});
}

std::vector<Collider*> Physics::overlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "capsule overlap")) return {};
    return overlapping(WorldShape::segment(DVec3(point0), DVec3(point1), radius), {layerMask, includeTriggers});
}

}  // namespace ot
