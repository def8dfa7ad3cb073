#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace ot {

// Something that would draw its object: its component switch says whether it does, and it owns
// its materials. Nothing is drawn; the game sets these and the screen reads them.
class Renderer : public Component {
    OT_CLASS(Renderer, Component)

public:
    static void registerMethods(ClassInfo& cls);

    std::vector<Material> materials{Material("Default")};

    // The name of the first material, or "" when there is none.
    std::string materialName() const;
    // Renames the first material, adding one when there is none.
    void setMaterialName(std::string name);
    // The renderer's own material `index`; nullptr and one log line for an index it lacks.
    Material* material(int index);
    // Drawn: enabled and on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }
};

}  // namespace ot
