/*
 * Turns damage events of the character on the same object into short-lived effects. One listener,
 * attached on waking, hands each hit over as a record, from which the effect and its place are
 * chosen; the object made is scheduled for removal at once. A failure to make it is logged and
 * does not keep the closing event from being invoked.
 */
#include "platform/character/HitDamageEffect.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "platform/character/CharacterController.h"
#include "platform/character/DamageRecord.h"
#include "platform/character/EnemyMeleeAI.h"

namespace ot {

void HitDamageEffect::awake() {
    const Ref<HitDamageEffect> self(this);
    if (EnemyMeleeAI* brain = getComponent<EnemyMeleeAI>()) {
        const Ref<EnemyMeleeAI> source(brain);
        // Takes no argument, because the brain has stored the full record before it raises the
        // event.
        brain->onReceiveDamage.addListener([self, source]() {
            if (self && source) self->triggerHitEffect(source->lastDamage());
        });
    } else if (CharacterController* character = getComponent<CharacterController>()) {
        // Only a number arrives here, so the record has no type and no position: an entry with an
        // empty type or the default is chosen, at the raised position.
        character->onReceiveDamage.addListener([self](const Value& v) {
            DamageRecord record;
            if (const float* damage = std::get_if<float>(&v)) record.damage = *damage;
            if (self) self->triggerHitEffect(record);
        });
    } else {
        Log::warning(*this, "no character on " + name() + "; no hit effects");
    }
}

void HitDamageEffect::triggerHitEffect(const DamageRecord& record) {
    ++hitCount_;
    const Template* chosen = defaultEffect ? &defaultEffect : nullptr;
    for (const Entry& entry : effects) {
        // An entry of the right type but without an effect is passed over, so a later one or the
        // default can still serve.
        if (entry.effect && entry.damageType == record.damageType) {
            chosen = &entry.effect;
            break;
        }
    }
    if (chosen) {
        const Vector3 where = record.hitPosition.value_or(transform().position() + Vector3::up() * heightOffset);
        try {
            GameObject& effect = engine().instantiate(*chosen, where, Quaternion::identity());
            engine().destroy(&effect, effectSeconds);
            // Reached only when the effect was made, so this count can fall behind `hitCount_`.
            ++effectCount_;
        } catch (...) {
            Log::caught("HitDamageEffect on " + name() + ": the hit effect could not be made");
        }
    }
    onAfterEffect.invoke();
}

}  // namespace ot
