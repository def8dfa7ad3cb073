/*
 * Loads the stored clothing choice into worn_ and attaches the outfit to the hub's player.
 * showStoredOutfit() reads the numbers first and moves the object afterwards, so worn() and the
 * screen line are current even when no player is found.
 */
#include "game/gameplay/phone/PlayerOutfit.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "game/gameplay/hub/GameController.h"

namespace {

// One row per clothing category. The rows of kSlots must keep the order and the number of the
// entries in worn_, because the loops pair the two by index.
struct Slot {
    const char* key;
    const char* label;
    int fallback;
};
// The shop's defaults when nothing is stored.
constexpr Slot kSlots[] = {
    {"bodyType", "body", 1},     {"trouserType", "trousers", 1}, {"tankType", "tank top", 0},
    {"hoodieType", "hoodie", 2}, {"hatType", "hat", 4},
};

}  // namespace

void PlayerOutfit::registerMethods(ot::ClassInfo& cls) {
    cls.method("showStoredOutfit", &PlayerOutfit::showStoredOutfit);
}

void PlayerOutfit::showStoredOutfit() {
    const ot::PreferenceStore& prefs = engine().prefs();
    for (std::size_t i = 0; i < worn_.size(); ++i) worn_[i] = prefs.getInt(kSlots[i].key, kSlots[i].fallback);
    hatFlipped_ = prefs.getInt("hatFlip", 1) != 0;
    wearOnPlayer();
}

void PlayerOutfit::wearOnPlayer() {
    GameController* hub = GameController::instance.get();
    ot::GameObject* player = hub ? hub->Player.get() : nullptr;
    if (!player) {
        ot::Log::warning(*this, "no player to wear the outfit");
        return;
    }
    // Later orders find the outfit already under the player and skip the move.
    if (transform().parent() != &player->transform()) transform().setParent(&player->transform(), false);
}

void PlayerOutfit::describeScreen(std::vector<std::string>& lines) const {
    std::string line = "outfit:";
    for (std::size_t i = 0; i < worn_.size(); ++i) {
        // The first entry gets no comma: "outfit: body 1, trousers 1".
        line += fmt::format("{} {} {}", i == 0 ? "" : ",", kSlots[i].label, worn_[i]);
    }
    if (hatFlipped_) line += ", hat flipped";
    lines.push_back(line);
}
