#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/WiredEvent.h"

namespace ot {

struct DamageRecord;

// Spawns a hit effect where the character it sits on is damaged: the effect of the first entry whose
// damage type matches the hit's, else `defaultEffect`, made at the hit's position (the character's
// position raised by `heightOffset` when the hit names none) and removed `effectSeconds` later.
// After its own step it invokes `onAfterEffect` for every hit, also when no effect was found.
//
// It listens to the enemy brain on its object, or else to the character controller there.
class HitDamageEffect : public Component {
    OT_CLASS(HitDamageEffect, Component)

public:
    struct Entry {
        std::string damageType;
        Template effect;
    };
    std::vector<Entry> effects;
    Template defaultEffect;
    float effectSeconds = 1.0f;
    float heightOffset = 1.0f;
    WiredEvent onAfterEffect;

    void triggerHitEffect(const DamageRecord& record);
    int effectCount() const { return effectCount_; }
    int hitCount() const { return hitCount_; }

protected:
    void awake() override;

private:
    int effectCount_ = 0;
    int hitCount_ = 0;
};

}  // namespace ot
