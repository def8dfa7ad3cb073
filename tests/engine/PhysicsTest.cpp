/*
 * Drives the engine a frame at a time and compares the physics notifications of that frame with an
 * exact string. Helpers place sphere colliders, attach ContactLog listeners and point each at the
 * fixture's shared trace; a test then moves, disables or destroys objects, and stepTrace() clears
 * the trace, runs one frame and joins what was heard. Because the text is compared whole, a wrong
 * order, a missing call and an extra call all fail. Other tests read the Collision data itself,
 * the world shape of a box under a parent, and the velocity and position of bodies once simulation
 * is switched on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Writes every physics notification it hears into the trace as "label:kind(other object)".
class ContactLog : public Component {
    OT_CLASS(ContactLog, Component)

public:
    // Not owned, and used without a null check: it must be set before the first notification,
    // which listen() does.
    Trace* trace = nullptr;
    std::string label;
    std::function<void(Collider&)> onEnter;  // runs inside the trigger enter callback
    Collision lastCollision;

    void onTriggerEnter(Collider& other) override {
        note("trigger-enter", other);
        // Noted first, so the trace shows the enter ahead of whatever the action causes, such as
        // the exit that follows a destroy.
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("trigger-stay", other); }
    void onTriggerExit(Collider& other) override { note("trigger-exit", other); }
    void onCollisionEnter(const Collision& c) override { noteCollision("collision-enter", c); }
    void onCollisionStay(const Collision& c) override { noteCollision("collision-stay", c); }
    void onCollisionExit(const Collision& c) override { noteCollision("collision-exit", c); }

private:
    void note(const std::string& kind, Collider& other) { trace->add(label + ":" + kind + "(" + other.name() + ")"); }
    void noteCollision(const std::string& kind, const Collision& c) {
        // Kept as a copy so that tests can read it after the step; a later enter, stay or exit
        // overwrites it.
        lastCollision = c;
        trace->add(label + ":" + kind + "(" + (c.gameObject ? c.gameObject->name() : "?") + ")");
    }
};

// Runs a given action in its per-frame step, after the frame's physics step.
class Actor : public Component {
    OT_CLASS(Actor, Component)

public:
    std::function<void()> onUpdate;

protected:
    void update() override {
        if (onUpdate) onUpdate();
    }
};

class PhysicsTest : public EngineFixture {
protected:
    // Adds no Rigidbody, so two plain balls stay silent when they overlap; a test that wants a
    // collision adds a body to one side.
    GameObject& ball(const std::string& name, const Vector3& at, float radius = 0.5f, bool trigger = false) {
        GameObject& obj = engine.createObject(name);
        obj.transform().setPosition(at);
        auto& c = obj.addComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return obj;
    }
    GameObject& zone(const std::string& name, const Vector3& at, float radius = 1.0f) {
        return ball(name, at, radius, true);
    }
    // An empty label falls back to the object's name. Tests that put several listeners on one
    // object pass labels, or the trace could not tell them apart.
    ContactLog& listen(GameObject& obj, const std::string& label = "") {
        auto& log = obj.addComponent<ContactLog>();
        log.trace = &trace;
        log.label = label.empty() ? obj.name() : label;
        return log;
    }
    // One frame, returning what it delivered.
    std::string stepTrace() {
        // Cleared first, so frames run earlier as setup don't show up in the result.
        trace.clear();
        frames(1);
        return trace.joined();
    }
    // Out of reach of the zones in the tests that use it, which all lie within a few units of the
    // origin.
    static constexpr Vector3 kFar{100, 0, 0};
};

TEST_F(PhysicsTest, TriggerEnterStayExitReachBothSides) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    GameObject& walker = ball("walker", kFar);
    listen(zoneObj);
    listen(walker);
    EXPECT_EQ(stepTrace(), "");

    // Radii 1.0 and 0.5 reach 1.5, so a distance of 1.2 overlaps. The first step reports enter
    // alone and the next one stay, the zone speaking first since its collider is older.
    walker.transform().setPosition({1.2f, 0, 0});
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker) walker:trigger-enter(zone)");
    EXPECT_EQ(stepTrace(), "zone:trigger-stay(walker) walker:trigger-stay(zone)");
    EXPECT_TRUE(engine.physics().touching(*zoneObj.getComponent<Collider>(), *walker.getComponent<Collider>()));

    walker.transform().setPosition(kFar);
    EXPECT_EQ(stepTrace(), "zone:trigger-exit(walker) walker:trigger-exit(zone)");
    EXPECT_EQ(stepTrace(), "");
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, TouchingSurfacesCountAsOverlap) {
    listen(zone("zone", {0, 0, 0}, 1.0f));
    // The distance of 1.5 equals the sum of the radii, 1.0 + 0.5, so the overlap check has to
    // include equality. All three values are exact in binary, so rounding can't tip the result.
    ball("walker", {1.5f, 0, 0}, 0.5f);
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker)");
}

TEST_F(PhysicsTest, DeliveryFollowsColliderCreationOrder) {
    // Created first though it arrives last, which tells creation order apart from arrival order.
    // The zones sit 2.5 apart, beyond their joint reach of 2.0; any closer than that reach, they
    // would add a trigger pair of their own.
    GameObject& late = ball("late", kFar);
    GameObject& zoneB = zone("zoneB", {0, 0, 0});
    GameObject& zoneA = zone("zoneA", {0, 2.5f, 0});
    for (GameObject* obj : {&late, &zoneB, &zoneA}) listen(*obj);
    frames(1);

    // The earlier collider of each pair speaks first; pairs go by their earlier collider.
    late.transform().setPosition({0, 1.4f, 0});
    // At y = 1.4 the ball is 1.4 from zoneB and 1.1 from zoneA, both inside the reach of 1.5.
    EXPECT_EQ(stepTrace(),
              "late:trigger-enter(zoneB) zoneB:trigger-enter(late) "
              "late:trigger-enter(zoneA) zoneA:trigger-enter(late)");
    // Exits go before enters, so leaving one zone for another reads in the order it happened.
    late.transform().setPosition({0, 3.5f, 0});
    // At y = 3.5 the ball is 3.5 from zoneB and 1.0 from zoneA, so one pair ends while the other
    // goes on.
    EXPECT_EQ(stepTrace(),
              "late:trigger-exit(zoneB) zoneB:trigger-exit(late) "
              "late:trigger-stay(zoneA) zoneA:trigger-stay(late)");
}

TEST_F(PhysicsTest, EveryEnabledComponentOfTheObjectHears) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    listen(zoneObj, "first");
    // Disabling the middle listener shows that it is skipped without cutting off the one after it.
    listen(zoneObj, "second").setEnabled(false);
    listen(zoneObj, "third");
    ball("walker", {0.5f, 0, 0});
    EXPECT_EQ(stepTrace(), "first:trigger-enter(walker) third:trigger-enter(walker)");
}

TEST_F(PhysicsTest, ObjectCreatedOrActivatedInsideEntersAtTheNextStep) {
    listen(zone("zone", {0, 0, 0}));
    frames(1);
    ball("born", {0.2f, 0, 0});
    // The two solid balls overlap as well, 0.4 apart with a reach of 1.0, but neither has a body,
    // so only the zone's pairs count.
    GameObject& sleeper = ball("sleeper", {-0.2f, 0, 0});
    sleeper.setActive(false);
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(born)");

    sleeper.setActive(true);
    EXPECT_EQ(stepTrace(), "zone:trigger-stay(born) zone:trigger-enter(sleeper)");
}

TEST_F(PhysicsTest, ColliderFirstActivatedInsideEnters) {
    // Created inactive: its collider only joins the world when its object first wakes.
    GameObject& parent = engine.createObject("parent");
    parent.setActive(false);
    GameObject& child = engine.createObject("child", &parent);
    child.addComponent<BoxCollider>();
    listen(zone("zone", {0, 0, 0}));
    // Must stay empty although box and zone share a centre: an inactive collider takes no part.
    EXPECT_EQ(stepTrace(), "");
    parent.setActive(true);
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(child)");
}

// How a pair stops taking part; the side that leaves hears nothing, the other hears its exit.
struct Departure {
    const char* name;
    // Called between frames, with the walker already touching the zone.
    std::function<void(Engine&, GameObject&)> leave;
    std::function<void(Engine&, GameObject&)> comeBack;  // empty: gone for good
};

void PrintTo(const Departure& d, std::ostream* os) { *os << d.name; }

class PhysicsDepartureTest : public PhysicsTest, public ::testing::WithParamInterface<Departure> {};

// The walker has a listener too, so its silence at the exit is really checked. The empty step that
// follows shows that the pair is dropped after one exit, and a comeback gives both sides a new
// enter, not a stay.
TEST_P(PhysicsDepartureTest, SurvivorHearsExitAndComebackEntersAgain) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    GameObject& walker = ball("walker", {0.5f, 0, 0});
    listen(zoneObj);
    listen(walker);
    frames(1);

    GetParam().leave(engine, walker);
    EXPECT_EQ(stepTrace(), "zone:trigger-exit(walker)");
    EXPECT_EQ(stepTrace(), "");
    // An empty std::function tests false, so the nullptr entries of the table end here; calling
    // one would throw std::bad_function_call.
    if (!GetParam().comeBack) return;
    GetParam().comeBack(engine, walker);
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker) walker:trigger-enter(zone)");
}

INSTANTIATE_TEST_SUITE_P(
    Departures, PhysicsDepartureTest,
    ::testing::Values(Departure{"Deactivated", [](Engine&, GameObject& o) { o.setActive(false); },
                                [](Engine&, GameObject& o) { o.setActive(true); }},
                      Departure{"ParentDeactivated",
                                [](Engine& e, GameObject& o) {
                                    // A new object sits at the origin, so taking it as parent
                                    // leaves the walker at 0.5, and only the deactivation can end
                                    // the pair.
                                    GameObject& parent = e.createObject("parent");
                                    o.transform().setParent(&parent.transform());
                                    parent.setActive(false);
                                },
                                [](Engine&, GameObject& o) { o.transform().parent()->gameObject().setActive(true); }},
                      Departure{"ColliderDisabled",
                                [](Engine&, GameObject& o) { o.getComponent<Collider>()->setEnabled(false); },
                                [](Engine&, GameObject& o) { o.getComponent<Collider>()->setEnabled(true); }},
                      Departure{"DestroyedBeforeTheStep", [](Engine& e, GameObject& o) { e.destroy(&o); }, nullptr},
                      Departure{"ColliderDestroyed",
                                [](Engine& e, GameObject& o) { e.destroy(o.getComponent<Collider>()); }, nullptr}),
    [](const ::testing::TestParamInfo<Departure>& info) { return info.param.name; });

TEST_F(PhysicsTest, DestroyedObjectsPartnerHearsExitAtTheEndOfItsFrame) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    GameObject& walker = ball("walker", {0.5f, 0, 0});
    listen(zoneObj);
    listen(walker);
    // The action below runs again on the following frame. By then the walker is gone and a
    // captured GameObject& would dangle, whereas the Ref has turned empty.
    Ref<GameObject> walkerRef(&walker);
    frames(1);

    // Destroyed after this frame's physics step: the exit comes with the removal, naming the
    // collider while it still exists.
    engine.createObject("destroyer").addComponent<Actor>().onUpdate = [&] { engine.destroy(walkerRef.get()); };
    EXPECT_EQ(stepTrace(), "zone:trigger-stay(walker) walker:trigger-stay(zone) zone:trigger-exit(walker)");
    EXPECT_FALSE(walkerRef);
    EXPECT_EQ(stepTrace(), "");
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, BothSidesDestroyedTogetherHearNothing) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    GameObject& walker = ball("walker", {0.5f, 0, 0});
    listen(zoneObj);
    listen(walker);
    frames(1);
    // Captures plain references, so it is good for a single frame: a second run would reach
    // objects that are already destroyed.
    engine.createObject("destroyer").addComponent<Actor>().onUpdate = [&] {
        engine.destroy(&zoneObj);
        engine.destroy(&walker);
    };
    // Both stays come from the physics step, before the removal. No exit follows because a side on
    // its way out is not told, yet the contact count shows that the pair itself is dropped.
    EXPECT_EQ(stepTrace(), "zone:trigger-stay(walker) walker:trigger-stay(zone)");
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, CallbackDestroyingTheOtherSideStopsItsDelivery) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    // The zone is older and speaks first, so the walker is marked for destruction before its own
    // enter is due: that call is skipped, and the zone gets the matching exit in the same frame.
    listen(zoneObj).onEnter = [&](Collider& other) { engine.destroy(&other.gameObject()); };
    listen(ball("walker", {0.5f, 0, 0}));
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker) zone:trigger-exit(walker)");
    EXPECT_EQ(engine.findActive("walker"), nullptr);
}

TEST_F(PhysicsTest, CallbackDestroyingAThirdColliderLeavesItsPairBalanced) {
    // With the walker's radius of 0.1 each zone reaches 1.1, enough for the 1.05 to the walker's
    // centre. The zones, 2.1 apart with a joint reach of 2.0, don't touch each other.
    GameObject& zoneA = zone("zoneA", {-1.05f, 0, 0});
    GameObject& zoneB = zone("zoneB", {1.05f, 0, 0});
    listen(zoneA).onEnter = [&](Collider&) { engine.destroy(&zoneB); };
    listen(zoneB);
    listen(ball("walker", {0, 0, 0}, 0.1f));
    // zoneB is marked before its turn: it hears nothing; the walker, which heard zoneB's enter,
    // hears its exit when zoneB goes.
    EXPECT_EQ(stepTrace(),
              "zoneA:trigger-enter(walker) walker:trigger-enter(zoneA) walker:trigger-enter(zoneB) "
              "walker:trigger-exit(zoneB)");
    EXPECT_EQ(stepTrace(), "zoneA:trigger-stay(walker) walker:trigger-stay(zoneA)");
}

TEST_F(PhysicsTest, CallbackMovingTheOtherSideOutExitsAtTheNextStep) {
    GameObject& zoneObj = zone("zone", {0, 0, 0});
    // Moving the walker during delivery doesn't take back the pair already found in this step: the
    // walker still hears its enter, and the separation shows at the next step.
    listen(zoneObj).onEnter = [&](Collider& other) { other.transform().setPosition(kFar); };
    listen(ball("walker", {0.5f, 0, 0}));
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker) walker:trigger-enter(zone)");
    EXPECT_EQ(stepTrace(), "zone:trigger-exit(walker) walker:trigger-exit(zone)");
}

TEST_F(PhysicsTest, PausedWorldSendsNothingUntilTimeRunsAgain) {
    listen(zone("zone", {0, 0, 0}));
    GameObject& walker = ball("walker", kFar);
    frames(1);
    engine.clock().setTimeScale(0.0f);
    // Moved while time stands still. The paused frames don't swallow the change, so the enter
    // arrives with the first running frame.
    walker.transform().setPosition({0, 0, 0});
    EXPECT_EQ(stepTrace(), "");
    EXPECT_EQ(stepTrace(), "");
    engine.clock().setTimeScale(1.0f);
    EXPECT_EQ(stepTrace(), "zone:trigger-enter(walker)");
}

// None means that no Rigidbody is added at all; the case names call such a side static.
enum class Body { None, Kinematic, Dynamic };

struct PairCase {
    const char* name;
    bool firstTrigger;
    Body firstBody;
    bool secondTrigger;
    Body secondBody;
    const char* heard;  // by both sides, as "kind" of the enter; empty for none
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PhysicsPairKindTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
protected:
    GameObject& side(const std::string& name, bool trigger, Body body, float x) {
        GameObject& obj = ball(name, {x, 0, 0}, 0.5f, trigger);
        // Assigns the result of the comparison: true for Kinematic, false for Dynamic.
        if (body != Body::None) obj.addComponent<Rigidbody>().isKinematic = body == Body::Kinematic;
        listen(obj);
        return obj;
    }
};

TEST_P(PhysicsPairKindTest, KindOfContactFollowsTriggersAndBodies) {
    const PairCase& c = GetParam();
    side("a", c.firstTrigger, c.firstBody, 0.0f);
    // At 0.8 apart with a reach of 1.0 the two overlap in each case, so an empty trace comes from
    // the kinds and not from the distance.
    side("b", c.secondTrigger, c.secondBody, 0.8f);
    const std::string kind = c.heard;
    EXPECT_EQ(stepTrace(), kind.empty() ? "" : "a:" + kind + "-enter(b) b:" + kind + "-enter(a)");
}

// The rule behind the table: one trigger is enough for a trigger contact and needs no body, while
// two solid colliders need at least one body that is not kinematic. The trigger flag decides
// first, so a trigger against a dynamic body gives no collision.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PhysicsPairKindTest,
    ::testing::Values(PairCase{"StaticOnStatic", false, Body::None, false, Body::None, ""},
                      PairCase{"StaticOnKinematic", false, Body::None, false, Body::Kinematic, ""},
                      PairCase{"KinematicOnKinematic", false, Body::Kinematic, false, Body::Kinematic, ""},
                      PairCase{"StaticOnDynamic", false, Body::None, false, Body::Dynamic, "collision"},
                      PairCase{"DynamicOnKinematic", false, Body::Dynamic, false, Body::Kinematic, "collision"},
                      PairCase{"DynamicOnDynamic", false, Body::Dynamic, false, Body::Dynamic, "collision"},
                      PairCase{"TriggerOnStatic", true, Body::None, false, Body::None, "trigger"},
                      PairCase{"StaticOnTrigger", false, Body::None, true, Body::None, "trigger"},
                      PairCase{"TriggerOnTrigger", true, Body::None, true, Body::None, "trigger"},
                      PairCase{"TriggerOnDynamic", true, Body::None, false, Body::Dynamic, "trigger"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, CollisionTellsEachSideAboutTheOther) {
    GameObject& mover = ball("mover", {0, 0, 0});
    auto& body = mover.addComponent<Rigidbody>();
    // Bodies are not simulated by default, so this velocity is reported in the collision but
    // doesn't move the ball, and the pair is still in touch at the next step.
    body.velocity = {2, 0, 0};
    GameObject& wall = ball("wall", {0.9f, 0, 0});
    ContactLog& moverLog = listen(mover);
    ContactLog& wallLog = listen(wall);

    EXPECT_EQ(stepTrace(), "mover:collision-enter(wall) wall:collision-enter(mover)");
    // Refers to the log's own field, which the next step overwrites, so these checks must come
    // before it.
    const Collision& toMover = moverLog.lastCollision;
    EXPECT_EQ(toMover.collider.get(), wall.getComponent<Collider>());
    EXPECT_EQ(toMover.gameObject.get(), &wall);
    EXPECT_FALSE(toMover.rigidbody);
    // The other side's velocity minus the listener's: 0 - 2 = -2 for the mover, 2 - 0 = 2 for the
    // wall.
    EXPECT_TRUE(Vector3::approximately(toMover.relativeVelocity, {-2, 0, 0}));
    // The middle of the overlap: the mover's surface ends at 0.5 and the wall's begins at 0.9 -
    // 0.5 = 0.4, which gives 0.45.
    EXPECT_TRUE(Vector3::approximately(toMover.contactPoint, {0.45f, 0, 0}));
    const Collision& toWall = wallLog.lastCollision;
    EXPECT_EQ(toWall.collider.get(), mover.getComponent<Collider>());
    EXPECT_EQ(toWall.rigidbody.get(), &body);
    EXPECT_TRUE(Vector3::approximately(toWall.relativeVelocity, {2, 0, 0}));

    EXPECT_EQ(stepTrace(), "mover:collision-stay(wall) wall:collision-stay(mover)");
    mover.transform().setPosition({-5, 0, 0});
    EXPECT_EQ(stepTrace(), "mover:collision-exit(wall) wall:collision-exit(mover)");
    // The exit reports the pair as last seen in touch.
    EXPECT_TRUE(Vector3::approximately(moverLog.lastCollision.contactPoint, {0.45f, 0, 0}));
}

// Pairs end and begin in one step over and over: each new pair tells only about its own partner,
// never about one an ended pair had.
TEST_F(PhysicsTest, PairsEndingAndBeginningTogetherEachNameTheirOwnPartner) {
    GameObject& mover = ball("mover", {0, 0, 0});
    auto& body = mover.addComponent<Rigidbody>();
    GameObject& carried = engine.createObject("carried");
    carried.addComponent<Rigidbody>();
    GameObject& rockA = ball("rockA", {0.9f, 0, 0});
    // No body of its own: once parented, its contacts must name the Rigidbody of carried while
    // gameObject stays rockB. The rocks are 10 apart, so one jump of the mover ends one contact
    // and starts the other in a single step, each time 0.9 from the rock with a reach of 1.0.
    GameObject& rockB = ball("rockB", {10.9f, 0, 0});
    rockB.transform().setParent(&carried.transform());
    zone("zone", {20, 0, 0});
    ContactLog& moverLog = listen(mover);
    ContactLog& rockALog = listen(rockA);
    ContactLog& rockBLog = listen(rockB);

    EXPECT_EQ(stepTrace(), "mover:collision-enter(rockA) rockA:collision-enter(mover)");
    mover.transform().setPosition({10, 0, 0});
    EXPECT_EQ(stepTrace(),
              "mover:collision-exit(rockA) rockA:collision-exit(mover) "
              "mover:collision-enter(rockB) rockB:collision-enter(mover)");
    EXPECT_EQ(moverLog.lastCollision.gameObject.get(), &rockB);
    EXPECT_EQ(moverLog.lastCollision.collider.get(), rockB.getComponent<Collider>());
    EXPECT_EQ(moverLog.lastCollision.rigidbody.get(), carried.getComponent<Rigidbody>());
    EXPECT_EQ(rockBLog.lastCollision.rigidbody.get(), &body);
    // rockA last heard an exit, which must still name the mover although a new pair began in the
    // same step.
    EXPECT_EQ(rockALog.lastCollision.gameObject.get(), &mover);

    // Here the pair that begins is of the other kind, so a collision ends and a trigger contact
    // starts together.
    mover.transform().setPosition({20, 0, 0});
    EXPECT_EQ(stepTrace(), "mover:collision-exit(rockB) rockB:collision-exit(mover) mover:trigger-enter(zone)");
    mover.transform().setPosition({0, 0, 0});
    EXPECT_EQ(stepTrace(), "mover:trigger-exit(zone) mover:collision-enter(rockA) rockA:collision-enter(mover)");
    EXPECT_EQ(moverLog.lastCollision.gameObject.get(), &rockA);
    // rockA has no body, so a Rigidbody here would be left over from the earlier pair with rockB.
    EXPECT_FALSE(moverLog.lastCollision.rigidbody);
    EXPECT_EQ(engine.physics().contactCount(), 1u);
}

TEST_F(PhysicsTest, SwitchingTriggerWhileTouchingExitsOneKindAndEntersTheOther) {
    GameObject& mover = ball("mover", {0, 0, 0});
    mover.addComponent<Rigidbody>();
    GameObject& pad = ball("pad", {0.5f, 0, 0}, 0.5f, true);
    listen(mover);
    frames(1);
    // Neither ball moves: the change of kind alone must end the trigger contact and open a
    // collision, which the mover's non-kinematic body allows.
    pad.getComponent<Collider>()->isTrigger = false;
    EXPECT_EQ(stepTrace(), "mover:trigger-exit(pad) mover:collision-enter(pad)");
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverTouchEachOther) {
    // Two shapes on one object, and a trigger child of a body with a solid root shape.
    GameObject& single = engine.createObject("single");
    // There is no Rigidbody here, so sharing one object is enough to rule the pair out; sensor
    // below is ruled out by the body on its parent.
    single.addComponent<SphereCollider>().isTrigger = true;
    single.addComponent<BoxCollider>();
    GameObject& rider = ball("rider", {10, 0, 0});
    rider.addComponent<Rigidbody>();
    GameObject& sensor = zone("sensor", {10, 0, 0});
    sensor.transform().setParent(&rider.transform());
    listen(single);
    listen(rider);
    EXPECT_EQ(stepTrace(), "");
    // Shows that such pairs are not kept at all, rather than kept and silent.
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

TEST_F(PhysicsTest, ChildColliderOfABodyAlsoNotifiesTheBodysObject) {
    GameObject& root = engine.createObject("root");
    root.addComponent<Rigidbody>().isKinematic = true;
    GameObject& hand = ball("hand", {0, 0, 0});
    hand.transform().setParent(&root.transform());
    listen(root, "root");
    listen(hand, "hand");
    listen(zone("zone", {0.5f, 0, 0}));
    // The hand hears first as the object with the collider, then root as the one with the body.
    // The zone is told once, and about the hand, whose collider it touched.
    EXPECT_EQ(stepTrace(), "hand:trigger-enter(zone) root:trigger-enter(zone) zone:trigger-enter(hand)");
}

TEST_F(PhysicsTest, WorldShapeFollowsParentMoveRotationAndScale) {
    // A thin plank turned upright by its parent and stretched: its top end reaches y = 3.
    GameObject& parent = engine.createObject("parent");
    parent.transform().setPosition({0, 1, 0});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 1, 1});
    GameObject& plank = engine.createObject("plank", &parent);
    // A length of 2 * 2 = 4, turned by 90 degrees and centred on y = 1, spans y = -1 to 3. Without
    // the scale it would end at y = 2, short of the zone at 2.9.
    plank.addComponent<BoxCollider>().size = {2, 0.2f, 0.2f};
    listen(plank);
    zone("high", {0, 2.9f, 0}, 0.05f);
    // Catches a lost rotation: lying flat, the plank would cover x = 0.5, while upright it reaches
    // only x = 0.1 and this zone starts at 0.45.
    zone("side", {0.5f, 1, 0}, 0.05f);
    EXPECT_EQ(stepTrace(), "plank:trigger-enter(high)");
}

TEST_F(PhysicsTest, ForcesAreRecordedAndLeaveTheBodyAloneByDefault) {
    GameObject& obj = engine.createObject("crate");
    auto& body = obj.addComponent<Rigidbody>();
    body.addForce({0, 0, -30000});
    body.addForce({1, 2, 3}, ForceMode::Impulse);
    // Three frames neither apply the forces nor empty the list; the entries stay until
    // clearAddedForces().
    frames(3);
    ASSERT_EQ(body.addedForces().size(), 2u);
    EXPECT_EQ(body.addedForces()[0].force, (Vector3{0, 0, -30000}));
    EXPECT_EQ(body.addedForces()[0].mode, ForceMode::Force);
    EXPECT_EQ(body.addedForces()[1].mode, ForceMode::Impulse);
    EXPECT_EQ(obj.transform().position(), Vector3::zero());
    EXPECT_EQ(body.velocity, Vector3::zero());
    body.clearAddedForces();
    EXPECT_TRUE(body.addedForces().empty());
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 expectedVelocity;  // after one frame of 0.5 s, mass 2, force (4, 0, 0)
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class PhysicsForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceTest, SimulatedBodyTakesForceByMode) {
    engine.physics().setSimulateBodies(true);
    GameObject& obj = engine.createObject("crate");
    auto& body = obj.addComponent<Rigidbody>();
    body.mass = 2.0f;
    // Gravity would otherwise add to the velocity and hide what the force did.
    body.useGravity = false;
    body.addForce({4, 0, 0}, GetParam().mode);
    frames(1, 0.5);
    // Over 0.5 s with mass 2, Force gives 4 / 2 * 0.5 = 1, Acceleration 4 * 0.5 = 2, Impulse 4 / 2
    // = 2, and VelocityChange the full 4.
    EXPECT_TRUE(Vector3::approximately(body.velocity, GetParam().expectedVelocity));
    // The new velocity already moves the body in the same step, so Force ends at 1 * 0.5 = 0.5;
    // moving by the old velocity would leave it at 0.
    EXPECT_TRUE(Vector3::approximately(obj.transform().position(), GetParam().expectedVelocity * 0.5f));
    // A force acts once.
    frames(1, 0.5);
    EXPECT_TRUE(Vector3::approximately(body.velocity, GetParam().expectedVelocity));
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForceTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, {1, 0, 0}},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, {2, 0, 0}},
                                           ForceCase{"Impulse", ForceMode::Impulse, {2, 0, 0}},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}}),
                         [](const ::testing::TestParamInfo<ForceCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, SimulationMovesOnlyNonKinematicBodies) {
    engine.physics().setSimulateBodies(true);
    engine.physics().setGravity({0, -10, 0});
    GameObject& falling = engine.createObject("falling");
    auto& fallingBody = falling.addComponent<Rigidbody>();
    fallingBody.angularVelocity = {0, 3.14159265f, 0};  // half a turn a second
    GameObject& held = engine.createObject("held");
    auto& heldBody = held.addComponent<Rigidbody>();
    heldBody.isKinematic = true;
    heldBody.velocity = {5, 0, 0};
    frames(1, 0.5);
    // Gravity gives -10 * 0.5 = -5, and that new velocity then moves the body by -5 * 0.5 = -2.5.
    EXPECT_TRUE(Vector3::approximately(fallingBody.velocity, {0, -5, 0}));
    EXPECT_TRUE(Vector3::approximately(falling.transform().position(), {0, -2.5f, 0}));
    // Angular velocity is in radians per second: pi * 0.5 s is a quarter turn, 90 degrees.
    EXPECT_NEAR(falling.transform().eulerAngles().y, 90.0f, 0.01f);
    // Its velocity of 5 would have carried it to x = 2.5; a kinematic body is moved neither by
    // that nor by gravity.
    EXPECT_EQ(held.transform().position(), Vector3::zero());
}

TEST_F(PhysicsTest, ForcesAddedWhileNotSimulatingAreNotAppliedLater) {
    GameObject& obj = engine.createObject("crate");
    auto& body = obj.addComponent<Rigidbody>();
    // With gravity off, any velocity at the end could only come from the recorded force.
    body.useGravity = false;
    body.addForce({1, 0, 0}, ForceMode::VelocityChange);
    // The force lapses in this unsimulated frame. The list keeps its entries across such frames,
    // so being listed must not be enough for a force to act later.
    frames(1);
    engine.physics().setSimulateBodies(true);
    frames(1);
    EXPECT_EQ(body.velocity, Vector3::zero());
}

}  // namespace
}  // namespace ot::test
