#include "scenes/templates/PlayerTemplates.h"

#include "engine/Engine.h"
#include "platform/character/CharacterController.h"

namespace {

// A character is an object tagged as the player, with the controller's health and death events.
ot::Template character(const char* kind) {
    return [kind](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& player = engine.createObject("Player");
        player.setTag("Player");
        player.addComponent<ot::CharacterController>();
        engine.createObject(kind, &player);
        return player;
    };
}

}  // namespace

std::vector<ot::Template> playableCharacterTemplates() {
    return {character("Assassin"), character("Katana"), character("Ninja"), character("Sword")};
}
