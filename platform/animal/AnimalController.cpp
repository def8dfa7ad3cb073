/*
 * Moves an animal on the ground plane, either from a rider's input axes in update() or through
 * moveToward() calls by a leader, and lets it fall to groundLevel. Both ways take their pace from
 * currentSpeed(), so the speed table and the sprint act on either. lateUpdate() then compares
 * positions, which reports motion whoever caused it. The sprint, moving and reach events are
 * raised only when their flag changes.
 */
#include "platform/animal/AnimalController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/animal/BoolEvent.h"
#include "platform/input/VirtualInput.h"

namespace ot {

namespace {

// Below this a frame's displacement is standing still (float noise of re-seating).
constexpr float kMovingEpsilon = 1e-4f;

}  // namespace

void AnimalController::registerMethods(ClassInfo& cls) {
    cls.method("setSprint", &AnimalController::setSprint);
    cls.method("setEnable", &AnimalController::setEnable);
    cls.method("disableAfter", &AnimalController::disableAfter);
    cls.method("resetGravity", &AnimalController::resetGravity);
    cls.method("sprintAIForSomeTime", &AnimalController::sprintAIForSomeTime);
    cls.method("stopAISprint", &AnimalController::stopAISprint);
}

void AnimalController::awake() {
    input_ = &VirtualInput::of(engine());
    // Without this, the first lateUpdate() would measure from the default position and could
    // report a move that never happened.
    lastPosition_ = transform().position();
}

void AnimalController::onEnable() {
    BoolEvent* channel = sprintSwitch.get();
    if (!channel) return;
    Ref<AnimalController> self(this);
    // Remembers which event was subscribed to, so onDisable() removes the listener from that one
    // even if sprintSwitch has been reassigned since.
    heard_ = channel;
    sprintListener_ = channel->onRaised.addListener([self](const Value& value) {
        AnimalController* me = self.get();
        // A raise that carries anything but a bool is ignored.
        if (const bool* on = std::get_if<bool>(&value); me && on) me->setSprint(*on);
    });
}

void AnimalController::onDisable() {
    if (BoolEvent* channel = heard_.get()) channel->onRaised.removeListener(sprintListener_);
    heard_ = nullptr;
}

void AnimalController::setSprint(bool value) {
    if (sprint_ == value) return;
    sprint_ = value;
    onSprintChanged.invoke(value);
}

int AnimalController::speedIndex() const {
    if (speedSets.empty() || speedSets.front().speeds.empty()) {
        if (!reportedIndex_) Log::warning(*this, "has no speed set; it stands still");
        reportedIndex_ = true;
        return 0;
    }
    const SpeedSet& set = speedSets.front();
    // With six speeds the last index is 5, so a start index of 7 gives 5 and one of -1 gives 0.
    // The warning is logged once, as the speed may be asked for every frame.
    const int last = static_cast<int>(set.speeds.size()) - 1;
    if (set.StartVerticalIndex < 0 || set.StartVerticalIndex > last) {
        if (!reportedIndex_) {
            Log::warning(*this, fmt::format("speed index {} is outside its {} speeds; {} taken", set.StartVerticalIndex,
                                            set.speeds.size(), std::clamp(set.StartVerticalIndex, 0, last)));
        }
        reportedIndex_ = true;
    }
    return std::clamp(set.StartVerticalIndex, 0, last);
}

float AnimalController::currentSpeed() const {
    // Checked before the lookup, because speedIndex() returns 0 even for an empty table and that
    // element would not exist.
    if (speedSets.empty() || speedSets.front().speeds.empty()) return 0.0f;
    const float speed = speedSets.front().speeds[static_cast<std::size_t>(speedIndex())];
    // With the default table, index 2 gives 4 metres per second, or 8 while sprinting at a
    // multiplier of 2.
    return sprint_ ? speed * sprintMultiplier : speed;
}

void AnimalController::sprintAIForSomeTime() {
    setSprint(true);
    // The upper bound of range() is exclusive; the + 1 lets the longest sprint come up.
    const int seconds = engine().random().range(kAISprintMinSeconds, kAISprintMaxSeconds + 1);
    // The delayed call goes by name, so this string must match the one in registerMethods().
    invoke("stopAISprint", static_cast<float>(seconds));
}

void AnimalController::stopAISprint() { setSprint(false); }

void AnimalController::disableAfter(float seconds) { startRoutine(disableself(seconds)); }

Routine AnimalController::disableself(float time) {
    if (time > 0.0f) co_await gameSeconds(time);
    setEnabled(false);
}

void AnimalController::resetGravity() {
    verticalSpeed_ = 0.0f;
    const Vector3 at = transform().position();
    // Only lifts an animal from below the ground; one above it keeps its height and starts falling
    // afresh in the next update().
    if (at.y < groundLevel) transform().setPosition({at.x, groundLevel, at.z});
}

void AnimalController::setRider(Ref<GameObject> who) {
    rider_ = who;
    // update() does not call watchReach() while ridden, so the offer to mount has to be withdrawn
    // here.
    if (rider_) setInReach(false);
}

bool AnimalController::moveToward(const Vector3& point, float stopDistance) {
    const Vector3 at = transform().position();
    // Height is left out, so a target on a ledge neither tilts the animal nor adds to the
    // distance.
    Vector3 toward{point.x - at.x, 0.0f, point.z - at.z};
    const float distance = toward.magnitude();
    // The second test matters for a negative stopDistance: it prevents the division by zero below
    // when the animal stands on the point.
    if (distance <= stopDistance || distance <= 0.0f) return false;
    // Capped so that it never oversteps: 3.1 metres away with a stop at 3, a speed of 4 and a 0.1
    // second frame allow 0.4, but only the missing 0.1 is walked.
    const float step = std::min(currentSpeed() * engine().clock().deltaTime(), distance - stopDistance);
    // Written as a negation so that a NaN step is rejected along with zero. The animal does not
    // turn either when it cannot move.
    if (!(step > 0.0f)) return false;
    toward = toward * (1.0f / distance);
    transform().lookAt(at + toward);
    transform().translate(toward * step);
    return true;
}

void AnimalController::update() {
    const float dt = engine().clock().deltaTime();
    if (ridden()) {
        if (!input_) input_ = &VirtualInput::of(engine());
        ride(*input_, dt);
    } else if (mountReach > 0.0f) {
        watchReach();
    }
    fall(dt);
}

void AnimalController::ride(const VirtualInput& input, float dt) {
    const float ahead = input.getAxis(VirtualInput::kVertical);
    const float steer = input.getAxis(VirtualInput::kHorizontal);
    // Turns before moving, so this frame's step follows the new heading. Full steer at 90 degrees
    // per second turns 9 degrees in 0.1 seconds.
    if (steer != 0.0f) transform().rotate({0.0f, steer * turnSpeed * dt, 0.0f});
    if (ahead != 0.0f) transform().translate(transform().forward() * (ahead * currentSpeed() * dt));
}

void AnimalController::fall(float dt) {
    const Vector3 at = transform().position();
    // An upward speed is let through even on the ground; otherwise a value from setVerticalSpeed()
    // could never lift the animal off.
    if (at.y <= groundLevel && verticalSpeed_ <= 0.0f) {
        verticalSpeed_ = 0.0f;
        return;
    }
    // The speed changes before the height does: from rest at height 1 with gravity 15 and 0.1
    // second frames, the speed becomes -1.5 and the height 0.85, then -3 and 0.55.
    verticalSpeed_ -= gravity * dt;
    const float y = std::max(groundLevel, at.y + verticalSpeed_ * dt);
    transform().setPosition({at.x, y, at.z});
    if (y <= groundLevel) verticalSpeed_ = 0.0f;
}

// The player found once is kept while it stays in the world, so a free animal costs no search per
// frame; once it leaves (a rider swap), the next one is looked up.
void AnimalController::watchReach() {
    GameObject* who = candidate_.get();
    if (!who || !who->activeInHierarchy()) {
        candidate_ = engine().findWithTag(kRiderTag);
        who = candidate_.get();
    }
    // The distance includes height, and standing exactly at mountReach counts as near.
    const bool near = who && who->activeInHierarchy() &&
                      Vector3::distance(who->transform().position(), transform().position()) <= mountReach;
    setInReach(near);
}

void AnimalController::setInReach(bool value) {
    // watchReach() reports every frame, so this check is what limits the event to changes.
    if (inReach_ == value) return;
    inReach_ = value;
    onRiderInReach.invoke(value);
}

void AnimalController::lateUpdate() {
    const Vector3 at = transform().position();
    // Squared lengths are compared to avoid a square root. The last position is renewed each
    // frame, so drifts below the limit do not add up to a move.
    const bool moved = (at - lastPosition_).sqrMagnitude() > kMovingEpsilon * kMovingEpsilon;
    lastPosition_ = at;
    if (moved == moving_) return;
    moving_ = moved;
    onMovingChanged.invoke(moved);
}

void AnimalController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = ridden() ? "ridden by " + rider_->name() : std::string("no rider");
    if (moving_) line += ", moving";
    if (sprint_) line += ", sprinting";
    if (inReach_) line += ", rider in reach";
    lines.push_back(line);
}

}  // namespace ot
