/*
 * Writes one randomly picked string to a label, and changes nothing when there is no label or no
 * string.
 */
#include "game/gameplay/hud/RandomTextSetterEditor.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

void RandomTextSetterEditor::onValidate() {
    // A label set by hand takes precedence over the one found here.
    if (!textComponent) textComponent = getComponent<ot::Text>();
    ot::Text* label = textComponent.get();
    if (!label || randomStrings.empty()) return;
    const auto pick = static_cast<std::size_t>(engine().random().range(0, static_cast<int>(randomStrings.size())));
    if (pick < randomStrings.size()) label->setText(randomStrings[pick]);
}
