#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "platform/input/VirtualInput.h"

namespace bench {

// Forty houses in a ring of 14 around `centre`, beyond the street fights' enemies: the sight and
// ground rays' tree holds them too.
inline void houseRing(ot::Engine& engine, const ot::Vector3& centre = {}) {
    for (int i = 0; i < 40; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 40.0f;
        ot::GameObject& house = engine.createObject("House" + std::to_string(i));
        house.transform().setPosition(centre + ot::Vector3{std::cos(angle), 0.0f, std::sin(angle)} * 14.0f);
        house.addComponent<ot::BoxCollider>().size = {4.0f, 6.0f, 4.0f};
    }
}

// One frame per iteration with the stick turning slowly round: the player walks in circles.
inline void walkInCircles(benchmark::State& state, ot::Engine& engine, double frame) {
    ot::VirtualInput& input = ot::VirtualInput::of(engine);
    int step = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(step++) * 0.05f;
        input.setAxis(ot::VirtualInput::kHorizontal, std::cos(t));
        input.setAxis(ot::VirtualInput::kVertical, std::sin(t));
        engine.step(frame);
    }
}

}  // namespace bench
