/*
 * Checks colliders' world shapes, casts and overlap queries against answers worked out by hand.
 * Shape and cast cases sit in tables: each entry builds a small scene in a fresh engine, runs its
 * query and lists the expected result. The remaining tests build scenes directly to cover layer
 * masks, triggers, result order, objects that take no part, and refused input. Most expected
 * numbers lie just inside or just outside a limit, so changing a helper's default size shifts many
 * of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The helpers are public because the scene functions in the cast tables are free lambdas that call
// them on the fixture from outside the class.
class PhysicsQueryTest : public EngineFixture {
public:
    Physics& physics() { return engine.physics(); }

    // The default is a cube of side 2, reaching 1 from its centre. Placed at z 5 it has its near
    // face at z 4, which the cast tables build on.
    BoxCollider& box(const std::string& name, const Vector3& at, const Vector3& size = Vector3::one() * 2.0f,
                     const Vector3& euler = Vector3::zero()) {
        GameObject& obj = engine.createObject(name);
        obj.transform().setPosition(at);
        obj.transform().setEulerAngles(euler);
        auto& c = obj.addComponent<BoxCollider>();
        c.size = size;
        return c;
    }
    SphereCollider& sphere(const std::string& name, const Vector3& at, float radius = 1.0f) {
        GameObject& obj = engine.createObject(name);
        obj.transform().setPosition(at);
        auto& c = obj.addComponent<SphereCollider>();
        c.radius = radius;
        return c;
    }
    // The height is measured over both round ends: radius 0.5 and height 4 put the tips 2 from the
    // centre and leave a straight part from -1.5 to 1.5.
    CapsuleCollider& capsule(const std::string& name, const Vector3& at, float radius, float height) {
        GameObject& obj = engine.createObject(name);
        obj.transform().setPosition(at);
        auto& c = obj.addComponent<CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        return c;
    }
    // Separates names with single spaces and adds none at the end, so an empty result gives an
    // empty string.
    static std::string names(const std::vector<Collider*>& found) {
        std::string out;
        for (Collider* c : found) out += (out.empty() ? "" : " ") + c->name();
        return out;
    }
    static std::string names(const std::vector<RaycastHit>& hits) {
        std::string out;
        for (const RaycastHit& h : hits) out += (out.empty() ? "" : " ") + h.collider->name();
        return out;
    }
};

// The tolerance leaves room for expected values written with four decimals, such as 4.0858.
void expectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_TRUE(Vector3::approximately(actual, expected, 2e-3f))
        << what << " " << actual.toString() << " expected " << expected.toString();
}

// ---- the shapes colliders make -----------------------------------------------------------

struct ShapeCase {
    const char* name;
    std::function<Collider&(Engine&)> make;
    // Points a tiny probe must find covered; those in the next list must come up empty. Both are
    // chosen close to the surface, but farther from it than the probe's radius of 0.01.
    std::vector<Vector3> inside;
    std::vector<Vector3> outside;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it has to stay in the
// namespace of the type. Without it the case would show up as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ColliderShapeTest : public PhysicsQueryTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, ShapeCoversExactlyItsPoints) {
    GetParam().make(engine);
    // The scene holds one collider, so exactly one result is expected for a covered point.
    for (const Vector3& p : GetParam().inside) EXPECT_EQ(physics().overlapSphere(p, 0.01f).size(), 1u) << p.toString();
    for (const Vector3& p : GetParam().outside) EXPECT_TRUE(physics().overlapSphere(p, 0.01f).empty()) << p.toString();
}

// Returns the object without a collider; each case adds its own, which then takes on this scale
// and turn.
GameObject& scaled(Engine& e, const Vector3& scale, const Vector3& euler = Vector3::zero()) {
    GameObject& obj = e.createObject("shape");
    obj.transform().setLocalScale(scale);
    obj.transform().setEulerAngles(euler);
    return obj;
}

// The last argument turns the case name into part of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(ShapeCase{"SphereTakesLargestScale",
                                [](Engine& e) -> Collider& {
                                    // The default radius 0.5 is multiplied by the largest scale,
                                    // 3, in every direction. The surface at 1.5 lies between the
                                    // probes at 1.45 and 1.6, also along x and z where the scale
                                    // is 1.
                                    return scaled(e, {1, 3, 1}).addComponent<SphereCollider>();
                                },
                                {{1.45f, 0, 0}, {0, -1.45f, 0}},
                                {{1.6f, 0, 0}, {0, 0, 1.6f}}},
                      ShapeCase{"SphereCentreIsScaledAndTurned",
                                [](Engine& e) -> Collider& {
                                    auto& c = scaled(e, {2, 2, 2}, {0, 90, 0}).addComponent<SphereCollider>();
                                    c.center = {1, 0, 0};  // local +x turns to world -z, at twice the distance
                                    // Doubled by the scale to 0.5, so the ball covers z from -2.5
                                    // to -1.5. The point (2, 0, 0) would be covered if the turn
                                    // were left out.
                                    c.radius = 0.25f;
                                    return c;
                                },
                                {{0, 0, -2.4f}},
                                {{2, 0, 0}, {0, 0, 0}}},
                      ShapeCase{"BoxScalesEachSide",
                                [](Engine& e) -> Collider& {
                                    // A default side of 1 gives half sides of 1, 0.5 and 0.5 here.
                                    return scaled(e, {2, 1, 1}).addComponent<BoxCollider>();
                                },
                                {{0.98f, 0.48f, 0.48f}, {-0.98f, 0, 0}},
                                {{1.05f, 0, 0}, {0, 0.55f, 0}}},
                      ShapeCase{"BoxTurnsWithItsObject",
                                [](Engine& e) -> Collider& {
                                    auto& c = scaled(e, {1, 1, 1}, {0, 45, 0}).addComponent<BoxCollider>();
                                    // Turned by 45 degrees, a corner points along +x at 1.414, so
                                    // 1.4 is covered and 1.5 is not. The point (0.8, 0, 0.8) is
                                    // 1.131 from the centre along a face normal, beyond the face
                                    // at 1, though an unturned box would cover it.
                                    c.size = {2, 2, 2};
                                    return c;
                                },
                                {{1.4f, 0, 0}, {0, 0, -1.4f}},
                                {{0.8f, 0, 0.8f}, {1.5f, 0, 0}}},
                      ShapeCase{"CapsuleAlongY",
                                [](Engine& e) -> Collider& {
                                    // The y scale stretches the height from 2 to 4 but leaves the
                                    // radius at 0.5. The straight part ends at y 1.5, so (0.45,
                                    // 1.9) misses the round end: it is about 0.6 from that end's
                                    // centre.
                                    return scaled(e, {1, 2, 1}).addComponent<CapsuleCollider>();
                                },
                                {{0, 1.97f, 0}, {0.48f, 1.4f, 0}, {0.48f, -1.4f, 0}},
                                {{0, 2.05f, 0}, {0.45f, 1.9f, 0}, {0.55f, 0, 0}}},
                      ShapeCase{"CapsuleAlongXWithCentre",
                                [](Engine& e) -> Collider& {
                                    auto& c = scaled(e, {1, 1, 1}).addComponent<CapsuleCollider>();
                                    c.direction = CapsuleCollider::Direction::X;
                                    c.center = {0, 1, 0};
                                    // Reaches 1.5 to either side along x at height y 1. The origin
                                    // is a full unit below the axis and so outside the radius of
                                    // 0.5.
                                    c.height = 3.0f;
                                    return c;
                                },
                                {{1.47f, 1, 0}, {-1.47f, 1, 0}, {0, 1.48f, 0}},
                                {{1.55f, 1, 0}, {0, 0, 0}}},
                      ShapeCase{"ShortCapsuleIsABall",
                                [](Engine& e) -> Collider& {
                                    auto& c = scaled(e, {1, 1, 1}).addComponent<CapsuleCollider>();
                                    // Less than twice the radius, so no straight part is left. The
                                    // shape must stay a ball of radius 0.5 and not shrink to the
                                    // height asked for.
                                    c.height = 0.5f;
                                    return c;
                                },
                                {{0, 0.48f, 0}, {0.48f, 0, 0}},
                                {{0, 0.55f, 0}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// ---- casts -------------------------------------------------------------------------------

constexpr Vector3 kAnywhere{1e9f, 1e9f, 1e9f};

// The expected distance, point and normal are read just for cases that hit; misses fill them with
// zeros.
struct CastCase {
    const char* name;
    std::function<void(PhysicsQueryTest&)> scene;
    // Wraps whichever query the case is about, so one test body serves rays and swept spheres,
    // capsules and boxes.
    std::function<bool(Physics&, RaycastHit&)> cast;
    bool hits;
    float distance;
    Vector3 point;  // kAnywhere where the contact is a line or a patch
    Vector3 normal;
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class PhysicsCastTest : public PhysicsQueryTest, public ::testing::WithParamInterface<CastCase> {
public:
    // Hands the fixture to the scene as its base type, so the scenes do not depend on this class.
    void place(const std::function<void(PhysicsQueryTest&)>& scene) { scene(*this); }
};

TEST_P(PhysicsCastTest, FirstContactAlongTheCast) {
    const CastCase& c = GetParam();
    place(c.scene);
    RaycastHit hit;
    // Stops here on a mismatch, since the hit's fields mean nothing when the cast did not do what
    // was expected.
    ASSERT_EQ(c.cast(physics(), hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    if (c.point != kAnywhere) expectNear(hit.point, c.point, "point");
    // Holds for every hit, including those whose exact point is left open: a point on the target
    // is its own closest point.
    expectNear(hit.collider->closestPoint(hit.point), hit.point, "point on the target");
    expectNear(hit.normal, c.normal, "normal");
    // Must stop the test when null, because the next line follows the pointer.
    ASSERT_NE(hit.gameObject(), nullptr);
    EXPECT_EQ(hit.gameObject()->name(), "target");
}

const Vector3 kForward{0, 0, 1};
// Sine and cosine of 45 degrees, the parts of a turned box's face normal.
const float kS = 0.70710678f;

auto boxAhead = [](PhysicsQueryTest& t) { t.box("target", {0, 0, 5}); };
auto turnedBoxAhead = [](PhysicsQueryTest& t) { t.box("target", {0, 0, 5}, Vector3::one() * 2.0f, {0, 45, 0}); };
auto ballAhead = [](PhysicsQueryTest& t) { t.sphere("target", {0, 0, 5}); };
// Straight from y -1.5 to 1.5, with its tips at y -2 and 2.
auto pillarAhead = [](PhysicsQueryTest& t) { t.capsule("target", {0, 0, 5}, 0.5f, 4.0f); };

auto ray(Vector3 origin, Vector3 direction, float maxDistance = Physics::kInfinity) {
    // Captures by copy, because the returned function is run long after the arguments are gone.
    return [=](Physics& p, RaycastHit& h) { return p.raycast(origin, direction, maxDistance, h); };
}

INSTANTIATE_TEST_SUITE_P(
    Rays, PhysicsCastTest,
    ::testing::Values(
        CastCase{"BoxFace", boxAhead, ray({0, 0, 0}, kForward), true, 4, {0, 0, 4}, {0, 0, -1}},
        CastCase{"DirectionIsNormalised", boxAhead, ray({0, 0.5f, 0}, {0, 0, 7}), true, 4, {0, 0.5f, 4}, {0, 0, -1}},
        CastCase{"TurnedBoxFace",
                 turnedBoxAhead,
                 ray({0.5f, 0, 0}, kForward),
                 true,
                 4.0858f,
                 {0.5f, 0, 4.0858f},
                 {kS, 0, -kS}},
        CastCase{"BallStraight", ballAhead, ray({0, 0, 0}, kForward), true, 4, {0, 0, 4}, {0, 0, -1}},
        CastCase{
            "BallOffCentre", ballAhead, ray({0.6f, 0, 0}, kForward), true, 4.2f, {0.6f, 0, 4.2f}, {0.6f, 0, -0.8f}},
        CastCase{"CapsuleSide", pillarAhead, ray({0, 1.2f, 0}, kForward), true, 4.5f, {0, 1.2f, 4.5f}, {0, 0, -1}},
        CastCase{"CapsuleTip", pillarAhead, ray({0, 5, 5}, {0, -1, 0}), true, 3, {0, 2, 5}, {0, 1, 0}},
        CastCase{"StartingOnTheSurface", boxAhead, ray({0, 0, 4}, kForward), true, 0, {0, 0, 4}, {0, 0, -1}},
        CastCase{"BeyondMaxDistance", boxAhead, ray({0, 0, 0}, kForward, 3.9f), false, 0, {}, {}},
        CastCase{"JustWithinMaxDistance", boxAhead, ray({0, 0, 0}, kForward, 4.01f), true, 4, {0, 0, 4}, {0, 0, -1}},
        CastCase{"PointingAway", boxAhead, ray({0, 0, 0}, {0, 0, -1}), false, 0, {}, {}},
        CastCase{"PassingBeside", ballAhead, ray({1.1f, 0, 0}, kForward), false, 0, {}, {}},
        CastCase{"StartingInside", boxAhead, ray({0, 0, 5}, kForward), false, 0, {}, {}}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return info.param.name; });

// Distances here are how far the moving shape travels until first contact, not how far away the
// contact point is.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, PhysicsCastTest,
    ::testing::Values(
        CastCase{"SphereOnBoxFace",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // The leading side is 0.5 ahead of the centre, so the centre stops at 4 -
                     // 0.5.
                     return p.sphereCast({0, 0, 0}, 0.5f, kForward, 10, h);
                 },
                 true,
                 3.5f,
                 {0, 0, 4},
                 {0, 0, -1}},
        CastCase{"SphereOnBoxEdge",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // The centre passes 0.3 outside the box's edge at x 1. Contact comes
                     // sqrt(0.25 - 0.09) = 0.4 before the edge, at 3.6, and the normal points from
                     // the edge to the centre: (0.3, -0.4) / 0.5.
                     return p.sphereCast({1.3f, 0, 0}, 0.5f, kForward, 10, h);
                 },
                 true,
                 3.6f,
                 {1, 0, 4},
                 {0.6f, 0, -0.8f}},
        CastCase{"SphereOnBall",
                 ballAhead,
                 [](Physics& p, RaycastHit& h) {
                     // The centres are 2 apart at contact, the sum of both radii, so the travel is
                     // 5 - 2.
                     return p.sphereCast({0, 0, 0}, 1.0f, kForward, 10, h);
                 },
                 true,
                 3,
                 {0, 0, 4},
                 {0, 0, -1}},
        CastCase{"SphereMissesBeside",
                 ballAhead,
                 [](Physics& p, RaycastHit& h) {
                     // Passes 1.6 from the ball's centre, just more than the radii's sum of 1.5.
                     return p.sphereCast({1.6f, 0, 0}, 0.5f, kForward, 10, h);
                 },
                 false,
                 0,
                 {},
                 {}},
        CastCase{"CapsuleOnBoxFace",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // The capsule stands parallel to the face and touches it along a line, so no
                     // single point is expected.
                     return p.capsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, kForward, 10, h);
                 },
                 true,
                 3.5f,
                 kAnywhere,
                 {0, 0, -1}},
        CastCase{"CapsuleEndOnBall",
                 [](PhysicsQueryTest& t) {
                     t.sphere("target", {0, 1.5f, 5});
                 },
                 [](Physics& p, RaycastHit& h) {
                     // The upper end's centre is at y 1, 0.5 below the ball's. With radii adding
                     // up to 1.5, contact comes sqrt(2.25 - 0.25) = 1.4142 before z 5, at 3.5858.
                     // The normal is (-0.5, -1.4142) / 1.5 in y and z.
                     return p.capsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, kForward, 10, h);
                 },
                 true,
                 3.5858f,
                 {0, 1.5f - 0.3333f, 5 - 0.9428f},
                 {0, -0.3333f, -0.9428f}},
        CastCase{"BoxOnBoxFace",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     return p.boxCast({0, 0, 0}, Vector3::one() * 0.5f, Quaternion::identity(), kForward, 10, h);
                 },
                 true,
                 3.5f,
                 kAnywhere,
                 {0, 0, -1}},
        CastCase{"BoxOnTurnedBoxEdge",
                 turnedBoxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // The target's edge is at z 3.5858 and the moving face 0.5 ahead of its
                     // centre, which leaves 3.0858.
                     return p.boxCast({0, 0, 0}, Vector3::one() * 0.5f, Quaternion::identity(), kForward, 10, h);
                 },
                 true,
                 3.0858f,
                 kAnywhere,
                 {0, 0, -1}},
        CastCase{"TurnedBoxCornerOnBoxFace",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // Here the moving box leads with an edge, 0.5 * 1.4142 = 0.7071 ahead of its
                     // centre.
                     return p.boxCast({0, 0, 0}, Vector3::one() * 0.5f, Quaternion::euler(0, 45, 0), kForward, 10, h);
                 },
                 true,
                 4 - 0.7071f,
                 kAnywhere,
                 {0, 0, -1}},
        CastCase{"BoxBeyondMaxDistance",
                 boxAhead,
                 [](Physics& p, RaycastHit& h) {
                     // Contact would need 3.5 of travel, a little more than the 3.4 allowed.
                     return p.boxCast({0, 0, 0}, Vector3::one() * 0.5f, Quaternion::identity(), kForward, 3.4f, h);
                 },
                 false,
                 0,
                 {},
                 {}}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return info.param.name; });

TEST_F(PhysicsQueryTest, CastsSkipTriggersOnRequestAndFilterByLayer) {
    SphereCollider& gate = sphere("gate", {0, 0, 2}, 0.5f);
    gate.isTrigger = true;
    BoxCollider& wall = box("wall", {0, 0, 5});
    wall.gameObject().setLayer(3);
    RaycastHit hit;

    // Triggers are hit unless the last argument says otherwise, so the gate in front of the wall
    // is found first.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, kForward, 10, hit));
    EXPECT_EQ(hit.collider.get(), &gate);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, kForward, 10, hit, Physics::kAllLayers, false));
    EXPECT_EQ(hit.collider.get(), &wall);
    // The mask drops the wall's layer and the flag drops the gate, which leaves nothing to hit.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, kForward, 10, hit, ~(1 << 3), false));
    // Triggers are allowed again, yet the ray passes through the gate because its layer is not in
    // the mask.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, kForward, 10, hit, 1 << 3));
    EXPECT_EQ(hit.collider.get(), &wall);
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, 0.2f, kForward, 10, hit, 1 << 4));
}

TEST_F(PhysicsQueryTest, CastAllListsEveryHitNearestFirst) {
    box("far", {0, 0, 9});
    sphere("near", {0, 0, 3}, 0.5f);
    sphere("beside", {2.2f, 0, 5}, 0.5f);
    box("middle", {0, 0, 6}, {1, 1, 1}).isTrigger = true;
    // Near faces are at 2.5, 5.5 and 8. The ball at x 2.2 with radius 0.5 does not reach the ray.
    EXPECT_EQ(names(physics().raycastAll({0, 0, 0}, kForward)), "near middle far");
    EXPECT_EQ(names(physics().raycastAll({0, 0, 0}, kForward, 7.0f, Physics::kAllLayers, false)), "near");
    // With radius 2 the ball beside the path is met too: sqrt(6.25 - 4.84) is about 1.19, so
    // contact comes at 3.81, after the middle box at 3.5.
    EXPECT_EQ(names(physics().sphereCastAll({0, 0, 0}, 2.0f, kForward)), "near middle beside far");
    // The capsule's end at x 2 passes just 0.2 from the ball's centre and meets it at about 3.92,
    // now ahead of the middle box at 4.9. The order follows the shape that is cast, not the
    // targets' places.
    EXPECT_EQ(names(physics().capsuleCastAll({0, 0, 0}, {2, 0, 0}, 0.6f, kForward)), "near beside middle far");
    EXPECT_EQ(names(physics().boxCastAll({0, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), kForward, 20, 1)),
              "near middle far");
    EXPECT_TRUE(physics().raycastAll({0, 0, 0}, {0, 1, 0}).empty());
}

TEST_F(PhysicsQueryTest, QueriesSeeTheWorldAsItIsNowAndOnlyWhatTakesPart) {
    SphereCollider& mover = sphere("mover", {50, 0, 0});
    SphereCollider& sleeper = sphere("sleeper", {0, 0, 0});
    sleeper.gameObject().setActive(false);
    SphereCollider& off = sphere("off", {0, 0, 0});
    off.setEnabled(false);
    SphereCollider& doomed = sphere("doomed", {0, 0, 0});
    // No frame runs between this and the queries, so a collider on a destroyed object has to drop
    // out at once.
    engine.destroy(&doomed.gameObject());

    // Moved after creation and again without a step; a shape remembered from x 50 would make both
    // queries below miss it.
    mover.transform().setPosition({0.5f, 0, 0});
    EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 0.1f)), "mover");
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, -5}, kForward, 10, hit));
    EXPECT_EQ(hit.collider.get(), &mover);
}

TEST_F(PhysicsQueryTest, OverlapsFindWhatTheShapeTouchesInCreationOrder) {
    // Created before "a", so it comes first in results whatever the names or distances are.
    sphere("b", {3, 0, 0}, 0.5f);
    box("a", {0, 0, 0}, {1, 1, 1});
    SphereCollider& t = sphere("t", {0, 3, 0}, 0.5f);
    t.isTrigger = true;
    t.gameObject().setLayer(2);

    // The probe's centre is 1.0 from either surface, 2.5 on one side and 0.5 on the other. A
    // radius of 1.01 reaches both and 0.99 neither.
    EXPECT_EQ(names(physics().overlapSphere({1.5f, 0, 0}, 1.01f)), "b a");
    EXPECT_EQ(names(physics().overlapSphere({1.5f, 0, 0}, 0.99f)), "");
    EXPECT_EQ(names(physics().overlapSphere({0, 1.5f, 0}, 1.01f)), "a t");
    EXPECT_EQ(names(physics().overlapSphere({0, 1.5f, 0}, 1.01f, Physics::kAllLayers, false)), "a");
    EXPECT_EQ(names(physics().overlapSphere({0, 1.5f, 0}, 1.01f, 1 << 2)), "t");
    EXPECT_EQ(names(physics().overlapSphere({0, 1.5f, 0}, 1.01f, 1 << 0)), "a");

    // A thin box reaches "b" only when turned to lie along x.
    const Vector3 thin{0.1f, 1.6f, 0.1f};
    // These are half extents: upright, the box is 0.2 wide around x 1.5 and touches nothing.
    // Turned about z it spans x -0.1 to 3.1.
    EXPECT_EQ(names(physics().overlapBox({1.5f, 0, 0}, thin)), "");
    EXPECT_EQ(names(physics().overlapBox({1.5f, 0, 0}, thin, Quaternion::euler(0, 0, 90))), "b a");
    // The cube reaches 2.6 and so touches the trigger at y 2.5 as well; the flag is what keeps "t"
    // out.
    EXPECT_EQ(
        names(physics().overlapBox({0, 0, 0}, {2.6f, 2.6f, 2.6f}, Quaternion::identity(), Physics::kAllLayers, false)),
        "b a");

    EXPECT_EQ(names(physics().overlapCapsule({0, 3, 0}, {3, 3, 0}, 0.4f)), "t");
    // Runs from the centre of "t" to the centre of "b". The nearest corner of "a", at (0.5, 0.5),
    // is 1.414 from that line, well beyond 0.4.
    EXPECT_EQ(names(physics().overlapCapsule({0, 3, 0}, {3, 0, 0}, 0.4f)), "b t");
    // The capsule's end at (-1, 1) is 0.707 from the corner of "a" at (-0.5, 0.5). The capsule's
    // bounding box does overlap that of "a", so a test of bounds alone would report it.
    EXPECT_EQ(names(physics().overlapCapsule({-3, 1, 0}, {-1, 1, 0}, 0.4f)), "");
}

TEST_F(PhysicsQueryTest, ShapesOfEveryKindOverlapEachOther) {
    // The same probe shapes against each kind of collider, just touching and just apart.
    box("box", {0, 0, 0}, {2, 2, 2}, {0, 45, 0});
    // The turned box's corner points along +x at 1.414.
    EXPECT_EQ(physics().overlapSphere({1.9f, 0, 0}, 0.5f).size(), 1u);
    // Contact ends at 1.414 + 0.5 = 1.914, between the two probe positions. The upright capsule
    // below has the same limit against the box's upright edge.
    EXPECT_TRUE(physics().overlapSphere({2.0f, 0, 0}, 0.5f).empty());
    EXPECT_EQ(physics().overlapCapsule({1.9f, -5, 0}, {1.9f, 5, 0}, 0.5f).size(), 1u);
    EXPECT_TRUE(physics().overlapCapsule({2.0f, -5, 0}, {2.0f, 5, 0}, 0.5f).empty());
    // The probe's near face is at x 1.4, inside the corner at 1.414; at 1.95 it is at 1.45 and
    // clear of it.
    EXPECT_EQ(physics().overlapBox({1.9f, 0, 0}, {0.5f, 0.5f, 0.5f}).size(), 1u);
    EXPECT_TRUE(physics().overlapBox({1.95f, 0, 0}, {0.5f, 0.5f, 0.5f}).empty());
    // Box against box, corner to corner: both turned, gap along the diagonal.
    EXPECT_EQ(physics().overlapBox({2.8f, 0, 0}, {1, 1, 1}, Quaternion::euler(0, 45, 0)).size(), 1u);
    // Two corners of 1.414 meet at a distance of 2.828, between 2.8 and 2.9.
    EXPECT_TRUE(physics().overlapBox({2.9f, 0, 0}, {1, 1, 1}, Quaternion::euler(0, 45, 0)).empty());
}

TEST_F(PhysicsQueryTest, BadQueriesLogAndFindNothing) {
    box("wall", {0, 0, 5});
    RaycastHit hit;
    // A zero vector cannot be scaled to unit length, so the cast is turned down with a message and
    // reports no hit.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, Vector3::zero(), 10, hit));
    EXPECT_TRUE(Log::contains("Physics cast refused: its direction (0.00, 0.00, 0.00) has no length"));
    EXPECT_FALSE(physics().sphereCast({0, 0, 0}, -1.0f, kForward, 10, hit));
    EXPECT_TRUE(Log::contains("Physics sphere cast refused: negative radius"));
    // Centred on the wall, so the empty result comes from the refusal and not from missing it.
    EXPECT_TRUE(physics().overlapBox({0, 0, 5}, {-1, 1, 1}).empty());
    EXPECT_TRUE(Log::contains("Physics box overlap refused: negative half extents"));
    // A negative reach finds nothing either; no message is checked for it here.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, kForward, -1.0f, hit));
}

}  // namespace
}  // namespace ot::test
