/*
 * Loads the open world into a new engine for each test, then checks the horse, its riders and the
 * mount button through the objects the scene made. The fixture's constructor does the loading, so
 * a test body begins in a town that has already run for a while. The tests reach the scene through
 * the controllers' static `instance` references and by object name. `object` also sees inactive
 * objects, while `engine.findActive` answers only for those that are showing, so the choice
 * between them is part of each check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/BoolEvent.h"
#include "platform/animal/Rider.h"
#include "platform/character/CharacterController.h"
#include "scenes/openworld/OpenWorldScene.h"

namespace ot::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kRiders[] = {"HorseRider_Assassin", "HorseRider_Katana", "HorseRider_Ninja", "HorseRider_Sword"};

class HorsesBuilderTest : public ::testing::Test {
protected:
    // The scene has to be registered before it can be loaded by its index. The 2.2 seconds come to
    // 132 frames.
    HorsesBuilderTest() {
        Log::clear();
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(2.2);
    }
    // Adding 0.5 rounds to the nearest frame. A bare cast could lose one when the quotient lands
    // just below a whole number; 0.1 s must give 6 frames.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.step(kFrame);
    }
    // Any object of that name, active or not.
    GameObject* object(const std::string& name) const {
        // The first match in root order wins, so a later object of the same name is not seen.
        for (GameObject* root : engine.roots()) {
            if (root->name() == name) return root;
            if (Transform* found = root->transform().find(name)) return &found->gameObject();
        }
        return nullptr;
    }

    Engine engine;
};

TEST_F(HorsesBuilderTest, TheHorseAndItsFourRidersWaitForTheChosenCharacter) {
    GameController* hub = GameController::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Horse);
    auto* horse = hub->Horse->getComponent<AnimalController>();
    ASSERT_NE(horse, nullptr);
    // Stops the test here when the horse has no children, since the next line reads child 0.
    ASSERT_GT(hub->Horse->transform().childCount(), 0u);
    EXPECT_EQ(hub->Horse->transform().child(0)->gameObject().name(), "HorseAI");
    for (const char* name : kRiders) {
        // The riders are still inactive, so they can only be found through `object`.
        GameObject* rider = object(name);
        ASSERT_NE(rider, nullptr) << name;
        EXPECT_FALSE(rider->activeInHierarchy()) << name;
        EXPECT_EQ(rider->tag(), "Player") << name;
        EXPECT_NE(rider->getComponent<CharacterController>(), nullptr) << name;
        // A fight controller would take the player's `instance`.
        EXPECT_EQ(rider->getComponent<MyTargetController>(), nullptr) << name;
        ASSERT_NE(rider->getComponent<Rider>(), nullptr) << name;
        EXPECT_EQ(rider->getComponent<Rider>()->storedMount.get(), horse) << name;
    }
    PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->horseRider().get(), object("HorseRider_Assassin"));
}

TEST_F(HorsesBuilderTest, TheMountButtonSwapsAndSeatsTheRiderInOneTap) {
    GameController* hub = GameController::instance.get();
    ASSERT_TRUE(hub && hub->Player && hub->Horse);
    // Two units to the side of the horse; the frames that follow let the button react to the new
    // distance.
    hub->Player->transform().setPosition(hub->Horse->transform().position() + Vector3{-2.0f, 0.0f, 0.0f});
    seconds(0.1);
    GameObject* mount = engine.findActive("MountButton");
    ASSERT_NE(mount, nullptr);
    EXPECT_TRUE(mount->getComponent<Button>()->click());
    seconds(0.1);
    EXPECT_TRUE(hub->Horse->getComponent<AnimalController>()->ridden());
    EXPECT_EQ(Rider::mountOf(*object("HorseRider_Assassin")), hub->Horse->getComponent<AnimalController>());
    EXPECT_FALSE(hub->Player->activeSelf());
    // Once the rider is seated the button must be gone from the active objects.
    EXPECT_EQ(engine.findActive("MountButton"), nullptr);
}

// The sprint event lives for the whole run: each load of the town must not leave a hearer behind.
TEST_F(HorsesBuilderTest, ReloadingTheTownLeavesOneHearerOfTheSprint) {
    auto* sprint = engine.assets().find<BoolEvent>("setSprint");
    ASSERT_NE(sprint, nullptr);
    // One listener is the baseline after the fixture's own load. If each of the three reloads left
    // one behind, the last count would be 4.
    EXPECT_EQ(sprint->onRaised.listenerCount(), 1u);
    for (int load = 0; load < 3; ++load) {
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(0.5);
    }
    EXPECT_EQ(sprint->onRaised.listenerCount(), 1u);
    EXPECT_TRUE(sprint->onRaised.actions().empty());
}

}  // namespace
}  // namespace ot::test
