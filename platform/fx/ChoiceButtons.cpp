/*
 * Shows a single choice in a row by resetting all its buttons and then highlighting one. Buttons
 * that are not set are skipped silently, except the chosen one.
 */
#include "platform/fx/ChoiceButtons.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "platform/fx/ShineEffect.h"

namespace ot {

namespace {

void setShine(Image& image, bool on) {
    // A button without a shine component still changes colour.
    if (auto* shine = image.getComponent<ShineEffect>()) shine->setEnabled(on);
}

}  // namespace

void ChoiceButtons::choose(const Object& owner, std::initializer_list<Choice> row, int chosen) {
    for (const Choice& choice : row) clear(choice.button);
    // The negative test comes before the cast, which would turn -1 into a huge index. Passing -1
    // therefore just clears the row.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= row.size()) return;
    const Choice& choice = row.begin()[chosen];
    mark(owner, choice.button, choice.name);
}

void ChoiceButtons::clear(const Ref<Image>& button) {
    Image* image = button.get();
    if (!image) return;
    image->color = Color::white();
    setShine(*image, false);
}

void ChoiceButtons::mark(const Object& owner, const Ref<Image>& button, const char* name) {
    Image* image = button.get();
    if (!image) {
        Log::warning(owner, fmt::format("{} is not set", name));
        return;
    }
    image->color = Color::green();
    setShine(*image, true);
}

}  // namespace ot
