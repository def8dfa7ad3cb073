/*
 * Follows guns made from templates into the hands of a bare player that has just a capsule and a
 * shooter manager. One case drops a gun and walks the player to it; the other hands a scoped gun
 * straight to the manager and makes it aim.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/character/WeaponPickup.h"
#include "scenes/templates/WeaponTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class WeaponTemplatesTest : public EngineFixture {
protected:
    WeaponTemplatesTest() {
        player.addComponent<CapsuleCollider>().center = Vector3{0.0f, 1.0f, 0.0f};
        // The gun will land at z 8, 18 units away, so its landing can be checked before the player
        // is near enough to take it.
        player.transform().setPosition({0, 0, -10});
    }

    // Must stay declared before the shooter, whose initializer adds a component to this object.
    GameObject& player = engine.createObject("Player");
    ShooterManager& shooter = player.addComponent<ShooterManager>();
};

// An order lands a gun in front of and above the player; the player walks up to it and holds it.
TEST_F(WeaponTemplatesTest, AnOrderedGunFallsToTheGroundAndIsTakenByWalkingPast) {
    GameObject& pistol = engine.instantiate(gunPickupTemplate("Pistol"), {0, 5, 8}, Quaternion::identity());
    frames(1);
    // One frame is enough to bring the gun from height 5 down to 0, with x and z unchanged.
    EXPECT_TRUE(Vector3::approximately(pistol.transform().position(), {0, 0, 8}));
    auto* weapon = pistol.getComponent<ShooterWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->scopeViewOn());
    EXPECT_TRUE(weapon->scopeCamera.empty());

    // Stops 1.2 units to the side of the gun: being near is enough, standing on it is not needed.
    player.transform().setPosition({1.2f, 0, 8});
    frames(2);
    EXPECT_TRUE(pistol.getComponent<WeaponPickup>()->taken());
    EXPECT_EQ(shooter.currentWeapon().get(), weapon);
}

TEST_F(WeaponTemplatesTest, AScopedGunShowsItsScopeWhileAimed) {
    // The second argument asks for the scope; the pistol above, made without it, has an empty
    // scopeCamera.
    GameObject& rifle = engine.instantiate(gunPickupTemplate("Sniper", true));
    auto* weapon = rifle.getComponent<ShooterWeapon>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_FALSE(weapon->scopeCamera.empty());
    EXPECT_FALSE(weapon->scopeCamera->enabled());
    shooter.setCurrentWeapon(weapon);
    shooter.setAlwaysAiming(true);
    frames(1);
    EXPECT_TRUE(weapon->aimCanvas->activeInHierarchy());
    EXPECT_TRUE(weapon->scopeCamera->enabled());
    EXPECT_EQ(Camera::main(engine), nullptr) << "the scope is no main camera";
    // Aiming is still forced on here, so the scope view can be closed without lowering the weapon
    // first.
    weapon->disableScopeView();
    EXPECT_FALSE(weapon->scopeViewOn());
}

}  // namespace
}  // namespace ot::test
