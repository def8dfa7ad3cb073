/*
 * Spawns a slash effect from a record looked up by name or by position. Both entry points meet in
 * PlayEffectByName, which first finds the record, then chooses a template, then instantiates it
 * under the record's parent.
 */
#include "game/gameplay/fight/SwordEffects.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

void SwordEffects::registerMethods(ot::ClassInfo& cls) {
    cls.method("PlayEffectByName", &SwordEffects::PlayEffectByName);
    cls.method("PlayEffectByIndex", &SwordEffects::PlayEffectByIndex);
}

void SwordEffects::PlayEffectByName(std::string effectName) {
    const SlashEffect* record = nullptr;
    for (const SlashEffect& effect : effects) {
        if (effect.name == effectName) {
            record = &effect;
            break;
        }
    }
    if (!record) {
        ot::Log::warning(*this, "No effect found with name '" + effectName + "'");
        return;
    }
    const ot::Template* chosen = nullptr;
    // The record has already been found here, so an unknown name spawns nothing even in random
    // mode. Random mode replaces only the template; the spawn point is still the record's own.
    if (useRandomEffectForAll) {
        if (allEffectPrefabs.empty()) {
            ot::Log::warning(*this, "No effect prefabs available for random selection.");
            return;
        }
        chosen = &allEffectPrefabs[static_cast<std::size_t>(
            engine().random().range(0, static_cast<int>(allEffectPrefabs.size())))];
    } else {
        const int index = record->effectIndex;
        // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
        if (index < 0 || static_cast<std::size_t>(index) >= allEffectPrefabs.size()) {
            ot::Log::warning(*this, "Invalid effect index for '" + effectName + "'");
            return;
        }
        chosen = &allEffectPrefabs[static_cast<std::size_t>(index)];
    }
    // A slot in the list can exist and still hold no template.
    if (!*chosen) {
        ot::Log::warning(*this, "Selected effect prefab is null.");
        return;
    }
    ot::GameObject* parent = record->spawnPoint ? record->spawnPoint.get() : &gameObject();
    ot::GameObject& effect = engine().instantiate(*chosen, parent);
    // Zeroed in local space, so the effect lands exactly on its parent wherever that stands.
    effect.transform().setLocalPosition(ot::Vector3::zero());
    effect.transform().setLocalRotation(ot::Quaternion::identity());
}

void SwordEffects::PlayEffectByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= effects.size()) {
        ot::Log::warning(*this, "Invalid effect array index " + std::to_string(index));
        return;
    }
    PlayEffectByName(effects[static_cast<std::size_t>(index)].name);
}
