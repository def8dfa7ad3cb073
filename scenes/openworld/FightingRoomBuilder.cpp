/*
 * Builds the room with its controller and bet component, then the HUD that drives them. Door
 * presses go through the HUD manager, and the controller's enter and exit events then swap the
 * buttons shown. The bet component opens its panel by its own event and receives the panel's
 * presses in return. Without a HUD manager nothing is created.
 */
#include "scenes/openworld/FightingRoomBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "game/gameplay/room/setNPCForFightingRoom.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/SceneChannels.h"
#include "scenes/templates/KillableCharacter.h"
#include "scenes/templates/PlacedObject.h"
#include "scenes/templates/StreetEnemyTemplates.h"

namespace {

// Far from the streets, so no street enemy notices the player inside and no opponent walks out.
const ot::Vector3 kRoomCentre{200.0f, 0.0f, 200.0f};
// The spots are worked out from the centre, which must stay declared above them to be initialised
// first. The player fights at (206, 0, 200), the opponent stands 4 units further along x at (210,
// 0, 200), and after the fight the player goes to (200, 0, 195).
const ot::Vector3 kEnterSpot = kRoomCentre;
const ot::Vector3 kFightSpot = kRoomCentre + ot::Vector3{6.0f, 0.0f, 0.0f};
const ot::Vector3 kOpponentSpot = kRoomCentre + ot::Vector3{10.0f, 0.0f, 0.0f};
const ot::Vector3 kAfterFightSpot = kRoomCentre + ot::Vector3{0.0f, 0.0f, -5.0f};
constexpr float kPulseSeconds = 0.2f;
const ot::Vector3 kPulseScale{1.15f, 1.15f, 1.15f};

// The opponents are the street's melee fighters; each list draws from its own. Their defeat runs
// the death outcome like any other (skill progress among it), but a bet fight brings no police.
std::vector<ot::Template> fighters(std::initializer_list<const char*> names) {
    std::vector<ot::Template> list;
    for (const char* name : names) {
        // The street template is fetched once, while the list is being filled, and the lambda
        // keeps its own copy. The figure itself is made only when the entry is called, and each
        // call makes another one.
        list.push_back([make = streetEnemyTemplate(name)](ot::Engine& engine) -> ot::GameObject& {
            ot::GameObject& made = make(engine);
            makeKillable(engine, made, {.police = false});
            return made;
        });
    }
    return list;
}

ot::Text& betLabel(ot::Engine& engine, ot::GameObject& panel) {
    ot::Text& label = ot::Widgets::label(engine, "BetPriceText", panel, "100$");
    auto& pulse = label.gameObject().addComponent<ot::TweenAnimation>();
    pulse.type = ot::TweenAnimationType::Scale;
    pulse.endValue = kPulseScale;
    pulse.duration = kPulseSeconds;
    // Two yoyo loops take the label up to 1.15 and back, so it ends at the size it began; an odd
    // number would leave it enlarged.
    pulse.loops = 2;
    pulse.loopType = ot::LoopType::Yoyo;
    // Nothing pulses when the panel appears; the tween waits for a call to play it.
    pulse.autoPlay = false;
    return label;
}

// Builds the panel under the HUD and wires it both ways: its buttons call the bet component, and
// the component's events show or hide the panel. It also fills betPriceText, so the component has
// no label until this has run.
ot::GameObject& buildBetPanel(ot::Engine& engine, ot::GameObject& hud, FightingBetController& bet) {
    ot::GameObject& panel = engine.createObject("BetPanel", &hud);
    ot::Widgets::label(engine, "BetTitle", panel, "Bet on a fight");
    bet.betPriceText = &betLabel(engine, panel);
    // Lower first: a held press reaches the newest, the raise.
    ot::EventTrigger& lower = ot::Widgets::holdButton(engine, "LowerBetButton", panel, "-");
    // Both hold buttons share buttonDown, with false for lowering and true for raising, and both
    // end in the same buttonUp, which needs no direction.
    lower.pointerDown.wire(bet, "buttonDown", false);
    lower.pointerUp.wire(bet, "buttonUp");
    ot::EventTrigger& raise = ot::Widgets::holdButton(engine, "RaiseBetButton", panel, "+");
    raise.pointerDown.wire(bet, "buttonDown", true);
    raise.pointerUp.wire(bet, "buttonUp");
    const char* opponents[] = {"Brawler", "Boxer", "Wrestler", "Champion"};
    // Opponents are numbered from 1: the first pass makes "OpponentButton1", captioned "Brawler",
    // and sends 1, and the last sends 4 for "Champion". The captions follow the order of the four
    // opponent lists filled in buildFightingRoom, so reorder both together.
    for (int i = 0; i < 4; ++i) {
        ot::Widgets::button(engine, "OpponentButton" + std::to_string(i + 1), panel, opponents[i])
            .onClick.wire(bet, "setOpponentNum", i + 1);
    }
    ot::Button& fight = ot::Widgets::button(engine, "FightButton", panel, "Fight");
    fight.onClick.wire(bet, "startFight");
    // The fight button closes the panel itself, after the bet has been told to start. Cancel only
    // tells the bet component, and the panel closes when that raises onCancelFight.
    fight.onClick.wire(panel, "setActive", false);
    ot::Widgets::button(engine, "CancelFightButton", panel, "Cancel").onClick.wire(bet, "cancelFight");
    panel.setActive(false);

    bet.onPlayerEnter.wire(panel, "setActive", true);
    bet.onCancelFight.wire(panel, "setActive", false);
    // The outcome events come back to the component that owns them. WonFight must therefore not
    // raise onFightWin, nor loseFight raise onFightLose, or the calls would go round without end.
    bet.onFightWin.wire(bet, "WonFight");
    bet.onFightLose.wire(bet, "loseFight");
    return panel;
}

}  // namespace

