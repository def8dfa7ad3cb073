/*
 * Builds the whole open world anew for each case and checks that its parts are joined: on-screen
 * controls to the controllers behind them, levels to their tutorials, and characters to what
 * follows their death. Joins are proved in two ways, by looking for an action's label on the
 * widgets, and by pressing a widget and reading the state of the controller it should reach. The
 * searches walk down from the scene's roots and take in inactive objects, since a control may be
 * hidden when a case looks for it. The controllers are found through shared instances or by type,
 * so the fixture steps past the scene's start before a case asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/fight/MySniperZoomController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/room/FightingBetController.h"
#include "game/gameplay/room/FightingRoomController.h"
#include "game/gameplay/world/giveItemOnDead.h"
#include "game/gameplay/world/tutorialController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/character/EnemyMeleeAI.h"
#include "scenes/SceneChannels.h"
#include "scenes/openworld/OpenWorldScene.h"

namespace ot::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class WorldBuilderTest : public ::testing::Test {
protected:
    WorldBuilderTest() {
        // The log is shared by the whole process and outlives the engine, so lines from an earlier
        // case would otherwise still be in it.
        Log::clear();
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(2.5);  // the saved level (0) is on
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame: 4.1 seconds become 246 frames. Plain
        // truncation could lose a frame when the division falls a hair short of a whole number.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.step(kFrame);
    }
    // Every wired action of the scene's buttons, hold buttons and sliders, active or not.
    bool wired(const std::string& label) const {
        // A label is the type and the method joined by a dot, as in "GameController.enterInVeh".
        // The first match ends the search, so a true result means at least one widget, not exactly
        // one.
        for (const Button* b : all<Button>()) {
            if (b->onClick.wiredTo(label)) return true;
        }
        for (const EventTrigger* t : all<EventTrigger>()) {
            // A hold button counts if either its press or its release is wired to the action.
            if (t->pointerDown.wiredTo(label) || t->pointerUp.wiredTo(label)) return true;
        }
        for (const Slider* s : all<Slider>()) {
            if (s->onValueChanged.wiredTo(label)) return true;
        }
        return false;
    }
    template <class T>
    std::vector<T*> all() const {
        // The list is a snapshot: objects created after the call are not in it.
        std::vector<T*> out;
        for (GameObject* root : engine.roots()) {
            for (T* c : root->getComponentsInChildren<T>(true)) out.push_back(c);
        }
        return out;
    }

    Engine engine;
};

// Every on-screen control relay reaches the scene: a widget is wired to it, and the relay is one of
// the controls' named methods. Relays of parts not in the town yet are named and skipped.
TEST_F(WorldBuilderTest, EveryControlRelayHasItsWidget) {
    const ClassInfo& relays = UIManager::staticClassInfo();
    struct Relay {
        const char* method;
        const char* widgetMethod;  // what the widget calls (the hold buttons call the repeat)
    };
    const Relay table[] = {
        {"punchButtonHelper", "PunchButton"},
        {"kickButtonHelper", "KickButton"},
        {"showMobile", "showMobile"},
        {"hideMobile", "hideMobile"},
        {"enterFightingRoom", "enterFightingRoom"},
        {"exitFightingRoom", "exitFightingRoom"},
        {"startFight", "startFight"},
        {"callHorse", "callHorse"},
        {"sniperZoom", "sniperZoom"},
    };
    for (const Relay& r : table) {
        SCOPED_TRACE(r.method);
        ASSERT_NE(relays.find(r.method), nullptr);
        // The fighting room's doors and bet button come with the room.
        const bool room = std::string(r.method).find("Fight") != std::string::npos;
        // Matching on "Fight" picks out enterFightingRoom, exitFightingRoom and startFight. They
        // are passed over only when there is no room controller; the other relays must have a
        // widget in any case.
        if (room && !engine.findObjectOfType<FightingRoomController>()) continue;
        EXPECT_TRUE(wired(std::string("UIManager.") + r.widgetMethod));
    }
    // Only the method's existence is asked for here; no widget is looked up for it.
    EXPECT_NE(relays.find("startRace"), nullptr);
}

// Pressing each relay's widget reaches the controller behind it (the horse call: below; punch and
// kick: the fight's own tests).
TEST_F(WorldBuilderTest, EveryRelayWidgetReachesItsController) {
    auto object = [&](const std::string& name) -> GameObject* {
        // Walks the tree with its own stack and sees inactive objects too. The last root and the
        // last child are visited first, so a name that occurs twice may give a different object
        // than scene order suggests; names looked up here should be unique.
        std::vector<Transform*> open;
        for (GameObject* root : engine.roots()) open.push_back(&root->transform());
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name() == name) return &t->gameObject();
            for (Transform* child : t->children()) open.push_back(child);
        }
        return nullptr;
    };
    auto press = [&](const std::string& name) {
        SCOPED_TRACE(name);
        GameObject* o = object(name);
        // A failed assertion inside the lambda leaves only the lambda, so a missing widget ends
        // this press while the rest of the case still runs.
        ASSERT_NE(o, nullptr);
        // The widget is switched on before the click, so the press tests the relay whether or not
        // the scene is showing that button at the moment. The frame after the click lets the
        // effect settle before it is read.
        o->setActive(true);
        ASSERT_NE(o->getComponent<Button>(), nullptr);
        EXPECT_TRUE(o->getComponent<Button>()->click());
        engine.step(kFrame);
    };
    auto shown = [&](const std::string& name) {
        // A missing object counts as not shown, so a wrong name fails the check instead of
        // crashing.
        const GameObject* o = object(name);
        return o && o->activeInHierarchy();
    };

    press("MobileShowButton");
    EXPECT_TRUE(shown("MobileHideButton"));
    press("MobileHideButton");
    EXPECT_TRUE(shown("MobileShowButton"));

    const FightingRoomController* room = FightingRoomController::instance.get();
    ASSERT_NE(room, nullptr);
    // The order is the player's path through the room: the bet is pressed between entering and
    // leaving, while playerInside holds.
    press("EnterFightingRoomButton");
    EXPECT_TRUE(room->playerInside());
    press("BetFightButton");
    EXPECT_TRUE(shown("BetPanel"));
    press("ExitFightingRoomButton");
    EXPECT_FALSE(room->playerInside());

    GameObject* zoom = object("SniperZoomSlider");
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(MySniperZoomController::instance);
    const Camera* lens = MySniperZoomController::instance->zoomCamera.get();
    ASSERT_NE(lens, nullptr);
    Slider& slider = *zoom->getComponent<Slider>();
    // Picks a value the slider does not have yet, 35 if it stands at 30 and 30 otherwise, so that
    // setting it is a real change and the lens can't match by chance.
    const float target = slider.value() == 30.0f ? 35.0f : 30.0f;
    slider.setValue(target);
    EXPECT_FLOAT_EQ(lens->fieldOfView(), target);
}

TEST_F(WorldBuilderTest, TheEnterAndHorseCallButtonsGoThroughTheHubAndTheHorseButtonFollowsItsChannels) {
    EXPECT_TRUE(wired("GameController.enterInVeh"));
    GameObject* call = engine.findActive("CallHorseButton");
    ASSERT_NE(call, nullptr);
    // Kept as a reference because the search by name covers active objects only, and the button is
    // about to be hidden and checked in that state.
    Ref<GameObject> button = call;
    SceneChannels::channel(engine, "CallHorseButtonHideEvent").Raise();
    EXPECT_FALSE(button->activeSelf());
    SceneChannels::channel(engine, "CallHorseButtonShowEvent").Raise();
    EXPECT_TRUE(button->activeSelf());
    // The press reaches the hub: the horse's follow takes the player.
    ASSERT_TRUE(button->getComponent<Button>()->click());
    GameController* hub = GameController::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Horse);
    // The follow component is looked for on the horse's first child, not on the horse itself, so
    // the order of the horse's children matters.
    const auto* follow = hub->Horse->transform().child(0)->gameObject().getComponent<AnimalAIControl>();
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(follow->target().get(), hub->Player.get());
}

TEST_F(WorldBuilderTest, EachLevelHasItsOwnTutorialCreatedWhenItGoesOn) {
    auto* levels = engine.findObjectOfType<LevelsControllerOpenWorld>();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->allLevelsOpenWorld.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* tutorial = levels->allLevelsOpenWorld[i]->getComponent<tutorialController>();
        ASSERT_NE(tutorial, nullptr);
        // A tutorial's level number must equal its level's place in the list, 0 to 2.
        EXPECT_EQ(tutorial->currentLevel, static_cast<int>(i));
    }
    // All three levels have a tutorial component, but the shared instance must be that of the
    // level now on.
    ASSERT_TRUE(tutorialController::instance);
    EXPECT_EQ(tutorialController::instance->currentLevel, 0);
    // Level 0's start showed the movement prompt once.
    EXPECT_EQ(SceneChannels::channel(engine, "PlayerMoveTutorial").timesRaised(), 1);
    EXPECT_NE(engine.findActive("MoveTutorialPrompt"), nullptr);
    // The prompt is still up 2.5 seconds after loading and must be gone 4.1 seconds later, so it
    // has to end by itself within 6.6 seconds.
    seconds(4.1);
    EXPECT_EQ(engine.findActive("MoveTutorialPrompt"), nullptr);
}

TEST_F(WorldBuilderTest, EveryKillableCharacterCarriesItsOutcomeWiredToItsDeath) {
    // Counted so that the loop can't pass by finding nobody; at least five placed characters are
    // expected.
    std::size_t killable = 0;
    for (EnemyMeleeAI* ai : all<EnemyMeleeAI>()) {
        SCOPED_TRACE(ai->gameObject().name());
        const auto* outcome = ai->getComponent<giveItemOnDead>();
        ASSERT_NE(outcome, nullptr);
        EXPECT_TRUE(ai->onDead.wiredTo("giveItemOnDead.giveItemNow"));
        EXPECT_EQ(outcome->itemsList.size(), 2u);
        ++killable;
    }
    EXPECT_GE(killable, 5u);
    auto* hub = GameController::instance.get();
    ASSERT_NE(hub, nullptr);
    // These lists hold templates and not placed characters, so the walk over the scene can't see
    // them. One of each is made to look at what it carries.
    for (const auto* list : {&hub->policeCharacters, &hub->AllEnemies, &hub->enemies}) {
        ASSERT_EQ(list->size(), 1u);
        GameObject& made = engine.instantiate((*list)[0], {100.0f, 0.0f, 100.0f}, Quaternion::identity());
        EXPECT_NE(made.getComponent<giveItemOnDead>(), nullptr) << made.name();
    }
    EXPECT_TRUE(hub->particleCash);
    EXPECT_EQ(hub->starsList.size(), 3u);
}

// The bet opponents are killable too: their defeat counts toward the skills through the outcome
// alone (once), and a bet fight brings no police.
TEST_F(WorldBuilderTest, EveryBetOpponentCarriesTheOutcomeWithoutPolice) {
    auto* bet = engine.findObjectOfType<FightingBetController>();
    ASSERT_NE(bet, nullptr);
    for (const auto* list : {&bet->opponentFighterListNPC1, &bet->opponentFighterListNPC2,
                             &bet->opponentFighterListNPC3, &bet->opponentFighterListNPC4}) {
        // An empty list would skip the loop below and pass unnoticed.
        ASSERT_FALSE(list->empty());
        for (const Template& fighter : *list) {
            // No frame is stepped between the fighters, so they can share one spot: only their
            // wiring is looked at, not a fight.
            GameObject& made = engine.instantiate(fighter, {200.0f, 0.0f, 210.0f}, Quaternion::identity());
            SCOPED_TRACE(made.name());
            const auto* outcome = made.getComponent<giveItemOnDead>();
            ASSERT_NE(outcome, nullptr);
            EXPECT_FALSE(outcome->createPolice);
            const auto* ai = made.getComponent<EnemyMeleeAI>();
            ASSERT_NE(ai, nullptr);
            EXPECT_TRUE(ai->onDead.wiredTo("giveItemOnDead.giveItemNow"));
            EXPECT_FALSE(ai->onDead.wiredTo("GameController.incrementSkillLevelSlider"));
        }
    }
}

}  // namespace
}  // namespace ot::test
