#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {
class Text;
}

// An authoring aid: puts a random entry of `randomStrings` into a label while the scene is being
// made, so placeholder texts differ. It does nothing while the game runs.
class RandomTextSetterEditor : public ot::Component {
    OT_CLASS(RandomTextSetterEditor, ot::Component)

public:
    // The label on the same object when left empty.
    ot::Ref<ot::Text> textComponent;
    std::vector<std::string> randomStrings;

    // Run by the scene's authoring step each time the settings change; never during play.
    void onValidate();
};
