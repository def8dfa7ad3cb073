/*
 * Maps role names to the manager's feedback player fields through one table, which both the static
 * play call and the per-object lookup search. Awake publishes the object as the instance the play
 * call uses, and start sets the engine clock to normal speed.
 */
#include "game/gameplay/hub/MMAllFeedBacksManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using Role = ot::Ref<ot::FeedbackPlayer> MMAllFeedBacksManager::*;

struct RoleEntry {
    std::string_view name;
    Role field;
};

// A new role needs a row here as well as its field, or its name counts as unknown. Names match
// exactly, case included: "dash" does not find "Dash".
constexpr RoleEntry kRoles[] = {
    {"SuperKick", &MMAllFeedBacksManager::SuperKick},
    {"SuperPunch", &MMAllFeedBacksManager::SuperPunch},
    {"Dash", &MMAllFeedBacksManager::Dash},
    {"sloMoEffect", &MMAllFeedBacksManager::sloMoEffect},
    {"healthUp", &MMAllFeedBacksManager::healthUp},
    {"cameraShakeLittle", &MMAllFeedBacksManager::cameraShakeLittle},
    {"pointsClassUp", &MMAllFeedBacksManager::pointsClassUp},
    {"notificationSound", &MMAllFeedBacksManager::notificationSound},
};

const RoleEntry* findRole(std::string_view role) {
    for (const RoleEntry& entry : kRoles) {
        if (entry.name == role) return &entry;
    }
    return nullptr;
}

}  // namespace

void MMAllFeedBacksManager::registerMethods(ot::ClassInfo& cls) {
    cls.method("setTimeScale", &MMAllFeedBacksManager::setTimeScale);
}

void MMAllFeedBacksManager::awake() { instance = this; }

void MMAllFeedBacksManager::start() { engine().clock().setTimeScale(1.0f); }

void MMAllFeedBacksManager::setTimeScale(float val) { engine().clock().setTimeScale(val); }

ot::FeedbackPlayer* MMAllFeedBacksManager::feedbackFor(std::string_view role) const {
    const RoleEntry* entry = findRole(role);
    return entry ? (this->*(entry->field)).get() : nullptr;
}

void MMAllFeedBacksManager::playFeedback(std::string_view role) {
    MMAllFeedBacksManager* manager = instance.get();
    if (!manager) {
        ot::Log::warning(fmt::format("MMAllFeedBacksManager instance not found; {} not played", role));
        return;
    }
    // Tested apart from the lookup below because feedbackFor returns null both for an unknown name
    // and for an empty field, and the two cases are logged differently.
    if (!findRole(role)) {
        ot::Log::error(*manager, fmt::format("no feedback role named {}", role));
        return;
    }
    ot::FeedbackPlayer* player = manager->feedbackFor(role);
    if (!player) {
        ot::Log::warning(*manager, fmt::format("no feedback player set for {}", role));
        return;
    }
    player->play();
}
