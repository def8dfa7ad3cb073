/*
 * Compares the physics step and its queries with brute-force answers worked out from the live
 * colliders' current world shapes. Colliders made through the fixture are remembered in creation
 * order, and the expected overlaps, rays and contacts are computed from that list with the plain
 * gap and sweep functions. One long randomised test mixes many kinds of change and checks queries
 * before and after a step, but contacts just after one. Smaller tests cover resting pairs, bodies
 * that come and go, and changes made inside a notification.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The step and the queries keep world shapes, a sorted sweep and a bounds tree between calls.
// These tests change the world in every way a kept copy could miss and compare what the
// engine reports with the plain answer: every collider tested as it is now.
class PhysicsKeptShapesTest : public EngineFixture {
protected:
    Physics& physics() { return engine.physics(); }

    // Colliders have to be made through here to count in the expected answers. The list keeps
    // creation order, which is the order the overlap queries are held to.
    template <class T>
    T& make(const std::string& name, const Vector3& at, GameObject* parent = nullptr) {
        GameObject& obj = engine.createObject(name, parent);
        obj.transform().setPosition(at);
        T& c = obj.addComponent<T>();
        all.push_back(&c);
        return c;
    }

    // Destroyed colliders leave an empty reference in the list, and inactive or disabled ones do
    // not participate; both are passed over, so the list never needs pruning.
    std::vector<Collider*> live() const {
        std::vector<Collider*> out;
        for (const Ref<Collider>& r : all) {
            if (Collider* c = r.get(); c && c->participates()) out.push_back(c);
        }
        return out;
    }
    std::string expectedOverlap(const WorldShape& query) const {
        std::string out;
        for (Collider* c : live()) {
            // A gap of exactly zero counts as touching. The space after each name must match what
            // names() writes, as the two strings are compared whole.
            if (ShapeDistance::gap(query, c->worldShape()) <= 0.0) out += c->name() + " ";
        }
        return out;
    }
    static std::string names(const std::vector<Collider*>& found) {
        std::string out;
        for (Collider* c : found) out += c->name() + " ";
        return out;
    }
    // The nearest hit of a ray, earliest created on a tie; empty when nothing is hit.
    std::string expectedRay(const Vector3& origin, const Vector3& direction, float reach, float* distance) const {
        // Scaled to unit length so that the sweep's distance is in world units and can be compared
        // with the engine's. The direction must not be zero.
        const DVec3 d = DVec3(direction) / DVec3(direction).length();
        std::string best;
        float nearest = 0.0f;
        for (Collider* c : live()) {
            // A ray is swept as a ball of radius zero.
            const auto hit = ShapeCast::sweep(WorldShape::point(DVec3(origin), 0.0), d, reach, c->worldShape());
            if (!hit) continue;
            const float at = static_cast<float>(hit->distance);
            // The strict comparison keeps the earlier created collider on a tie. An empty name
            // stands for no hit yet, so colliders here need names.
            if (best.empty() || at < nearest) {
                best = c->name();
                nearest = at;
            }
        }
        *distance = nearest;
        return best;
    }
    // Two colliders with the same owner do not form a pair. That is the body where there is one,
    // so several colliders under one body count as one thing; otherwise it is the game object.
    // Returning the common base lets a body be compared with an object.
    static const Object* ownerOf(const Collider& c) {
        const Rigidbody* body = c.attachedRigidbody();
        return body ? static_cast<const Object*>(body) : &c.gameObject();
    }
    // What the last step should have found in touch, against what it did.
    void expectContactsAsTheShapesAre(const char* when) {
        const std::vector<Collider*> list = live();
        std::size_t expected = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const Collider& a = *list[i];
                const Collider& b = *list[j];
                const Rigidbody* ba = a.attachedRigidbody();
                const Rigidbody* bb = b.attachedRigidbody();
                // A solid pair counts when at least one side has a body that is not kinematic. A
                // trigger on either side makes the pair count with no body at all.
                const bool moving = (ba && !ba->isKinematic) || (bb && !bb->isKinematic);
                const bool counts = ownerOf(a) != ownerOf(b) && (a.isTrigger || b.isTrigger || moving) &&
                                    ShapeDistance::gap(a.worldShape(), b.worldShape()) <= 0.0;
                expected += counts ? 1 : 0;
                EXPECT_EQ(physics().touching(a, b), counts) << when << ": " << a.name() << " with " << b.name();
            }
        }
        // The loop above asks about live pairs, so it cannot notice a contact kept for a destroyed
        // or disabled collider. The total does.
        EXPECT_EQ(physics().contactCount(), expected) << when;
    }
    // Each call draws twelve fresh probe positions from the caller's generator, so adding or
    // removing a call shifts every random value that follows it.
    void expectQueriesAsTheShapesAre(std::mt19937& rnd, const char* when) {
        std::uniform_real_distribution<float> at(-2.0f, 32.0f);
        for (int q = 0; q < 12; ++q) {
            // Probes reach two units past the 0 to 30 field in x and z, and from -0.2 to 3.2 in
            // height. The braces fix the order of the three draws from left to right.
            const Vector3 centre{at(rnd), at(rnd) * 0.1f, at(rnd)};
            const float radius = 0.5f + static_cast<float>(q % 4);
            EXPECT_EQ(names(physics().overlapSphere(centre, radius)),
                      expectedOverlap(WorldShape::point(DVec3(centre), radius)))
                << when << ": sphere at " << centre.toString();
            const Vector3 half{radius, 0.5f, radius * 0.5f};
            const Quaternion turn = Quaternion::euler(0, static_cast<float>(q * 37), 0);
            EXPECT_EQ(names(physics().overlapBox(centre, half, turn)),
                      expectedOverlap(WorldShape::box(DVec3(centre), turn, DVec3(half))))
                << when << ": box at " << centre.toString();
            // Rays along the axes and slanted, from outside the town and from within it.
            static const Vector3 kDirections[] = {{1, 0, 0},  {-1, 0, 0}, {0, 0, 1}, {0, 0, -1},
                                                  {0, -1, 0}, {0, 1, 0},  {1, 0, 1}, {-2, 0.1f, 1}};
            const Vector3 direction = kDirections[q % 8];
            // Even probes start 40 back from the centre, which puts the centre halfway along the
            // 80 reach; odd ones start at the centre itself, possibly inside a collider.
            const Vector3 origin = q % 2 == 0 ? centre - direction.normalized() * 40.0f : centre;
            float distance = 0.0f;
            const std::string expected = expectedRay(origin, direction, 80.0f, &distance);
            RaycastHit hit;
            const bool found = physics().raycast(origin, direction, 80.0f, hit);
            EXPECT_EQ(found ? hit.collider->name() : "", expected) << when << ": ray from " << origin.toString();
            // When one side hit and the other did not, the name check above has already failed and
            // there is no distance to compare.
            if (found && !expected.empty()) {
                EXPECT_NEAR(hit.distance, distance, 1e-4f) << when;
            }
            // The first entry of the full list has to be the collider the single ray found, ties
            // included.
            const std::vector<RaycastHit> hits = physics().raycastAll(origin, direction, 80.0f);
            EXPECT_EQ(hits.empty() ? "" : hits.front().collider->name(), expected) << when;
        }
    }

    std::vector<Ref<Collider>> all;
};

TEST_F(PhysicsKeptShapesTest, StepAndQueriesFollowEveryKindOfChange) {
    // The fixed seed makes a failing run repeat with the same standard library; the distributions
    // may give other values with another one.
    std::mt19937 rnd(7);
    std::uniform_real_distribution<float> spot(0.0f, 30.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<GameObject*> parents;
    for (int p = 0; p < 4; ++p) parents.push_back(&engine.createObject("parent" + std::to_string(p)));
    auto place = [&] { return Vector3{spot(rnd), unit(rnd) * 2.0f, spot(rnd)}; };
    // The index alone decides kind, parent, trigger and body; the generator supplies places and
    // sizes. Index 5, for example, is a capsule along Y (5 % 3 is 2, and 5 is odd) under parent1
    // (5 % 4 is 1), and it gets a body because 5 % 4 is 1.
    auto add = [&](int i) {
        const std::string name = "c" + std::to_string(i);
        GameObject* parent = i % 5 == 0 ? parents[static_cast<std::size_t>(i) % parents.size()] : nullptr;
        switch (i % 3) {
            case 0: {
                auto& s = make<SphereCollider>(name, place(), parent);
                s.radius = 0.3f + unit(rnd) * 2.0f;
                s.isTrigger = i % 2 == 0;
                break;
            }
            case 1: {
                auto& b = make<BoxCollider>(name, place(), parent);
                b.size = {0.5f + unit(rnd) * 2, 1, 0.5f + unit(rnd) * 3};
                b.transform().setEulerAngles({0, unit(rnd) * 360, 0});
                break;
            }
            default: {
                auto& c = make<CapsuleCollider>(name, place(), parent);
                c.direction = i % 2 == 0 ? CapsuleCollider::Direction::X : CapsuleCollider::Direction::Y;
                break;
            }
        }
        // The last entry is the collider just made above, since make() appends it.
        if (i % 4 == 1) all.back()->gameObject().addComponent<Rigidbody>();
    };
    // Keeps counting through the rounds below, so colliders added later get names of their own.
    int next = 0;
    for (; next < 120; ++next) add(next);
    // Larger than everything else together.
    auto& giant = make<BoxCollider>("giant", {15, 0, 15});
    giant.size = {12, 1, 12};
    giant.isTrigger = true;

    frames(1);
    expectContactsAsTheShapesAre("first step");
    expectQueriesAsTheShapesAre(rnd, "first step");

    for (int round = 0; round < 12; ++round) {
        const std::string when = "round " + std::to_string(round);
        // Rebuilt each round because the list grows. A collider added during a round can be picked
        // from the next round on.
        std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
        for (int k = 0; k < 10; ++k) {
            Collider* c = all[pick(rnd)].get();
            if (!c) continue;
            // Ten picks step through nine kinds of change, so the first and last pick of a round
            // make the same kind. A pick that lands on a destroyed collider is skipped and its
            // change is not made.
            switch ((round + k) % 9) {
                case 0:
                    c->transform().translate({unit(rnd) * 4 - 2, 0, unit(rnd) * 4 - 2});
                    break;
                case 1:
                    c->gameObject().setActive(!c->gameObject().activeSelf());
                    break;
                case 2:
                    c->setEnabled(!c->enabled());
                    break;
                case 3:
                    // One of the three casts succeeds, so each kind of collider has its own
                    // measurements altered in place, with no setter call involved.
                    if (auto* s = dynamic_cast<SphereCollider*>(c)) s->radius = 0.2f + unit(rnd) * 3;
                    if (auto* b = dynamic_cast<BoxCollider*>(c)) b->center = {unit(rnd), 0, unit(rnd)};
                    if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) cap->height = 1 + unit(rnd) * 4;
                    break;
                case 4:
                    // The giant is spared, so the reference to it stays good for the whole test.
                    if (c != &giant) engine.destroy(&c->gameObject());
                    break;
                case 5:
                    add(next++);
                    break;
                case 6:
                    c->isTrigger = !c->isTrigger;
                    break;
                case 7:
                    // Toggles the body: one that is there is destroyed, otherwise one is added,
                    // kinematic for even picks. Parents are never given a body, so the one found
                    // belongs to the collider's own object.
                    if (c->attachedRigidbody()) {
                        engine.destroy(c->attachedRigidbody());
                    } else {
                        c->gameObject().addComponent<Rigidbody>().isKinematic = k % 2 == 0;
                    }
                    break;
                default:
                    c->transform().setParent(&parents[static_cast<std::size_t>(k) % parents.size()]->transform());
                    break;
            }
        }
        // Parents turn, grow and move, so children change world shape without a change of their own.
        GameObject& parent = *parents[static_cast<std::size_t>(round) % parents.size()];
        parent.transform().rotate({0, 25, 0});
        parent.transform().setLocalScale(Vector3::one() * (0.6f + unit(rnd)));
        parent.transform().translate({unit(rnd) - 0.5f, 0, unit(rnd) - 0.5f});
        // With four parents this is parents[3] each time: switched off in round 3, on in round 7
        // and off again in round 11, along with the children under it.
        if (round % 4 == 3) parent.setActive(!parent.activeSelf());

        // Queries must already see the changes although no step has run since. Contacts are left
        // out here because they describe the last step.
        expectQueriesAsTheShapesAre(rnd, (when + " before its step").c_str());
        frames(1);
        expectContactsAsTheShapesAre(when.c_str());
        expectQueriesAsTheShapesAre(rnd, (when + " after its step").c_str());
    }
}

// Records the trigger enters it hears, and can act inside one.
class EnterLog : public Component {
    OT_CLASS(EnterLog, Component)

public:
    std::vector<std::string> heard;
    std::function<void()> onEnter;
    void onTriggerEnter(Collider& other) override {
        heard.push_back(other.name());
        // The name is recorded first, so whatever the callback does, the enter that caused it is
        // already in the list.
        if (onEnter) onEnter();
    }
};

// The pair begins in the first step. Five more steps without a change must not report a second
// enter, and the contact must still be there at the end.
TEST_F(PhysicsKeptShapesTest, AStepThatChangesNothingKeepsEveryPairStaying) {
    auto& zone = make<SphereCollider>("zone", {0, 0, 0});
    zone.radius = 2;
    zone.isTrigger = true;
    auto& log = zone.gameObject().addComponent<EnterLog>();
    make<SphereCollider>("in", {1, 0, 0});
    frames(1);
    EXPECT_EQ(log.heard, std::vector<std::string>{"in"});
    frames(5);
    EXPECT_EQ(log.heard, std::vector<std::string>{"in"});
    EXPECT_EQ(physics().contactCount(), 1u);
}

TEST_F(PhysicsKeptShapesTest, BodyGainedOrLostLaterChangesWhatARestingPairIs) {
    auto& ground = make<BoxCollider>("ground", {0, 0, 0});
    ground.size = {10, 1, 10};
    // The ground's top is at 0.5, and so is the bottom of a default box of size 1 centred at y 1.
    // The pair touches from the start, so what changes below is whether it counts.
    auto& crate = make<BoxCollider>("crate", {0, 1, 0});
    frames(1);
    EXPECT_FALSE(physics().touching(ground, crate));  // scenery on scenery

    Rigidbody& body = crate.gameObject().addComponent<Rigidbody>();
    frames(1);
    EXPECT_TRUE(physics().touching(ground, crate));
    // A kinematic body counts as no moving side, so the pair stops being a contact although
    // neither shape changed.
    body.isKinematic = true;
    frames(1);
    EXPECT_FALSE(physics().touching(ground, crate));
    body.isKinematic = false;
    frames(1);
    engine.destroy(&body);
    frames(2);
    EXPECT_FALSE(physics().touching(ground, crate));
}

TEST_F(PhysicsKeptShapesTest, ColliderMadeAndDestroyedInsideANotificationIsSeenAtTheNextStep) {
    auto& zone = make<SphereCollider>("zone", {0, 0, 0});
    zone.radius = 2;
    zone.isTrigger = true;
    auto& log = zone.gameObject().addComponent<EnterLog>();
    auto& first = make<SphereCollider>("first", {1, 0, 0});
    bool acted = false;
    log.onEnter = [&] {
        // The enter of "second" in the next step calls this again. Without the flag it would
        // create yet another collider.
        if (acted) return;
        acted = true;
        engine.destroy(&first.gameObject());
        make<SphereCollider>("second", {-1, 0, 0});
        // Queries in the callback already see both changes.
        EXPECT_EQ(names(physics().overlapSphere({0, 0, 0}, 1.5f)), "zone second ");
    };
    frames(1);
    // "second" overlaps the zone already, but it was made while this step was reporting, so its
    // enter waits for the next one.
    EXPECT_EQ(log.heard, std::vector<std::string>{"first"});
    EXPECT_EQ(physics().contactCount(), 0u);  // the destroyed side's pair ended with it
    frames(1);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(physics().contactCount(), 1u);
}

}  // namespace
}  // namespace ot::test
