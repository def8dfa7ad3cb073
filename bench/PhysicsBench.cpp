/*
 * Times the physics world on its own: whole steps, rays and sphere queries against one crowded
 * square of colliders. Each benchmark builds a fresh Town, whose constructor fills the square and
 * runs one engine frame before the timed loop starts. The loops then call the engine's physics
 * directly, so the rest of a frame stays out of the figures. The two step benchmarks differ in
 * whether the bodies are shifted before each step.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Counts what it hears, so the notifications are really delivered.
class Listener : public ot::Component {
    OT_CLASS(Listener, ot::Component)

public:
    long heard = 0;
    void onTriggerEnter(ot::Collider&) override { ++heard; }
    void onTriggerStay(ot::Collider&) override { ++heard; }
    void onTriggerExit(ot::Collider&) override { ++heard; }
    void onCollisionEnter(const ot::Collision&) override { ++heard; }
    void onCollisionStay(const ot::Collision&) override { ++heard; }
    void onCollisionExit(const ot::Collision&) override { ++heard; }
};

// 200 colliders on a 60 m square: 50 trigger zones, 150 solids of the three kinds, one in three
// solids on a moving body. Dense enough that a few dozen pairs touch at any time.
struct Town {
    ot::Engine engine;
    std::vector<ot::GameObject*> movers;

    Town() {
        ot::Random& rnd = engine.random();
        for (int i = 0; i < 200; ++i) {
            ot::GameObject& obj = engine.createObject("c" + std::to_string(i));
            // All draws come from one generator in a fixed order: x, y, z, the turn, then a radius
            // for a zone. An extra draw changes the layout of everything after it, so figures from
            // before and after no longer compare.
            obj.transform().setPosition({rnd.range(0.0f, 60.0f), rnd.range(0.0f, 2.0f), rnd.range(0.0f, 60.0f)});
            obj.transform().setEulerAngles({0, rnd.range(0.0f, 360.0f), 0});
            obj.addComponent<Listener>();
            if (i < 50) {
                auto& zone = obj.addComponent<ot::SphereCollider>();
                zone.radius = rnd.range(1.0f, 4.0f);
                zone.isTrigger = true;
                continue;
            }
            switch (i % 3) {
                case 0:
                    obj.addComponent<ot::SphereCollider>().radius = 0.5f;
                    break;
                case 1:
                    obj.addComponent<ot::BoxCollider>().size = {1.5f, 1.0f, 2.5f};
                    break;
                default:
                    obj.addComponent<ot::CapsuleCollider>();
                    break;
            }
            // The same test as the sphere case above, so every mover is a sphere: i = 51, 54 and
            // so on to 198, 50 in all.
            if (i % 3 == 0) {
                obj.addComponent<ot::Rigidbody>();
                movers.push_back(&obj);
            }
        }
        engine.step(1.0 / 60);
    }
    void jostle(int frame) {
        // Even frames shift by +0.7 and odd ones by -0.7, so the shifts cancel in pairs and do not
        // carry the bodies off the square, however long the loop runs.
        const float dx = (frame % 2 == 0) ? 0.7f : -0.7f;
        for (ot::GameObject* obj : movers) obj->transform().translate({dx, 0, 0});
    }
};

void BM_PhysicsStep200Colliders(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.engine.physics().step(town.engine);
    state.counters["contacts"] = static_cast<double>(town.engine.physics().contactCount());
}
BENCHMARK(BM_PhysicsStep200Colliders)->Unit(benchmark::kMicrosecond);

// A third of the solids move every step, so enters and exits happen along with the stays.
void BM_PhysicsStep200CollidersMoving(benchmark::State& state) {
    Town town;
    int frame = 0;
    for (auto _ : state) {
        town.jostle(frame++);
        town.engine.physics().step(town.engine);
    }
    state.counters["contacts"] = static_cast<double>(town.engine.physics().contactCount());
}
BENCHMARK(BM_PhysicsStep200CollidersMoving)->Unit(benchmark::kMicrosecond);

void BM_Raycast200Colliders(benchmark::State& state) {
    Town town;
    ot::RaycastHit hit;
    float z = 0.0f;
    for (auto _ : state) {
        // Sweeps the ray so that successive casts meet different colliders: from 0.37 up to about
        // 60.31, the first value past 60, then again from 0.
        z = z > 60.0f ? 0.0f : z + 0.37f;
        // Starts 5 m outside the square and reaches x = 75, so a ray that hits nothing crosses the
        // full 60 m.
        benchmark::DoNotOptimize(town.engine.physics().raycast({-5, 1, z}, {1, 0, 0}, 80.0f, hit));
    }
}
BENCHMARK(BM_Raycast200Colliders)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere200Colliders(benchmark::State& state) {
    Town town;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 60.0f ? 0.0f : x + 0.37f;
        benchmark::DoNotOptimize(town.engine.physics().overlapSphere({x, 1, 30}, 3.0f));
    }
}
BENCHMARK(BM_OverlapSphere200Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