void buildFightingRoom(ot::Engine& engine) {
    auto* controls = engine.findObjectOfType<UIManager>();
    if (!controls) {
        ot::Log::error("FightingRoomBuilder: no UIManager; the fighting room is left out");
        return;
    }
    ot::GameObject& room = engine.createObject("FightingRoom");
    room.transform().setPosition(kRoomCentre);
    auto& controller = room.addComponent<FightingRoomController>();
    // The spot constants already have the room's centre added in, so it must not be added a second
    // time.
    controller.playerRoomEnterPos = &placedObject(engine, "RoomEnterSpot", room, kEnterSpot, 90.0f);
    controller.fightHideButtonEvent = &SceneChannels::channel(engine, "fightHideButtonEvent");
    ot::GameObject* figures[4];
    for (int i = 0; i < 4; ++i) {
        ot::GameObject& figure = engine.createObject("FighterFigure" + std::to_string(i + 1), &room);
        // The figures stand in a row 2.5 apart, 4 units from the centre along z: the offsets -4,
        // -1.5, 1 and 3.5 put them at x 196, 198.5, 201 and 203.5.
        figure.transform().setPosition(kRoomCentre + ot::Vector3{-4.0f + 2.5f * static_cast<float>(i), 0.0f, 4.0f});
        figures[i] = &figure;
    }
    controller.NPC1 = figures[0];
    controller.NPC2 = figures[1];
    controller.NPC3 = figures[2];
    controller.NPC4 = figures[3];

    auto& bet = room.addComponent<FightingBetController>();
    // Yaws of 90 and -90 turn the two fighters towards each other along x, the player looking up
    // the axis and the opponent back down it.
    bet.playerFightPos = &placedObject(engine, "PlayerFightSpot", room, kFightSpot, 90.0f);
    bet.opponentPos = &placedObject(engine, "OpponentSpot", room, kOpponentSpot, -90.0f);
    bet.playerOrgPos = &placedObject(engine, "AfterFightSpot", room, kAfterFightSpot, 90.0f);
    bet.opponentFighterListNPC1 = fighters({"RoomBrawler"});
    bet.opponentFighterListNPC2 = fighters({"RoomBoxer"});
    bet.opponentFighterListNPC3 = fighters({"RoomWrestler"});
    // The fourth list offers two fighters where the others hold one, so the choice within it is
    // left to the bet component.
    bet.opponentFighterListNPC4 = fighters({"RoomChampion", "RoomVeteran"});

    // The crowd at the door: every figure stands in the room at each entry.
    auto& crowd = engine.createObject("FightingRoomCrowd", &room).addComponent<setNPCForFightingRoom>();
    crowd.showNPC1 = crowd.showNPC2 = crowd.showNPC3 = crowd.showNPC4 = true;

    ot::GameObject& hud = engine.createObject("FightingRoomHUD");
    ot::Button& enter = ot::Widgets::button(engine, "EnterFightingRoomButton", hud, "Fighting Room");
    // The crowd is wired ahead of the entry, so the figures to show are settled before the room is
    // entered.
    enter.onClick.wire(crowd, "setNPCsToShow");
    enter.onClick.wire(*controls, "enterFightingRoom");
    ot::GameObject& inside = engine.createObject("FightingRoomButtons", &hud);
    ot::Widgets::button(engine, "ExitFightingRoomButton", inside, "Leave Room")
        .onClick.wire(*controls, "exitFightingRoom");
    ot::Widgets::button(engine, "BetFightButton", inside, "Bet Fight").onClick.wire(*controls, "startFight");
    inside.setActive(false);
    // The buttons follow the controller's events and not the presses, so an entry that never
    // happens leaves the outside button in place. Each event sets both sides, which keeps one of
    // the two showing.
    controller.onFightingRoomEnterEvent.wire(enter.gameObject(), "setActive", false);
    controller.onFightingRoomEnterEvent.wire(inside, "setActive", true);
    controller.onFightingRoomExitEvent.wire(enter.gameObject(), "setActive", true);
    controller.onFightingRoomExitEvent.wire(inside, "setActive", false);
    // The panel hangs on the HUD root beside the inside buttons and not under them, so hiding
    // those does not hide the panel.
    ot::GameObject& panel = buildBetPanel(engine, hud, bet);
    // The bet panel goes with the figures: hidden figures, no bet to place.
    SceneChannels::listen(hud, *controller.fightHideButtonEvent).toInvokeOnRaise.wire(panel, "setActive", false);
}
