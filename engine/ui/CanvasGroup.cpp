/*
 * Walks from the object itself up to its root and stops at the first enabled group with either
 * flag off.
 */
#include "engine/ui/CanvasGroup.h"

namespace ot {

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (g->enabled() && (!g->interactable || !g->blocksRaycasts)) return false;
        }
    }
    return true;
}

}  // namespace ot
