/*
 * Finds living, tagged characters within range and in clear sight, and keeps a lock on the nearest
 * one. A search filters a cached list of objects that have health, sorts the accepted ones by
 * distance and then announces each to listeners. The same test that admits a target is repeated
 * every frame on the locked one, so a lock ends as soon as its target would no longer be found.
 * Searching for the list and searching for a lock fill separate lists and do not disturb each
 * other.
 */
#include "platform/character/LockOn.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/input/VirtualInput.h"

namespace ot {

namespace {

// A sight ray that starts on a collider of the looker itself steps past it and goes on; a few
// steps cover a character's own body and what it holds.
constexpr int kSightSteps = 4;
// Serves both as the step past a struck collider and as the distance at which the ray counts as
// arrived.
constexpr float kPastHit = 1e-3f;

// Checked both ways round, so a looker placed on a part of a character does not find the character
// itself.
bool sameCharacter(const Transform& a, const Transform& b) { return a.isChildOf(b) || b.isChildOf(a); }

}  // namespace

void LockOn::registerMethods(ClassInfo& cls) {
    cls.method("findTargets", &LockOn::findTargets);
    cls.method("lockOn", &LockOn::lockOn);
    cls.method("releaseLock", &LockOn::releaseLock);
    cls.method("toggleLock", &LockOn::toggleLock);
}

// Null means either that no search has run or that the last one found nothing; callers cannot tell
// the two apart.
const LockOn::TargetList* LockOn::allTargetsForDog() const {
    if (!visiblesForDog || visiblesForDog->empty()) return nullptr;
    return &*visiblesForDog;
}

void LockOn::findTargets() {
    if (!visiblesForDog) visiblesForDog.emplace();
    searchTargets(*visiblesForDog);
}

bool LockOn::isAlive(const GameObject& candidate) {
    // An enemy's health is its AI's; a controller beside it (none so far) does not overrule it.
    if (const auto* brain = candidate.getComponent<EnemyMeleeAI>()) return brain->health() > 0.0f;
    if (const auto* body = candidate.getComponent<CharacterController>()) return body->currentHealth() > 0.0f;
    // Without either component there is no health to read, so a tagged prop is not a target.
    return false;
}

// An empty `tagsToFind` matches nothing, so no target is found until a tag is listed.
bool LockOn::tagWanted(const std::string& tag) const {
    return std::find(tagsToFind.begin(), tagsToFind.end(), tag) != tagsToFind.end();
}

bool LockOn::inSight(const GameObject& candidate) const {
    const Vector3 lift = Vector3::up() * sightHeight;
    Vector3 from = transform().position() + lift;
    const Vector3 to = candidate.transform().position() + lift;
    const Physics& physics = engine().physics();
    for (int step = 0; step < kSightSteps; ++step) {
        const Vector3 way = to - from;
        const float distance = way.magnitude();
        // Also keeps the division by `distance` below away from zero.
        if (distance <= kPastHit) return true;
        RaycastHit hit;
        if (!physics.raycast(from, way / distance, distance, hit, sightLayerMask, false)) return true;
        const Transform& struck = hit.collider->transform();
        // The ray ends at the candidate's position, so its own collider is usually struck first
        // and counts as seeing it.
        if (struck.isChildOf(candidate.transform())) return true;
        if (!struck.isChildOf(transform())) return false;
        // An own collider struck at 0.3 m moves the start to 0.301 m along the ray; any other
        // collider has already ended the search as blocked.
        from = from + way / distance * (hit.distance + kPastHit);
    }
    return false;
}

bool LockOn::isTarget(const GameObject& candidate) const {
    if (candidate.marked() || !candidate.activeInHierarchy()) return false;
    if (!tagWanted(candidate.tag())) return false;
    if (sameCharacter(candidate.transform(), transform())) return false;
    const float distanceSq = (candidate.transform().position() - transform().position()).sqrMagnitude();
    // Compared as squares to spare the root; a target exactly at the range still counts.
    if (distanceSq > range * range) return false;
    // The ray cast comes last because it costs the most and the cheaper tests rule out many
    // candidates.
    return isAlive(candidate) && inSight(candidate);
}

void LockOn::searchTargets(TargetList& out) {
    out.clear();
    found_.clear();
    // Also true for not-a-number. The lists are emptied before this, so a bad range leaves no old
    // targets behind.
    if (!(range >= 0.0f)) {
        if (!reportedRange_) Log::error(*this, "range on " + name() + " must be 0 or more; nothing is found");
        reportedRange_ = true;
        return;
    }
    const Vector3 here = transform().position();
    refreshHolders();
    for (const Ref<GameObject>& held : holders_) {
        GameObject* candidate = held.get();
        if (!candidate || !isTarget(*candidate)) continue;
        const float distanceSq = (candidate->transform().position() - here).sqrMagnitude();
        // Nearest first, ties in creation order; inserting in place keeps that without the buffer
        // a stable sort would allocate.
        const auto after = std::upper_bound(found_.begin(), found_.end(), distanceSq,
                                            [](float d, const Found& f) { return d < f.distanceSq; });
        // With 4 and 9 in the list, another 9 goes behind the first, because `upper_bound` looks
        // for the first larger distance.
        found_.insert(after, Found{distanceSq, candidate});
    }
    for (const Found& f : found_) out.emplace_back(f.object);
    // Listeners may change the world; the list above is already final and held by reference.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Walks by index and reads the size anew, so a listener that starts a search into this
        // same list breaks no iterator. Targets destroyed by an earlier listener are skipped.
        if (GameObject* accepted = out[i].get()) onTargetAccepted.invoke(Ref<GameObject>(accepted));
    }
}

