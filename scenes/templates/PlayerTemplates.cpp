#include "scenes/templates/PlayerTemplates.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "scenes/templates/DashHudLink.h"

namespace {

using Category = MyTargetController::PlayerCategory;
using Style = ot::CharacterController::MeleeStyle;

constexpr float kLockOnRange = 15.0f;

ot::Template character(const char* kind, Category category, Style style) {
    return [kind, category, style](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& player = ot::ControllableCharacter::build(engine, "Player");
        player.setTag("Player");
        player.getComponent<ot::CharacterController>()->meleeStyle = style;
        engine.createObject(kind, &player);
        ot::GameObject& hand = engine.createObject("RightHand", &player);
        hand.transform().setLocalPosition({0.3f, 1.2f, 0.3f});

        auto& lock = player.addComponent<ot::ShooterLockOn>();
        lock.tagsToFind = {"Enemy"};
        lock.range = kLockOnRange;
        player.addComponent<ot::ShooterManager>().weaponHolder = &hand;
        auto& dash = player.addComponent<ot::GroundDash>();
        // The controls may not have woken yet when the hub makes the player during the scene's build.
        if (auto* controls = engine.findObjectOfType<UIManager>()) {
            linkDashToHud(dash, *controls);
        } else {
            ot::Log::warning("PlayerTemplates: no UIManager; the dash does not report to the HUD");
        }
        player.addComponent<MyTargetController>().choosePlayer = category;
        return player;
    };
}

}  // namespace

std::vector<ot::Template> playableCharacterTemplates() {
    return {character("Assassin", Category::Assassin, Style::Unarmed),
            character("Katana", Category::Katana, Style::Katana), character("Ninja", Category::Ninja, Style::Unarmed),
            character("Sword", Category::Sword, Style::Sword)};
}
