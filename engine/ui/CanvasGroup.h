#pragma once

#include "engine/Component.h"

namespace ot {

// Fades and gates everything below it: a non-interactable group blocks the clicks of its buttons.
class CanvasGroup : public Component {
    OT_CLASS(CanvasGroup, Component)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when any enabled group on the object or above it blocks interaction.
    static bool allowsInteraction(const GameObject& object);
};

}  // namespace ot
