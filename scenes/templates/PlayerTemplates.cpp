/*
 * Makes the playable characters from one recipe, in which only the kind's name, the fight category
 * and the melee style differ. Running a template builds the controllable character, hangs the kind
 * and hand objects under it, and adds the lock-on, the shooter manager and the dash. The fight
 * controller comes last, and its near and far events play the slash effects by name.
 */
#include "scenes/templates/PlayerTemplates.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/fight/SwordEffects.h"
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
constexpr float kSlashSeconds = 0.5f;

// A lunge's slash: shown where the character stands, gone half a second later.
ot::Template slash(const char* name) {
    return [name](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& effect = engine.createObject(name);
        // The removal is scheduled as the effect is made, so whoever spawns a slash need not keep
        // track of it.
        engine.destroy(&effect, kSlashSeconds);
        return effect;
    };
}

// Near and far lunges each play their slash.
void addSwordEffects(ot::GameObject& player, MyTargetController& fight) {
    auto& effects = player.addComponent<SwordEffects>();
    effects.allEffectPrefabs = {slash("NearSlash"), slash("FarSlash")};
    // The numbers 0 and 1 match the order of allEffectPrefabs, and the names match the arguments
    // wired below, so the lists and the wiring must change together.
    effects.effects = {{"NearSlash", ot::Ref<ot::GameObject>(), 0}, {"FarSlash", ot::Ref<ot::GameObject>(), 1}};
    fight.effectToPlayFromNearEvent.wire(effects, "PlayEffectByName", std::string("NearSlash"));
    fight.effectToPlayFromFarEvent.wire(effects, "PlayEffectByName", std::string("FarSlash"));
}

ot::Template character(const char* kind, Category category, Style style) {
    return [kind, category, style](ot::Engine& engine) -> ot::GameObject& {
        ot::GameObject& player = ot::ControllableCharacter::build(engine, "Player");
        player.setTag("Player");
        // This relies on build having already put a CharacterController on the player.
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
            // The player is still built in full; only the link from its dash to the HUD is left
            // out.
            ot::Log::warning("PlayerTemplates: no UIManager; the dash does not report to the HUD");
        }
        auto& fight = player.addComponent<MyTargetController>();
        fight.choosePlayer = category;
        addSwordEffects(player, fight);
        return player;
    };
}

}  // namespace

std::vector<ot::Template> playableCharacterTemplates() {
    // The position is the stored index: Katana is 1, so inserting an entry before it would turn a
    // stored 1 into another character. Assassin and Ninja share the Unarmed style and are told
    // apart by category.
    return {character("Assassin", Category::Assassin, Style::Unarmed),
            character("Katana", Category::Katana, Style::Katana), character("Ninja", Category::Ninja, Style::Unarmed),
            character("Sword", Category::Sword, Style::Sword)};
}