void LockOn::refreshHolders() {
    const std::vector<Component*>& all = engine().componentsInOrder();
    const Component* newest = all.empty() ? nullptr : all.back();
    const std::uint64_t stamp = newest ? newest->creationOrder() : 0;
    // Adding a component changes the newest stamp and removing one changes the size, so removing
    // one and adding another is noticed too. With no newest component the list is rebuilt every
    // time.
    if (newest && all.size() == holdersSize_ && stamp == holdersStamp_) return;
    holdersSize_ = all.size();
    holdersStamp_ = stamp;
    holders_.clear();
    const ClassInfo& brainClass = EnemyMeleeAI::staticClassInfo();
    const ClassInfo& bodyClass = CharacterController::staticClassInfo();
    for (Component* c : all) {
        if (!c) continue;
        if (const ClassInfo& cls = c->classInfo(); !cls.isA(brainClass) && !cls.isA(bodyClass)) continue;
        GameObject* holder = &c->gameObject();
        // An object with both a brain and a controller is listed once, or it would be found twice.
        if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.emplace_back(holder);
    }
}

void LockOn::lockOn() {
    searchTargets(lockSearch_);
    // A search without a result also drops the lock held before.
    lockedTarget_ = lockSearch_.empty() ? Ref<GameObject>() : lockSearch_.front();
}

void LockOn::releaseLock() { lockedTarget_.reset(); }

void LockOn::toggleLock() {
    if (lockedOn()) {
        releaseLock();
    } else {
        lockOn();
    }
}

void LockOn::update() {
    if (!lockOnButton.empty()) {
        // Looked up on first use and kept, so without a button name no input is needed.
        if (!input_) input_ = VirtualInput::of(engine());
        if (input_->getButtonDown(lockOnButton)) toggleLock();
    }
    GameObject* target = lockedTarget_.get();
    if (!target) {
        lockedTarget_.reset();
        return;
    }
    // Runs after the button, so a lock taken in this frame is tested again before it is acted on.
    // Death, distance or a wall in between all release it.
    if (!isTarget(*target)) {
        releaseLock();
        return;
    }
    whileLocked(*target);
}

// Does nothing here; `update` calls it in each frame in which the target has passed the test.
void LockOn::whileLocked(GameObject&) {}

void LockOn::describeScreen(std::vector<std::string>& lines) const {
    const GameObject* target = lockedTarget_.get();
    if (!target) return;
    const float distance = Vector3::distance(target->transform().position(), transform().position());
    lines.push_back(fmt::format("locked on {} ({:.1f} m)", target->name(), distance));
}

}  // namespace ot
