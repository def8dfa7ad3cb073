#pragma once

#include <cmath>
#include <string>

#include "bench/OpenWorldStart.h"
#include "bench/StreetArena.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/ShooterLockOn.h"

namespace bench {

// The town as the program builds it, past its start-up, with a fighter and `enemies` street
// enemies around it, all within lock-on range and in sight, and scenery out of the way: what one
// lock-on refresh meets in a street fight. Benchmarks of the fight build on it.
struct LockOnArena {
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kRing = 6.0f;

    ot::Engine engine;
    ot::GameObject* player = nullptr;
    ot::ShooterLockOn* lockOn = nullptr;

    explicit LockOnArena(int enemies) {
        enterOpenWorld(engine);

        const ot::Vector3 centre{200.0f, 0.0f, 200.0f};
        ot::GameObject& fighter = engine.createObject("Fighter");
        fighter.setTag("Player");
        fighter.transform().setPosition(centre);
        fighter.addComponent<ot::CharacterController>();
        fighter.addComponent<ot::CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};
        lockOn = &fighter.addComponent<ot::ShooterLockOn>();
        player = &fighter;

        // A ring, so no enemy hides behind another.
        for (int i = 0; i < enemies; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies);
            ot::GameObject& enemy = engine.createObject("StreetEnemy" + std::to_string(i));
            enemy.setTag("Enemy");
            enemy.transform().setPosition(centre + ot::Vector3{std::cos(angle), 0.0f, std::sin(angle)} * kRing);
            enemy.addComponent<ot::CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};
            enemy.addComponent<ot::EnemyMeleeAI>();
        }
        houseRing(engine, centre);
        engine.step(kFrame);
    }
};

}  // namespace bench
