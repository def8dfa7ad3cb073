#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace ot {

class GameObject;

// One hit as the character that takes it sees it: how much, from whom, and how it should react.
struct DamageRecord {
    float damage = 0.0f;
    // Who dealt it; an enemy without a target turns on the sender.
    Ref<GameObject> sender;
    // Which recoil animation a hard hit plays.
    int recoilId = 0;
    int reactionId = 0;
    // A hard hit makes the one who takes it recoil.
    bool hardHit = false;
    // Effects are chosen by it; empty for plain damage.
    std::string damageType;
    // Where the hit landed; the character's own position when not given.
    std::optional<Vector3> hitPosition;
};

}  // namespace ot
