/*
 * Checks the rotation convention and the parent-child arithmetic that places objects in the world.
 * The quaternion tests run without an engine and fix the convention the rest relies on: +z is
 * forward, and a positive yaw turns it towards +x. The transform tests build small object trees in
 * the fixture's engine, write a pose in one space and read it back in the other. The last test
 * applies its table of setters in order to a single transform, so each case starts from the pose
 * the previous one left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class TransformTest : public EngineFixture {};

// A failure is reported at the line inside this helper, so the label is what tells the calling
// checks apart.
void expectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_TRUE(Vector3::approximately(a, b, 1e-3f)) << what << ": " << a.toString() << " vs " << b.toString();
}

TEST(QuaternionTest, EulerRoundTripsAndDirectionsFollowTheAxes) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    // For pitch 30 and yaw 45 the forward is (sin 45 * cos 30, -sin 30, cos 45 * cos 30) =
    // (0.6124, -0.5, 0.6124). Positive pitch looks down, and the roll of 10 leaves forward alone.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},  {{0, 180, 0}, {0, 0, -1}},
        {{0, 270, 0}, {-1, 0, 0}}, {{90, 0, 0}, {0, -1, 0}}, {{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::euler(c.euler);
        expectNear(q * Vector3::forward(), c.forward, "forward");
        // Compares directions rather than angles, because different Euler triples can describe the
        // same rotation, as at a pitch of 90.
        expectNear(Quaternion::euler(q.eulerAngles()) * Vector3::forward(), c.forward, "round trip");
    }
    // Forward cannot show roll, so this compares all three angles, at a pitch well away from 90.
    expectNear(Quaternion::euler(30, 45, 10).eulerAngles(), {30, 45, 10}, "angles");
    expectNear(Quaternion::euler(-10, -20, 0).eulerAngles(), {350, 340, 0}, "wrapped to [0, 360)");
}

TEST(QuaternionTest, LookRotationAndSlerp) {
    expectNear(Quaternion::lookRotation({1, 0, 1}) * Vector3::forward(), Vector3{1, 0, 1}.normalized(), "look");
    // A zero vector has no direction; the result is the identity rotation, not NaN.
    expectNear(Quaternion::lookRotation({0, 0, 0}).eulerAngles(), {0, 0, 0}, "zero forward");
    // Straight up leaves the heading open, so the check covers the direction and not the roll.
    expectNear(Quaternion::lookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0}, "straight up");
    const Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
    expectNear(half.eulerAngles(), {0, 45, 0}, "slerp");
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90.0f, 1e-3f);
}

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    GameObject& parent = engine.createObject("parent");
    GameObject& child = engine.createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // Scale applies first, then rotation, then position: (0,0,1) becomes (0,0,2), yaw 90 turns it
    // to (2,0,0), and adding (10,0,0) gives (12,0,0).
    expectNear(child.transform().position(), {12, 0, 0}, "world position");
    expectNear(child.transform().forward(), {1, 0, 0}, "forward");
    expectNear(child.transform().right(), {0, 0, -1}, "right");
    expectNear(child.transform().up(), {0, 1, 0}, "up");
    expectNear(child.transform().lossyScale(), {2, 2, 2}, "scale");
    // The way back: the offset from the parent is (0,0,4), undoing the yaw gives (-4,0,0), and
    // dividing by the scale of 2 gives (-2,0,0).
    child.transform().setPosition({10, 0, 4});
    expectNear(child.transform().localPosition(), {-2, 0, 0}, "local from world");
    expectNear(parent.transform().inverseTransformPoint(parent.transform().transformPoint({1, 2, 3})), {1, 2, 3},
               "inverse");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    GameObject& a = engine.createObject("a");
    GameObject& b = engine.createObject("b");
    GameObject& item = engine.createObject("item");
    a.transform().setPosition({5, 0, 0});
    item.transform().setPosition({1, 1, 1});
    // By default the world pose is kept and the local one recomputed: x = 1 - 5 = -4.
    item.transform().setParent(&a.transform());
    expectNear(item.transform().position(), {1, 1, 1}, "kept");
    expectNear(item.transform().localPosition(), {-4, 1, 1}, "local");
    // With false the local pose is kept instead, so the item jumps in the world to (-4,1,1), b
    // being at the origin.
    item.transform().setParent(&b.transform(), false);
    expectNear(item.transform().position(), {-4, 1, 1}, "local kept");
    EXPECT_EQ(a.transform().childCount(), 0u);
    EXPECT_EQ(b.transform().child(0), &item.transform());
}

TEST_F(TransformTest, ParentUnderOwnDescendantIsRefused) {
    GameObject& a = engine.createObject("a");
    GameObject& b = engine.createObject("b", &a);
    // Accepting this would close a loop in the tree, and a walk up the parents would never end.
    // The call leaves a as a root and logs the refusal.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_TRUE(Log::contains("Cannot parent a under its own child b"));
}

TEST_F(TransformTest, LookAtFindByPathAndSiblingOrder) {
    GameObject& eye = engine.createObject("eye");
    eye.transform().setPosition({0, 0, 0});
    eye.transform().lookAt(Vector3{0, 0, -5});
    expectNear(eye.transform().forward(), {0, 0, -1}, "look back");
    eye.transform().lookAt(Vector3{0, 0, 0});  // at itself: unchanged
    expectNear(eye.transform().forward(), {0, 0, -1}, "unchanged");

    GameObject& root = engine.createObject("Canvas");
    GameObject& panel = engine.createObject("Panel", &root);
    GameObject& first = engine.createObject("Text", &panel);
    GameObject& second = engine.createObject("Image", &panel);
    // The path starts below the transform it is called on, so "Canvas" is not part of it.
    EXPECT_EQ(root.transform().find("Panel/Image"), &second.transform());
    EXPECT_EQ(root.transform().find("Panel/None"), nullptr);
    second.transform().setSiblingIndex(0);
    EXPECT_EQ(panel.transform().child(0), &second.transform());
    EXPECT_EQ(first.transform().siblingIndex(), 1);
}

// The physics keeps a world shape while its stamp stands: a pose set to what it already is keeps
// the stamp, any real change takes a new one.
TEST_F(TransformTest, OnlyARealPoseChangeTakesANewStamp) {
    GameObject& parent = engine.createObject("parent");
    Transform& t = engine.createObject("child", &parent).transform();
    parent.transform().setPosition({1, 2, 3});
    t.setLocalPosition({0, 1, 0});
    t.setLocalRotation(Quaternion::identity());
    t.setLocalScale({2, 2, 2});
    struct Case {
        const char* what;
        std::function<void(Transform&)> set;
        bool moves;
    };
    // The four unchanged cases must come first: they repeat the values set above, which the later
    // cases overwrite.
    const std::vector<Case> cases = {
        {"the same local position",
         [](Transform& x) {
             x.setLocalPosition({0, 1, 0});
         },
         false},
        {"the same world position", [](Transform& x) { x.setPosition(x.position()); }, false},
        {"the same local rotation", [](Transform& x) { x.setLocalRotation(Quaternion::identity()); }, false},
        {"the same local scale",
         [](Transform& x) {
             x.setLocalScale({2, 2, 2});
         },
         false},
        {"another local position",
         [](Transform& x) {
             x.setLocalPosition({0, 1.5f, 0});
         },
         true},
        {"another world position",
         [](Transform& x) {
             x.setPosition(x.position() + Vector3{0, 0, 1});
         },
         true},
        {"another rotation",
         [](Transform& x) {
             x.setRotation(Quaternion::euler({0, 60, 0}));
         },
         true},
        {"another scale",
         [](Transform& x) {
             x.setLocalScale({1, 1, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = t.poseStamp();
        c.set(t);
        // Compares for inequality alone, so nothing is assumed about how large a new stamp is or
        // which way it moves.
        EXPECT_EQ(t.poseStamp() != before, c.moves) << c.what;
    }
}

}  // namespace
}  // namespace ot::test
