#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

// Named sword-slash effects spawned at spawn points on the character, on requests that only the
// scene's bindings make. Each spawned effect sits at its parent's origin with its orientation and
// removes itself when done: nothing here keeps it. A bad request logs one warning and spawns
// nothing.
class SwordEffects : public ot::Component {
    OT_CLASS(SwordEffects, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    struct SlashEffect {
        // Matched exactly, letter case included.
        std::string name;
        // Where the effect is placed; this object when empty.
        ot::Ref<ot::GameObject> spawnPoint;
        // Into `allEffectPrefabs`.
        int effectIndex = 0;
    };

    std::vector<ot::Template> allEffectPrefabs;
    // Every named effect takes a random template instead of its own.
    bool useRandomEffectForAll = false;
    std::vector<SlashEffect> effects;

    // The first record of that name, in order.
    void PlayEffectByName(std::string effectName);
    // The record at `index`, looked up again by its name (so a repeated name plays the first).
    void PlayEffectByIndex(int index);
};
