/*
 * Keeps the registered colliders and bodies, moves the bodies, finds which colliders touch, and
 * answers ray, shape cast and overlap queries. A step integrates the bodies, refreshes the kept
 * world shapes, finds touching pairs and passes them to the contact tracker. Queries refresh the
 * shapes too, then narrow the candidates through a bounds tree before measuring exact shapes. Both
 * paths share entries_ and bounds_, which match index by index in creation order, and version
 * numbers tell which kept results still hold. Queries fill shared scratch lists, so one must
 * finish before the next begins.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapeDistance.h"

namespace ot {

namespace {

// Taken from ShapeCast instead of set here, so the padding of the bounds tests follows that
// constant if it changes.
constexpr double kTolerance = ShapeCast::kStartTolerance;

template <class T>
void insertByCreationOrder(std::vector<Ref<T>>& list, T& item) {
    const auto at =
        std::upper_bound(list.begin(), list.end(), item.creationOrder(),
                         [](std::uint64_t order, const Ref<T>& r) { return r && order < r->creationOrder(); });
    list.insert(at, Ref<T>(&item));
}

template <class T>
void eraseItem(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item; });
}

Vector3 velocityOf(const Rigidbody* body) { return body ? body->velocity : Vector3::zero(); }

// A box swept along a direction up to a distance, with what every bounds test of the sweep
// shares worked out once.
struct BoundsSweep {
    DVec3 centre;
    // Half the moving box's size plus the tolerance. Growing the target by this lets the moving
    // box be treated as a single point at `centre`.
    DVec3 grow;
    DVec3 direction;
    double leave;
    // False for an axis the direction hardly moves on, where dividing by the direction would blow
    // up.
    bool along[3];
};

BoundsSweep boundsSweep(const Aabb& moving, const DVec3& direction, double maxDistance) {
    BoundsSweep sweep{(moving.min + moving.max) * 0.5,
                      (moving.max - moving.min) * 0.5 + DVec3{kTolerance, kTolerance, kTolerance},
                      direction,
                      maxDistance + kTolerance,
                      {}};
    for (int k = 0; k < 3; ++k) sweep.along[k] = !(std::fabs(direction[k]) < 1e-12);
    return sweep;
}

// Whether the swept box can reach `target`, and from how far along at the earliest.
bool sweepMayReach(const BoundsSweep& sweep, const Aabb& target, double* entry = nullptr) {
    double enter = -kTolerance;
    double leave = sweep.leave;
    for (int k = 0; k < 3; ++k) {
        // The distances along this axis at which the centre enters and leaves the grown target.
        // With a half size of 0.5, a centre at 0 and a target from 3 to 4, they are 2.5 and 4.5,
        // before the tolerance.
        const double lo = target.min[k] - sweep.grow[k] - sweep.centre[k];
        const double hi = target.max[k] + sweep.grow[k] - sweep.centre[k];
        if (!sweep.along[k]) {
            // With no movement on this axis, the centre must already lie inside the grown target,
            // or it never will.
            if (lo > 0.0 || hi < 0.0) return false;
            continue;
        }
        double t0 = lo / sweep.direction[k];
        double t1 = hi / sweep.direction[k];
        if (t0 > t1) std::swap(t0, t1);
        // The box is reached only while the spans of all axes overlap, so the latest entry and the
        // earliest exit count. Once they cross, the sweep misses.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // Written only on success; after a miss the caller's value is unchanged.
    if (entry) *entry = enter;
    return true;
}

std::optional<DVec3> castDirection(const Vector3& direction) {
    const DVec3 d(direction);
    const double length = d.length();
    // Written as a negated comparison so that NaN is refused as well as a zero or tiny length. The
    // division below then yields a unit vector, which makes distances along it world distances.
    if (!(length > 1e-9) || !std::isfinite(length)) {
        Log::warning("Physics cast refused: its direction " + direction.toString() + " has no length");
        return std::nullopt;
    }
    return d / length;
}

bool validRadius(float radius, const char* query) {
    // Zero is allowed and NaN is refused, because a comparison with NaN is false.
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
    // The full mask accepts even layers outside 0 to 31. For other masks such a layer is turned
    // down before the shift, which would be undefined for it.
    if (layerMask == kAllLayers) return true;
    if (layer < 0 || layer > 31) return false;
    // With mask 5 (binary 101), layer 2 shifts to 1 and is in, while layer 1 shifts to 2, whose
    // lowest bit is 0, and is out.
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u;
}

// ---- registry ------------------------------------------------------------------------------

void Physics::addCollider(Collider& collider) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), collider.creationOrder(),
                                     [](std::uint64_t order, const Entry& e) {
                                         const Collider* c = e.collider.get();
                                         return c && order < c->creationOrder();
                                     });
    // Taken before the insert, which invalidates `at`. The same index then places the bounds, so
    // both lists stay matched.
    const auto index = at - entries_.begin();
    Entry entry;
    entry.collider = Ref<Collider>(&collider);
    entry.transform = &collider.transform();
    entry.order = collider.creationOrder();
    entries_.insert(at, std::move(entry));
    // Only a placeholder that keeps the indices in step; refreshShapes() writes the real bounds
    // when it first works out the shape.
    bounds_.insert(bounds_.begin() + index, Aabb{});
    entriesChanged();
}

// Indices moved: what is kept by index goes.
void Physics::entriesChanged() const {
    // Pairs and narrow results name colliders by index, so after an insert or erase they would
    // point at the wrong entries. The tree is marked for a full build for the same reason.
    pairs_.reset();
    narrow_.clear();
    sweepStale_ = true;
    treeStale_ = true;
}

void Physics::removeCollider(Collider& collider) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].collider.get() != &collider) continue;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        bounds_.erase(bounds_.begin() + static_cast<std::ptrdiff_t>(i));
        entriesChanged();
        break;
    }
    // Done even when no entry was found, so the tracker drops the collider in either case.
    contacts_.forget(collider);
}

void Physics::addBody(Rigidbody& body) {
    insertByCreationOrder(bodies_, body);
    // Makes the body lookups kept by bodyOf() out of date, since a new body may now be the one a
    // collider belongs to.
    ++bodiesVersion_;
}

void Physics::removeBody(Rigidbody& body) {
    eraseItem(bodies_, body);
    ++bodiesVersion_;
}

void Physics::dropFreed() {
    // Walks backwards so that an erase shifts only entries already visited.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].collider) continue;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        bounds_.erase(bounds_.begin() + static_cast<std::ptrdiff_t>(i));
        entriesChanged();
    }
    std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return r.empty(); });
}

// ---- kept shapes ---------------------------------------------------------------------------

void Physics::refreshShapes() const {
    // An unchanged newest stamp means no transform moved since the last refresh, so only the
    // shapes' own settings need a look.
    const std::uint64_t latest = Transform::latestPoseStamp();
    const bool anyMoved = latest != shapesStamp_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        const Collider* c = e.collider.get();
        if (!c) continue;
        // When nothing has moved, the entry's own stamp is reused, which saves a walk up the
        // hierarchy for each collider.
        const std::uint64_t stamp = anyMoved || !e.shapeKnown ? e.transform->poseStampInHierarchy() : e.poseStamp;
        const Collider::ShapeSettings settings = c->shapeSettings();
        // memcmp compares raw bytes, so padding inside ShapeSettings would count as a difference.
        // A false difference costs only a rebuilt shape.
        if (e.shapeKnown && stamp == e.poseStamp && std::memcmp(&settings, &e.settings, sizeof settings) == 0) continue;
        e.shape = c->worldShape();
        e.settings = settings;
        e.poseStamp = stamp;
        e.shapeKnown = true;
        // One counter serves all entries, so a version number is not given out twice.
        // findTouches() relies on that to recognise results measured from the same two shapes.
        e.shapeVersion = ++shapeVersions_;
        bounds_[i] = e.shape.bounds();
        treeMoved_ = true;
    }
    shapesStamp_ = latest;
}

void Physics::prepareQueries() const {
    refreshShapes();
    // A changed entry list needs a new tree. If shapes only moved, the existing tree is refitted,
    // and built anew when refit() reports false.
    if (treeStale_) {
        tree_.build(bounds_);
    } else if (treeMoved_ && !tree_.refit(bounds_)) {
        tree_.build(bounds_);
    }
    treeStale_ = treeMoved_ = false;
}

Rigidbody* Physics::bodyOf(Entry& entry, Collider& collider) {
    const std::uint64_t hierarchy = Transform::latestHierarchyStamp();
    // The kept answer holds only while neither the set of bodies nor any hierarchy has changed.
    // "No body" is kept as an answer too, through hasBody, so static colliders do not search again
    // each step.
    if (entry.bodyKnown && entry.bodiesVersion == bodiesVersion_ && entry.hierarchyStamp == hierarchy) {
        if (!entry.hasBody) return nullptr;
        Rigidbody* body = entry.body.get();
        // A body freed or marked for destruction since the lookup is not returned from here; the
        // search below runs again.
        if (body && !body->marked()) return body;
    }
    Rigidbody* body = collider.attachedRigidbody();
    if (entry.body.get() != body) entry.body = Ref<Rigidbody>(body);
    entry.hasBody = body != nullptr;
    entry.bodyKnown = true;
    entry.bodiesVersion = bodiesVersion_;
    entry.hierarchyStamp = hierarchy;
    return body;
}

// ---- the step ------------------------------------------------------------------------------

void Physics::step(Engine& engine) {
    const float dt = engine.clock().deltaTime();
    // A paused frame, with a delta of zero, skips the whole step, so contacts stay as they were.
    // The negated test also stops on NaN.
    if (!(dt > 0.0f)) return;
    dropFreed();
    // Bodies move before the shapes are refreshed, so touches are found at this step's positions
    // and not the last one's.
    integrateBodies(dt);
    refreshShapes();
    findTouches();
    contacts_.update(found_);
}

void Physics::integrateBodies(float dt) {
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* body = ref.get();
        if (!body) continue;
        // Taken before the checks below, so forces on a body that is then skipped are taken as
        // well and not applied.
        const std::span<const AppliedForce> forces = body->takePendingForces();
        if (!simulateBodies_ || body->isKinematic || !body->participates()) continue;
        // A mass of zero, below zero or NaN counts as 1, which keeps the divisions below defined.
        const float mass = body->mass > 0.0f ? body->mass : 1.0f;
        for (const AppliedForce& f : forces) {
            // Force and Acceleration act over the step and scale with dt; Impulse and
            // VelocityChange act at once. Force and Impulse are divided by mass. With mass 2 and
            // dt 0.02, a Force of 10 adds 0.1 to the velocity and an Impulse of 10 adds 5.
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
        // Uses the velocity just updated. From rest, with a gravity of 10 and dt 0.02, the first
        // step reaches speed 0.2 and moves 0.004.
        t.setPosition(t.position() + body->velocity * dt);
        const float spin = body->angularVelocity.magnitude();
        // Zero spin has no axis and would divide by zero below.
        if (spin > 0.0f) {
            // Angular velocity is in radians per second, and angleAxis() is given degrees: pi
            // radians per second for 0.5 seconds turns 90 degrees.
            const float degrees = spin * dt * 180.0f / 3.14159265358979f;
            t.setRotation(Quaternion::angleAxis(degrees, body->angularVelocity / spin) * t.rotation());
        }
    }
}

void Physics::findTouches() {
    // Cleared for each step. The step fields set below are fresh only for entries marked 1, and
    // the pair search is given these marks.
    takesPart_.assign(entries_.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        Collider* c = e.collider.get();
        if (!c || !c->participates()) continue;
        takesPart_[i] = 1;
        e.stepCollider = c;
        e.stepBody = bodyOf(e, *c);
        // Colliders under one body share it as their owner; without a body, the game object is the
        // owner. Pairs with equal owners are dropped below, so an object does not touch itself.
        e.owner = e.stepBody ? static_cast<const Object*>(e.stepBody) : &c->gameObject();
        e.stepTrigger = c->isTrigger;
        e.stepMoving = e.stepBody && !e.stepBody->isKinematic;
    }
    // Nothing moved, changed shape or started or stopped taking part: the last sweep's pairs hold.
    if (sweepStale_ || sweptVersions_ != shapeVersions_ || sweptTakesPart_ != takesPart_) {
        pairs_.overlapping(bounds_, takesPart_);
        sweptVersions_ = shapeVersions_;
        sweptTakesPart_ = takesPart_;
        sweepStale_ = false;
    }
    found_.clear();
    narrowNext_.clear();
    std::size_t kept = 0;
    // Pairs come sorted by index, which is creation order: the order the tracker wants.
    for (const auto& [i, j] : pairs_.last()) {
        const Entry& a = entries_[i];
        const Entry& b = entries_[j];
        if (a.owner == b.owner) continue;
        const bool trigger = a.stepTrigger || b.stepTrigger;
        // A solid pair needs at least one body that is not kinematic. Triggers report without one.
        if (!trigger && !a.stepMoving && !b.stepMoving) continue;

        while (kept < narrow_.size() && std::pair(narrow_[kept].first, narrow_[kept].second) < std::pair(i, j)) ++kept;
        // narrow_ and the pairs are both sorted by index, so `kept` only moves forward and one
        // pass matches them. An old result is reused only if both shape versions agree. For pair
        // (0, 2) against kept pairs (0, 1) and (0, 3), it stops at (0, 3) and measures afresh.
        Narrow* known = kept < narrow_.size() && narrow_[kept].first == i && narrow_[kept].second == j &&
                                narrow_[kept].firstVersion == a.shapeVersion &&
                                narrow_[kept].secondVersion == b.shapeVersion
                            ? &narrow_[kept]
                            : nullptr;
        // Stored even when the shapes do not touch, so a pair that stays close but apart is not
        // measured again each step.
        Narrow& n = narrowNext_.emplace_back();
        if (known) {
            n = *known;
        } else {
            n = {i, j, a.shapeVersion, b.shapeVersion, ShapeDistance::gap(a.shape, b.shape) <= 0.0, Vector3::zero()};
            if (n.touching) {
                // Halfway between the point of each shape closest to the other's centre.
                n.contactPoint =
                    ((a.shape.closestPoint(b.shape.centre()) + b.shape.closestPoint(a.shape.centre())) * 0.5)
                        .toVector3();
            }
        }
        if (!n.touching) continue;

        ContactTracker::Found& f = found_.emplace_back();
        f.first = a.stepCollider;
        f.second = b.stepCollider;
        // Creation orders and not indices, because indices shift when colliders come and go.
        f.key = {a.order, b.order};
        f.kind = trigger ? ContactTracker::Kind::Trigger : ContactTracker::Kind::Collision;
        f.firstBody = a.stepBody;
        f.secondBody = b.stepBody;
        if (!trigger) {
            f.contactPoint = n.contactPoint;
            // The second body's velocity as seen from the first; a collider without a body counts
            // as standing still.
            f.relativeVelocity = velocityOf(b.stepBody) - velocityOf(a.stepBody);
        }
    }
    // The swap keeps the capacity of both lists for the next step.
    std::swap(narrow_, narrowNext_);
}

// ---- queries -------------------------------------------------------------------------------

Collider* Physics::candidate(std::uint32_t index, Filter filter) const {
    Collider* c = entries_[index].collider.get();
    // Asked again for each query, as a collider may have stopped taking part since its entry was
    // refreshed.
    if (!c || !c->participates()) return nullptr;
    if (c->isTrigger && !filter.includeTriggers) return nullptr;
    if (!inLayerMask(c->gameObject().layer(), filter.layerMask)) return nullptr;
    return c;
}

std::vector<Collider*> Physics::overlapping(const WorldShape& query, Filter filter) const {
    prepareQueries();
    const Aabb bounds = query.bounds();
    picked_.clear();
    tree_.search([&](const Aabb& box) { return bounds.overlaps(box); },
                 [&](std::uint32_t index) { picked_.push_back(index); });
    // The tree's visiting order depends on its layout. Sorting by index returns results in
    // creation order.
    std::sort(picked_.begin(), picked_.end());
    std::vector<Collider*> out;
    for (std::uint32_t index : picked_) {
        Collider* c = candidate(index, filter);
        // Overlapping bounds are only a first test; the exact gap decides, and shapes that just
        // touch, at a gap of 0, count.
        if (c && ShapeDistance::gap(query, entries_[index].shape) <= 0.0) out.push_back(c);
    }
    return out;
}

std::vector<RaycastHit> Physics::castAll(const WorldShape& moving, const Vector3& direction, float maxDistance,
                                         Filter filter) const {
    std::vector<RaycastHit> hits;
    const std::optional<DVec3> dir = castDirection(direction);
    // A negative or NaN distance gives no hits; zero is allowed and tests the starting place.
    if (!dir || !(maxDistance >= 0.0f)) return hits;
    const double reach = std::min(maxDistance, kInfinity);
    prepareQueries();
    const BoundsSweep sweep = boundsSweep(moving.bounds(), *dir, reach);
    picked_.clear();
    tree_.search([&](const Aabb& box) { return sweepMayReach(sweep, box); },
                 [&](std::uint32_t index) { picked_.push_back(index); });
    std::sort(picked_.begin(), picked_.end());
    for (std::uint32_t index : picked_) {
        Collider* c = candidate(index, filter);
        if (!c) continue;
        const std::optional<ShapeCast::Hit> hit = ShapeCast::sweep(moving, *dir, reach, entries_[index].shape);
        if (!hit) continue;
        hits.push_back({c, hit->point.toVector3(), hit->normal.toVector3(), static_cast<float>(hit->distance)});
    }
    // Stable, so hits at the same distance stay in creation order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

bool Physics::castFirst(const WorldShape& moving, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        Filter filter) const {
    const std::optional<DVec3> dir = castDirection(direction);
    if (!dir || !(maxDistance >= 0.0f)) return false;
    const double reach = std::min(maxDistance, kInfinity);
    prepareQueries();
    const BoundsSweep sweep = boundsSweep(moving.bounds(), *dir, reach);
    ranked_.clear();
    // A leaf's own bounds are its collider's, so the entry its test just found is the one to rank by.
    double entry = 0.0;
    tree_.search([&](const Aabb& box) { return sweepMayReach(sweep, box, &entry); },
                 [&](std::uint32_t index) {
                     ranked_.push_back({entry, index});
                 });
    // Equal entries are ordered by index, which makes the walk independent of the tree's layout.
    std::sort(ranked_.begin(), ranked_.end(), [](const Ranked& l, const Ranked& r) {
        return l.entry < r.entry || (l.entry == r.entry && l.index < r.index);
    });
    // Nearest bounds first; once they start beyond the nearest hit, nothing further can be nearer.
    tested_.clear();
    double nearest = reach;
    for (const Ranked& r : ranked_) {
        // With a hit at 2, bounds first entered at 3.5 end the loop, and so would all after them.
        // The tolerance keeps bounds whose entry was padded outward in play.
        if (!tested_.empty() && r.entry > nearest + kTolerance) break;
        Collider* c = candidate(r.index, filter);
        if (!c) continue;
        const std::optional<ShapeCast::Hit> h = ShapeCast::sweep(moving, *dir, reach, entries_[r.index].shape);
        if (!h) continue;
        nearest = std::min(nearest, h->distance);
        tested_.push_back(
            {r.index, h->distance, {c, h->point.toVector3(), h->normal.toVector3(), static_cast<float>(h->distance)}});
    }
    if (tested_.empty()) return false;
    // The hit a walk in creation order keeps: each hit no farther than the ones before it counts,
    // and the nearest of those by reported distance wins, the earliest on a tie.
    std::sort(tested_.begin(), tested_.end(), [](const Tested& l, const Tested& r) { return l.index < r.index; });
    // The limit compares full doubles, but the winner is chosen by the float distance callers see.
    // Hits at 2.00000001 and then 2.0 both report 2.0, so the earlier collider is kept.
    double limit = reach;
    const RaycastHit* best = nullptr;
    for (const Tested& t : tested_) {
        if (t.distance > limit) continue;
        limit = t.distance;
        if (!best || t.hit.distance < best->distance) best = &t.hit;
    }
    // Written only on success; on a miss the caller's `hit` is left alone.
    hit = *best;
    return true;
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, bool includeTriggers) const {
    // A ray is a sphere of radius 0, so rays and shapes share one cast path and the same rules for
    // ties.
    return castFirst(WorldShape::point(DVec3(origin), 0.0), direction, maxDistance, hit, {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) const {
    return castAll(WorldShape::point(DVec3(origin), 0.0), direction, maxDistance, {layerMask, includeTriggers});
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         RaycastHit& hit, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "sphere cast")) return false;
    return castFirst(WorldShape::point(DVec3(origin), radius), direction, maxDistance, hit,
                     {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "sphere cast")) return {};
    return castAll(WorldShape::point(DVec3(origin), radius), direction, maxDistance, {layerMask, includeTriggers});
}

bool Physics::capsuleCast(const Vector3& point0, const Vector3& point1, float radius, const Vector3& direction,
                          float maxDistance, RaycastHit& hit, int layerMask, bool includeTriggers) const {
    if (!validRadius(radius, "capsule cast")) return false;
    // The capsule is the segment between the two points thickened by the radius, so its ends reach
    // one radius beyond them.
    return castFirst(WorldShape::segment(DVec3(point0), DVec3(point1), radius), direction, maxDistance, hit,
                     {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::capsuleCastAll(const Vector3& point0, const Vector3& point1, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                bool includeTriggers) const {
    if (!validRadius(radius, "capsule cast")) return {};
    return castAll(WorldShape::segment(DVec3(point0), DVec3(point1), radius), direction, maxDistance,
                   {layerMask, includeTriggers});
}

bool Physics::boxCast(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                      const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
                      bool includeTriggers) const {
    if (!validExtents(halfExtents, "box cast")) return false;
    // The box is given by half sizes: extents of 0.5 make a cube one unit wide, turned about its
    // centre by the orientation.
    return castFirst(WorldShape::box(DVec3(center), orientation, DVec3(halfExtents)), direction, maxDistance, hit,
                     {layerMask, includeTriggers});
}

std::vector<RaycastHit> Physics::boxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Quaternion& orientation, const Vector3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) const {
    if (!validExtents(halfExtents, "box cast")) return {};
    return castAll(WorldShape::box(DVec3(center), orientation, DVec3(halfExtents)), direction, maxDistance,
                   {layerMask, includeTriggers});
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool includeTriggers) const {
    if (!validRadius(radius, "sphere overlap")) return {};
    // No direction or distance is involved here, so only the radius can be refused.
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
