/*
 * Loads the whole open world and checks that the phone's shops, clothing samples and canvas are
 * wired to the hub and to the on-screen controls. The phone refers to its items by position in
 * parallel lists, so most checks are about equal lengths and matching order. The last test follows
 * one ordered bike from its template through entering and leaving, and reads the result from the
 * controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/phone/MobilePhoneController.h"
#include "platform/character/WeaponPickup.h"
#include "platform/vehicle/BikeController.h"
#include "platform/vehicle/CarController.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The open world as the program builds it: the phone and what its orders place.
class PhoneBuilderTest : public EngineFixture {
protected:
    PhoneBuilderTest() {
        registerModalWindowTemplates(engine.resources());
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        frames(1);
        // The singleton is read after a frame has run; the plain pointer holds only while this
        // scene stays loaded.
        phone = MobilePhoneController::instance.get();
    }

    MobilePhoneController* phone = nullptr;
};

TEST_F(PhoneBuilderTest, EveryShopItemHasItsButtonLabelPreviewAndTemplateIndexForIndex) {
    GameController& hub = *GameController::instance;
    // The members are references into the phone and the hub, so no list is copied and the checks
    // see the live data.
    struct Shop {
        const char* kind;
        const std::vector<MobilePhoneController::ObjPriceClass>& prices;
        const std::vector<Ref<GameObject>>& previews;
        const std::vector<Template>& templates;
    };
    for (const Shop& shop : {Shop{"Car", phone->carPricesList, phone->allCarsObjects, hub.cars},
                             Shop{"Bike", phone->bikePricesList, phone->allBikesObjects, hub.bikes},
                             Shop{"Gun", phone->gunsPricesList, phone->allGunsObjects, hub.Guns}}) {
        SCOPED_TRACE(shop.kind);
        ASSERT_FALSE(shop.prices.empty());
        // Equal lengths are asserted, not just expected, because the loop uses one index for all
        // three lists.
        ASSERT_EQ(shop.previews.size(), shop.prices.size());
        ASSERT_EQ(shop.templates.size(), shop.prices.size());
        for (std::size_t i = 0; i < shop.prices.size(); ++i) {
            EXPECT_TRUE(shop.prices[i].VehButtonImg && shop.prices[i].vehPriceText && shop.previews[i]);
            GameObject& placed = engine.instantiate(shop.templates[i]);
            // The name ties a template to its place in the shop: the second bike has to come out
            // as Bike1, so two swapped templates fail here.
            EXPECT_EQ(placed.name(), shop.kind + std::to_string(i));
            // The kind is a character pointer, so it is wrapped in a string to compare the text
            // and not the address.
            const bool vehicle = std::string(shop.kind) != "Gun";
            EXPECT_EQ(placed.getComponent<Vehicle>() != nullptr, vehicle);
            EXPECT_EQ(placed.getComponent<WeaponPickup>() != nullptr, !vehicle);
            EXPECT_EQ(placed.tag() == "Vehicle", vehicle);
        }
    }
}

TEST_F(PhoneBuilderTest, EveryClothingSampleHasAPriceAndALockMarkerAtChildOne) {
    for (const auto* samples :
         {&phone->BodyTypeSamplesImgs, &phone->TrouserTypeSamplesImgs, &phone->TankTopTypeSamplesImgs,
          &phone->HoodieTypeSamplesImgs, &phone->HatTypeSamplesImgs}) {
        for (const auto& sample : *samples) {
            ASSERT_TRUE(sample);
            // The lock marker is found by position, as the second child, so a child inserted
            // before it would move it. The name check below catches that.
            const Transform* lock = sample->transform().child(1);
            ASSERT_NE(lock, nullptr);
            EXPECT_NE(lock->gameObject().name().find("Lock"), std::string::npos);
        }
    }
    EXPECT_EQ(phone->BodyTypeSamplesPrices.size(), phone->BodyTypeSamplesImgs.size());
    EXPECT_EQ(phone->TrouserTypeSamplesPrices.size(), phone->TrouserTypeSamplesImgs.size());
    EXPECT_EQ(phone->TankTopTypeSamplesPrices.size(), phone->TankTopTypeSamplesImgs.size());
    EXPECT_EQ(phone->HoodieTypeSamplesPrices.size(), phone->HoodieTypeSamplesImgs.size());
    EXPECT_EQ(phone->HatTypeSamplesPrices.size(), phone->HatTypeSamplesImgs.size());
    // The defaults the restore falls back to are items of their lists.
    EXPECT_GT(phone->HoodieTypeSamplesImgs.size(), 2u);
    // Indexes count from zero, so a default hat at index 4 needs at least five hats, as the hoodie
    // at index 2 needs three.
    EXPECT_GT(phone->HatTypeSamplesImgs.size(), 4u);
}

TEST_F(PhoneBuilderTest, ThePhoneComesInAndGoesWithItsCanvas) {
    const Canvas& canvas = *phone->canvasMain;
    EXPECT_FALSE(canvas.enabled());
    // The canvas switch and the object's active state are separate, so both are checked on the way
    // in and on the way out.
    EXPECT_FALSE(engine.findActive("MobilePhone"));
    UIManager::instance->showMobile();
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(engine.findActive("HomeScreen"));
    UIManager::instance->hideMobile();
    EXPECT_FALSE(canvas.enabled());
    EXPECT_FALSE(engine.findActive("MobilePhone"));
}

TEST_F(PhoneBuilderTest, APlacedBikeReportsToTheControls) {
    UIManager& controls = *UIManager::instance;
    GameObject& bike = engine.instantiate(GameController::instance->bikes[1]);
    auto& ride = *bike.getComponent<BikeController>();
    GameObject& player = *GameController::instance->Player;
    // The bike is moved onto the player and given a frame, after which the controls must offer the
    // enter button.
    bike.transform().setPosition(player.transform().position());
    frames(1);
    EXPECT_TRUE(controls.EnterVehicleButton->activeSelf());
    // Entering is called on the bike itself, not through the button, so the changes checked below
    // have to come from the bike's own report to the controls.
    ride.enter(&player);
    EXPECT_TRUE(controls.isOnVehicle);
    EXPECT_FALSE(controls.EnterVehicleButton->activeSelf());
    // The controls must hold the body of this very bike, not just some bike.
    EXPECT_EQ(controls.bikeRigid.get(), bike.getComponent<Rigidbody>());
    EXPECT_TRUE(engine.findActive("VehicleControls"));
    ride.exit();
    EXPECT_FALSE(controls.isOnVehicle);
    EXPECT_FALSE(engine.findActive("VehicleControls"));
}

}  // namespace
}  // namespace ot::test
