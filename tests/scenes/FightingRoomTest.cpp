/*
 * Plays whole bets in a reduced town: choosing an opponent, raising the stake, winning, losing and
 * leaving the room. The fixture loads the scene with 1000 cash and waits until the hub listens for
 * the player's death. fightWithBet then goes through the panel, the held button and the start, and
 * damage to either fighter decides the fight. While a fight runs, the player's death belongs to
 * the bet, so townDeaths shows whether the hub hears deaths at that moment. A win pays at once,
 * but a loss is charged a second later, which many of the waits depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "game/modal/ToastModalWindow.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The name is captured by value because the template runs later, when a fight creates its
// opponent.
Template fighter(std::string name) {
    return [name](Engine& e) -> GameObject& {
        GameObject& object = e.createObject(name);
        object.addComponent<EnemyMeleeAI>();
        return object;
    };
}

// A town reduced to what the room and its bet reach: the hub with a player, the wallet, the room
// with its spots, figures and four opponent lists (list n holds fighters "n-a", "n-b").
class FightingRoomTest : public EngineFixture {
protected:
    FightingRoomTest() {
        registerModalWindowTemplates(engine.resources());
        // The builder is only registered here and runs when loadScene is called further down, so
        // the preferences set in between are in place before the town starts.
        engine.scenes().registerScene(1, "Town", [](Engine& e) {
            e.createObject("Wallet").addComponent<ComboPointsController>();
            GameObject& spawn = e.createObject("Spawn");
            spawn.transform().setPosition({1.0f, 0.0f, 2.0f});
            GameController& hub = e.createObject("GameController").addComponent<GameController>();
            hub.playerInsTransform = &spawn;
            hub.CallHorseButtonHideEvent = &e.assets().getOrCreate<GameEvent>("hideHorseCall");
            hub.CallHorseButtonShowEvent = &e.assets().getOrCreate<GameEvent>("showHorseCall");
            hub.AllPlayers = {[](Engine& en) -> GameObject& {
                GameObject& player = en.createObject("Player");
                player.addComponent<CharacterController>();
                return player;
            }};
            auto place = [&e](const char* name, Vector3 at) -> GameObject* {
                GameObject& o = e.createObject(name);
                o.transform().setPosition(at);
                return &o;
            };
            GameObject& roomObject = e.createObject("Room");
            auto& room = roomObject.addComponent<FightingRoomController>();
            // Every spot has its own x value: 100 on entering, 105 after a fight, 110 for the
            // fighting player and 112 for the opponent. A position therefore tells which step
            // moved a figure.
            room.playerRoomEnterPos = place("Enter", {100.0f, 0.0f, 0.0f});
            room.NPC1 = place("NPC1", {});
            room.NPC2 = place("NPC2", {});
            room.NPC3 = place("NPC3", {});
            room.NPC4 = place("NPC4", {});
            room.fightHideButtonEvent = &e.assets().getOrCreate<GameEvent>("fightHide");
            auto& bet = roomObject.addComponent<FightingBetController>();
            GameObject& label = e.createObject("BetPriceText");
            bet.betPriceText = &label.addComponent<Text>();
            // With autoPlay off the label's tween stays still until something starts it, so
            // opening the panel is what sets it going.
            label.addComponent<TweenAnimation>().autoPlay = false;
            bet.playerFightPos = place("FightSpot", {110.0f, 0.0f, 0.0f});
            bet.playerOrgPos = place("AfterSpot", {105.0f, 0.0f, 0.0f});
            bet.opponentPos = place("OpponentSpot", {112.0f, 0.0f, 0.0f});
            // Pointers let one loop fill the four separate list members; i = 0 gives the first
            // list "1-a" and "1-b".
            std::vector<Template>* lists[] = {&bet.opponentFighterListNPC1, &bet.opponentFighterListNPC2,
                                              &bet.opponentFighterListNPC3, &bet.opponentFighterListNPC4};
            for (int i = 0; i < 4; ++i) {
                *lists[i] = {fighter(std::to_string(i + 1) + "-a"), fighter(std::to_string(i + 1) + "-b")};
            }
            // The outcome events are wired to the bet's own methods by name, so raising onFightWin
            // runs WonFight and raising onFightLose runs loseFight.
            bet.onFightWin.wire(bet, "WonFight");
            bet.onFightLose.wire(bet, "loseFight");
        });
        engine.prefs().setInt("Cash", 1000);
        // Starts as if the player had last been inside the room, which lets a test see the room
        // reset the key to 0.
        engine.prefs().setInt(FightingRoomController::kInRoomKey, 1);
        engine.scenes().loadScene(1);
        frames(2);
        // The hub hooks the player's death a second into the scene.
        seconds(1.1);
        // Counts the deaths that get through to the hub; the count stays still while a fight has
        // taken the player's death over.
        GameController::instance->PlayerDeadEvent.addListener([this] { ++townDeaths; });
        // Lines logged while the town was built are dropped, so log checks see only what a test
        // causes.
        Log::clear();
    }

    FightingRoomController& room() { return *FightingRoomController::instance; }
    FightingBetController& bet() { return *FightingBetController::instance; }
    GameObject& player() { return *GameController::instance->Player; }
    CharacterController& body() { return *player().getComponent<CharacterController>(); }
    int cash() { return ComboPointsController::instance->cash; }
    Vector3 at() { return player().transform().position(); }
    std::string toastText() const {
        GameObject* object = engine.findActive("ToastModalWindow");
        auto* toast = object ? object->getComponent<ToastModalWindow>() : nullptr;
        return toast ? toast->Header() + " / " + toast->Body() : "none";
    }
    std::string label() { return bet().betPriceText->text(); }
    // Opens the panel, holds the raise button for the given frames and starts the fight. The stake
    // opens at 100 and grows by 5 per frame, so 40 frames make 300 and 0 frames leave 100.
    void fightWithBet(int raiseFrames) {
        bet().showBetPanel();
        bet().buttonDown(true);
        frames(raiseFrames);
        bet().buttonUp();
        bet().startFight();
    }
    EnemyMeleeAI& opponent() { return *bet().Opp->getComponent<EnemyMeleeAI>(); }

    int townDeaths = 0;
};

TEST_F(FightingRoomTest, TheBetMovesFiveAFrameWhileHeldNeverBelowAHundredAndEveryOpeningStartsAtAHundred) {
    struct Case {
        int startBet;
        bool raise;
        int heldFrames;
        int expected;
    };
    // Lowering 105 by one step gives exactly 100, while 60 lowered frames from 130 would reach
    // -170 and stop at 100. Raising 100 for 60 frames adds 300.
    const std::vector<Case> cases{
        {100, false, 1, 100}, {105, false, 1, 100}, {100, true, 60, 400}, {130, false, 60, 100}, {100, true, 1, 105}};
    for (const Case& c : cases) {
        bet().showBetPanel();
        // Opening the panel sets the bet back to 100, so the starting value has to be written
        // after it.
        bet().minBet = c.startBet;
        bet().buttonDown(c.raise);
        frames(c.heldFrames);
        bet().buttonUp();
        // Three more frames after the release show that the bet no longer moves once the button is
        // up.
        frames(3);
        EXPECT_EQ(bet().minBet, c.expected) << c.startBet << (c.raise ? " raised" : " lowered");
        EXPECT_EQ(label(), std::to_string(c.expected) + "$");
    }
    bet().showBetPanel();
    EXPECT_EQ(bet().minBet, 100);
    EXPECT_EQ(label(), "100$");
    EXPECT_TRUE(bet().dt->isPlaying());
}

TEST_F(FightingRoomTest, TheChoiceNamesItsListAndAnyOtherNumberDrawsFromTheFourth) {
    // 1, 2 and 3 name their own lists; 0, 4 and -1 fall through to the fourth.
    const std::vector<std::pair<int, std::string>> cases{{1, "1-b"}, {2, "2-b"}, {3, "3-b"},
                                                         {0, "4-b"}, {4, "4-b"}, {-1, "4-b"}};
    for (const auto& [num, name] : cases) {
        bet().setOpponentNum(num);
        // The scripted draw of 1 picks the second entry of the list, hence the "-b" names.
        engine.random().scriptInt(1);
        bet().startFight();
        ASSERT_TRUE(bet().Opp) << num;
        EXPECT_EQ(bet().Opp->name(), name) << num;
        EXPECT_EQ(bet().Opp->transform().position(), (Vector3{112.0f, 0.0f, 0.0f}));
        // The opponent's defeat ends the fight; without it the next startFight would be ignored,
        // because a start during a fight does nothing.
        opponent().takeDamageAmount(1000.0f);
        frames(1);
    }
}

TEST_F(FightingRoomTest, AWinPaysTheBetAtOnceAndTheTownHearsDeathsAgain) {
    fightWithBet(40);
    EXPECT_EQ(at(), (Vector3{110.0f, 0.0f, 0.0f}));
    EXPECT_EQ(toastText(), "Fight / Defeat the opponent to win the bet of 300$");
    // This separate reference follows the opponent itself, so it shows the object's removal a
    // frame later, whatever the bet does with its own Opp.
    Ref<GameObject> opp = bet().Opp;
    opponent().takeDamageAmount(1000.0f);
    // No frame has run since the damage, so the payment, the toast and the move to the after spot
    // happen inside that call: 1000 + 300 = 1300.
    EXPECT_EQ(cash(), 1300);
    EXPECT_EQ(toastText(), "Win / You have just Won the bet of 300$");
    EXPECT_EQ(at(), (Vector3{105.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(bet().isInFightingArena);
    frames(1);
    EXPECT_FALSE(opp);
    // With the fight over, a death is the town's again, and it costs no stake.
    body().takeDamage(1000.0f);
    EXPECT_EQ(townDeaths, 1);
    EXPECT_EQ(cash(), 1300);
}

TEST_F(FightingRoomTest, ALossRestoresThePlayerAtOnceAndChargesTheBetOnceASecondLaterHoweverOftenItDies) {
    fightWithBet(40);
    // The player dies but is back at full health of 200 before the call returns; only the charge
    // is left for later, so the cash is still 1000.
    body().takeDamage(1000.0f);
    EXPECT_EQ(townDeaths, 0);
    EXPECT_FALSE(body().isDead());
    EXPECT_EQ(body().currentHealth(), 200.0f);
    EXPECT_EQ(at(), (Vector3{105.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(bet().Opp);
    EXPECT_EQ(cash(), 1000);
    // During the settling second the bet stays and a second death restores but is not charged again.
    bet().showBetPanel();
    bet().buttonDown(true);
    frames(10);
    bet().buttonUp();
    // Ten frames of raising would have made 350; the stake that is still owed stays at 300.
    EXPECT_EQ(bet().minBet, 300);
    seconds(0.5);
    body().takeDamage(1000.0f);
    EXPECT_EQ(body().currentHealth(), 200.0f);
    EXPECT_EQ(townDeaths, 0);
    // This passes the full second since the first death, and the charge arrives: 1000 - 300 = 700.
    seconds(0.55);
    EXPECT_EQ(cash(), 700);
    EXPECT_EQ(toastText(), "Lose / You have just lost the bet of 300$");
    // A charge queued by the second death would fall due within these two seconds and bring the
    // cash to 400.
    seconds(2.0);
    EXPECT_EQ(cash(), 700);
    EXPECT_FALSE(bet().isInFightingArena);
    body().takeDamage(1000.0f);
    EXPECT_EQ(townDeaths, 1);
}

TEST_F(FightingRoomTest, ASecondStartDuringAFightAndAStartOnAnEmptyListDoNothing) {
    fightWithBet(0);
    GameObject* first = bet().Opp.get();
    // The same opponent object and just two death listeners show that the repeated start neither
    // created a fighter nor hooked the player again.
    bet().startFight();
    EXPECT_EQ(bet().Opp.get(), first);
    EXPECT_EQ(body().onDead.listenerCount(), 2u);  // the hub's and the one fight's
    opponent().takeDamageAmount(1000.0f);

    bet().opponentFighterListNPC4.clear();
    // 7 is outside 1 to 3 and so draws from the fourth list, emptied just before; the log names
    // the chosen number, not the list it fell back to.
    bet().setOpponentNum(7);
    // The player stands away from every spot and a known toast is on screen, so a start that moved
    // the player or announced a fight would show.
    player().transform().setPosition({3.0f, 0.0f, 3.0f});
    GameController::instance->ShowToastMessage("before", "Before");
    bet().startFight();
    EXPECT_TRUE(Log::contains("opponent list 7 is empty; no fight"));
    EXPECT_FALSE(bet().isInFightingArena);
    EXPECT_EQ(at(), (Vector3{3.0f, 0.0f, 3.0f}));
    EXPECT_EQ(toastText(), "Before / before");
}

TEST_F(FightingRoomTest, LeavingTheRoomCallsOffARunningFightButALostOneStillCharges) {
    room().enterRoom();
    fightWithBet(0);
    // Leaving ends the running fight without a result: the opponent is gone and the next death
    // goes to the town.
    room().exitRoom();
    EXPECT_FALSE(bet().isInFightingArena);
    EXPECT_FALSE(bet().Opp);
    body().takeDamage(1000.0f);
    EXPECT_EQ(townDeaths, 1);
    // The town's death left the player dead, so the health is restored before the second half
    // needs a living fighter.
    body().resetHealth();

    room().enterRoom();
    fightWithBet(0);
    body().takeDamage(1000.0f);
    // The fight was lost before the player left, so the stake of 100 still falls due: 1000 - 100 =
    // 900, and the further wait shows it is taken once.
    room().exitRoom();
    seconds(1.1);
    EXPECT_EQ(cash(), 900);
    seconds(1.1);
    EXPECT_EQ(cash(), 900);
}

TEST_F(FightingRoomTest, TheRoomRemembersWhereThePlayerStoodAndLeavingWithoutEnteringGoesToTheSpawn) {
    // The fixture stored 1, so the 0 was written by the room's start. The default of -1 tells a
    // missing key from a stored 0.
    EXPECT_EQ(engine.prefs().getInt(FightingRoomController::kInRoomKey, -1), 0);
    EXPECT_FALSE(room().NPC1->activeSelf());
    player().transform().setPosition({7.0f, 0.0f, 7.0f});
    // Nothing was remembered by an entry, so the exit falls back to the hub's spawn at (1, 0, 2)
    // and not to where the player stands.
    room().exitRoom();
    EXPECT_EQ(at(), (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(engine.assets().find<GameEvent>("showHorseCall")->timesRaised(), 1);

    // The choice is made before entering and takes effect on entry: figures 1 and 3 appear, and
    // the exit hides them again.
    room().setNPCsToShow(true, false, true, false);
    player().transform().setPosition({7.0f, 0.0f, 7.0f});
    room().enterRoom();
    EXPECT_EQ(engine.prefs().getInt(FightingRoomController::kInRoomKey, -1), 1);
    EXPECT_EQ(engine.assets().find<GameEvent>("hideHorseCall")->timesRaised(), 1);
    EXPECT_EQ(at(), (Vector3{100.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(room().NPC1->activeSelf());
    EXPECT_FALSE(room().NPC2->activeSelf());
    EXPECT_TRUE(room().NPC3->activeSelf());
    room().exitRoom();
    // The place remembered on entry is used now, in contrast to the first exit, which went to the
    // spawn.
    EXPECT_EQ(at(), (Vector3{7.0f, 0.0f, 7.0f}));
    EXPECT_EQ(engine.prefs().getInt(FightingRoomController::kInRoomKey, -1), 0);
    EXPECT_FALSE(room().NPC1->activeSelf());
    // The count covers the whole scene, with its start, two exits and one entry.
    EXPECT_EQ(engine.assets().find<GameEvent>("fightHide")->timesRaised(), 3);
}

// Uses the plain engine fixture, so neither the room nor the bet panel exists for the relays to
// reach.
class FightingRoomRelaysTest : public EngineFixture {};

TEST_F(FightingRoomRelaysTest, TheRelaysWithoutARoomSayEachTimeThatTheyDoNothing) {
    auto& controls = engine.createObject("UIManager").addComponent<UIManager>();
    controls.enterFightingRoom();
    controls.exitFightingRoom();
    controls.startFight();
    controls.startFight();
    EXPECT_EQ(Log::count("no fighting room; enterFightingRoom does nothing"), 1u);
    EXPECT_EQ(Log::count("no fighting room; exitFightingRoom does nothing"), 1u);
    // Two calls must give two lines, which rules out a message shown just the first time.
    EXPECT_EQ(Log::count("no bet panel; startFight does nothing"), 2u);
}

}  // namespace
}  // namespace ot::test
