/*
 * Takes guns through their life with a character: put in the hand, replaced, aimed, picked up from
 * the world and dropped to the ground. The fixture's player has a hand and a ShooterManager, and
 * its helpers build guns with or without a scope and pickups with a trigger. Aiming, touching and
 * destruction show their results only after frames have run, so most steps are followed by
 * frames(). Display text is compared along with state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/character/WeaponPickup.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class ShooterTest : public EngineFixture {
protected:
    ShooterTest() {
        hand.transform().setParent(&player.transform(), false);
        // Set after parenting, so the offset is relative to the player and the hand moves along
        // with it.
        hand.transform().setLocalPosition({0.3f, 1.2f, 0.2f});
        shooter.weaponHolder = &hand;
        player.addComponent<CapsuleCollider>().center = Vector3{0.0f, 1.0f, 0.0f};
    }

    // A gun with its crosshair and, when scoped, a scope camera, both off as a gun starts.
    ShooterWeapon& gun(const std::string& name, bool scoped = false) {
        // The canvas and camera are children of the gun, so they travel with it, and both start
        // switched off so that a test can see them being turned on.
        GameObject& obj = engine.createObject(name);
        auto& weapon = obj.addComponent<ShooterWeapon>();
        GameObject& canvas = engine.createObject("AimCanvas", &obj);
        canvas.setActive(false);
        weapon.aimCanvas = &canvas;
        if (scoped) {
            auto& camera = engine.createObject("ScopeCamera", &obj).addComponent<Camera>();
            camera.setEnabled(false);
            weapon.scopeCamera = &camera;
        }
        return weapon;
    }
    // A gun waiting in the world behind a trigger of radius 0.5.
    WeaponPickup& pickup(const std::string& name, const Vector3& at) {
        ShooterWeapon& weapon = gun(name);
        weapon.transform().setPosition(at);
        auto& trigger = weapon.gameObject().addComponent<SphereCollider>();
        trigger.radius = 0.5f;
        trigger.isTrigger = true;
        // The pickup sits on the same object as the gun, which is where it looks for something to
        // give.
        return weapon.gameObject().addComponent<WeaponPickup>();
    }
    std::vector<std::string> screen() const {
        std::vector<std::string> lines;
        shooter.describeScreen(lines);
        return lines;
    }

    GameObject& player = engine.createObject("Player");
    GameObject& hand = engine.createObject("RightHand");
    ShooterManager& shooter = player.addComponent<ShooterManager>();
};

TEST_F(ShooterTest, ANewGunSitsInTheHandAndReplacesTheOneHeld) {
    ShooterWeapon& pistol = gun("Pistol");
    // Starts away from the hand, so the position check below proves that the gun was moved and not
    // merely given a new parent.
    pistol.transform().setPosition({5, 0, 5});
    shooter.setCurrentWeapon(&pistol);
    EXPECT_EQ(shooter.currentWeapon().get(), &pistol);
    EXPECT_EQ(pistol.transform().parent(), &hand.transform());
    EXPECT_TRUE(Vector3::approximately(pistol.transform().position(), hand.transform().position()));
    EXPECT_EQ(screen(), (std::vector<std::string>{"gun in hand: Pistol"}));

    ShooterWeapon& rifle = gun("Rifle", true);
    rifle.weaponName = "Sniper";
    // Taken before the swap, because the replaced gun is destroyed and the plain reference to it
    // must not be used afterwards. The Ref reads empty instead.
    Ref<ShooterWeapon> old = &pistol;
    shooter.setCurrentWeapon(&rifle);
    frames(1);
    EXPECT_TRUE(old.empty()) << "one gun at a time";
    EXPECT_EQ(screen(), (std::vector<std::string>{"gun in hand: Sniper"}));

    // Without a holder, putting a gun away still works, and the next gun is attached to the
    // player's own object.
    shooter.weaponHolder.reset();
    Ref<ShooterWeapon> sniper = &rifle;
    shooter.putAwayWeapon();
    frames(1);
    EXPECT_TRUE(sniper.empty());
    EXPECT_TRUE(shooter.currentWeapon().empty());
    EXPECT_TRUE(screen().empty());

    ShooterWeapon& spare = gun("Spare");
    shooter.setCurrentWeapon(&spare);
    EXPECT_EQ(spare.transform().parent(), &player.transform()) << "no hand: the character's own object";
}

TEST_F(ShooterTest, AlwaysAimingFlipsOrIsSet) {
    struct Step {
        const char* call;
        bool after;
    };
    // Starts from off. Setting true twice keeps it on, so the flip after it gives false: a flip
    // works from the stored value, and a repeated set does not toggle.
    const Step steps[] = {{"flip", true},     {"flip", false}, {"set true", true},
                          {"set true", true}, {"flip", false}, {"set false", false}};
    for (const Step& s : steps) {
        const std::string call = s.call;
        if (call == "flip") {
            shooter.setAlwaysAiming();
        } else {
            shooter.setAlwaysAiming(call == "set true");
        }
        EXPECT_EQ(shooter.alwaysAiming(), s.after) << call;
    }
    // The setting was changed with no gun in hand; aiming needs both.
    EXPECT_FALSE(shooter.isAiming()) << "no gun, no aim";
}

TEST_F(ShooterTest, TheScopeViewFollowsTheStartAndEndOfAiming) {
    ShooterWeapon& rifle = gun("Rifle", true);
    shooter.setCurrentWeapon(&rifle);
    frames(1);
    EXPECT_FALSE(rifle.scopeViewOn());

    shooter.setAlwaysAiming(true);
    frames(1);
    EXPECT_TRUE(rifle.aimCanvas->activeSelf());
    EXPECT_TRUE(rifle.scopeCamera->enabled());
    EXPECT_EQ(screen(), (std::vector<std::string>{"gun in hand: Rifle (aiming)"}));

    // Switched off by the scene while aiming, it stays off.
    rifle.disableScopeView();
    // Both parts go off during the call, without waiting for a frame.
    EXPECT_FALSE(rifle.aimCanvas->activeSelf());
    EXPECT_FALSE(rifle.scopeCamera->enabled());
    // The shooter is still aiming through these frames. The view is therefore turned on only when
    // aiming starts, since doing it on each aiming frame would undo the scene's choice.
    frames(3);
    EXPECT_FALSE(rifle.scopeViewOn());

    shooter.setAlwaysAiming(false);
    // This frame lets aiming end before it starts again, and the new start brings the view back.
    frames(1);
    shooter.setAlwaysAiming(true);
    frames(1);
    EXPECT_TRUE(rifle.scopeViewOn());
    shooter.setAlwaysAiming(false);
    frames(1);
    EXPECT_FALSE(rifle.scopeViewOn());
}

TEST_F(ShooterTest, TheAimButtonAimsWhileHeld) {
    VirtualInput& input = VirtualInput::of(engine);
    input.registerButton("Aim");
    shooter.aimButton = "Aim";
    ShooterWeapon& pistol = gun("Pistol");
    shooter.setCurrentWeapon(&pistol);
    // Pressed and left down, unlike a tap, so aiming has to last until the release below.
    input.pressButton("Aim");
    frames(2);
    EXPECT_TRUE(shooter.isAiming());
    // The view must count as on with a null scopeCamera, so code that switches the view has to
    // allow for a gun without one.
    EXPECT_TRUE(pistol.scopeViewOn()) << "the crosshair alone: a pistol has no scope camera";
    input.releaseButton("Aim");
    frames(2);
    EXPECT_FALSE(shooter.isAiming());
    EXPECT_FALSE(pistol.scopeViewOn());
}

TEST_F(ShooterTest, TheFirstShooterToTouchAPickupTakesItsGun) {
    WeaponPickup& lying = pickup("Pistol", {0, 0, 5});
    std::vector<std::string> lines;
    lying.describeScreen(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"gun to pick up: Pistol at (0.0, 0.0, 5.0)"}));
    Probe& scene = probeObject("SceneReaction");
    lying.onPickedUp.wire(scene, "takeObject");
    frames(1);
    // Drops whatever was recorded in the first frame, so the trace holds only the pickup event.
    trace.clear();

    // An object without a shooter passes through and leaves the gun.
    GameObject& walker = engine.createObject("Walker");
    walker.addComponent<SphereCollider>().radius = 0.5f;
    // Stands right on the gun with a collider of its own, so only the missing ShooterManager keeps
    // it from taking the gun.
    walker.transform().setPosition({0, 0, 5});
    frames(2);
    EXPECT_FALSE(lying.taken());

    player.transform().setPosition({0, 0, 4.5f});
    frames(2);
    EXPECT_TRUE(lying.taken());
    ShooterWeapon* held = shooter.currentWeapon().get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), "Pistol");
    EXPECT_EQ(held->transform().parent(), &hand.transform());
    EXPECT_FALSE(held->getComponent<SphereCollider>()->enabled()) << "the gun in hand touches nothing more";
    // The event fires once and carries the character that took the gun, not the gun.
    EXPECT_EQ(trace.joined(), "SceneReaction:object=Player");
    lines.clear();
    lying.describeScreen(lines);
    EXPECT_TRUE(lines.empty());

    // A second shooter walking over the spent pickup gets nothing.
    GameObject& other = engine.createObject("Other");
    auto& otherShooter = other.addComponent<ShooterManager>();
    other.addComponent<SphereCollider>().radius = 0.5f;
    // Placed exactly where the held gun is now, so its sphere would meet the gun's trigger if that
    // were still on.
    other.transform().setPosition(held->transform().position());
    frames(2);
    EXPECT_TRUE(otherShooter.currentWeapon().empty());
    EXPECT_EQ(shooter.currentWeapon().get(), held);
}

TEST_F(ShooterTest, APickupTouchedByAPartOfTheCharacterFindsItsShooter) {
    WeaponPickup& lying = pickup("Pistol", {0, 1.2f, 2});
    // Keeps the gun at height 1.2. The foot is then 0.5 away, within the combined radii of 0.7; on
    // the ground it would be 1.3 away and never touch.
    lying.dropToGround = false;
    // The foot has a collider but no ShooterManager, so the pickup must look for one further up,
    // on its parent.
    GameObject& foot = engine.createObject("Foot", &player);
    foot.addComponent<SphereCollider>().radius = 0.2f;
    foot.transform().setLocalPosition({0, 1.2f, 1.5f});
    frames(2);
    EXPECT_TRUE(lying.taken());
    EXPECT_EQ(shooter.currentWeapon()->name(), "Pistol");
}

TEST_F(ShooterTest, APickupWithoutAGunSaysSoOnceAndStaysForLater) {
    GameObject& empty = engine.createObject("EmptyCrate");
    auto& trigger = empty.addComponent<SphereCollider>();
    trigger.isTrigger = true;
    auto& crate = empty.addComponent<WeaponPickup>();
    empty.transform().setPosition({0, 0, 0.5f});
    frames(2);
    // Moves far off and back to cause a second touch. The crate answers both, stays untaken and
    // still logs its message only once.
    player.transform().setPosition({0, 0, 20});
    frames(2);
    player.transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_FALSE(crate.taken());
    EXPECT_EQ(Log::count("WeaponPickup: no gun on EmptyCrate; nothing picked up"), 1u);
    EXPECT_TRUE(shooter.currentWeapon().empty());
}

// The gun comes to rest on the higher of the collider's top and the ground level 0, but only by
// moving down.
TEST_F(ShooterTest, AGunPlacedInTheAirDropsOntoTheGroundBelow) {
    struct Case {
        const char* what;
        float groundTop;  // no ground collider when below -50
        Vector3 placed;
        float restsAt;
    };
    const Case cases[] = {
        {"onto the collider below", 1.0f, {3, 5, 3}, 1.0f},
        {"onto the ground level when nothing lies below", -100.0f, {3, 5, 3}, 0.0f},
        {"onto the ground level above a collider under it", -2.0f, {3, 5, 3}, 0.0f},
        {"never lifted, even below the ground level", -2.0f, {3, -1.0f, 3}, -1.0f},
    };
    for (const Case& c : cases) {
        Engine world;
        if (c.groundTop > -50.0f) {
            auto& floor = world.createObject("Ground").addComponent<BoxCollider>();
            floor.size = {100, 1, 100};
            // The box is 1 high and centred on its object, so its centre goes half a unit below
            // the wanted top: a top of 1 needs a centre at 0.5.
            floor.transform().setPosition({0, c.groundTop - 0.5f, 0});
        }
        GameObject& obj = world.createObject("Pistol");
        obj.addComponent<ShooterWeapon>();
        // The trigger surrounds the gun's own position and must not be taken for the ground
        // beneath it.
        auto& trigger = obj.addComponent<SphereCollider>();
        trigger.isTrigger = true;
        obj.addComponent<WeaponPickup>();
        obj.transform().setPosition(c.placed);
        world.step(kFrame);
        EXPECT_TRUE(Vector3::approximately(obj.transform().position(), {c.placed.x, c.restsAt, c.placed.z}, 1e-3f))
            << c.what << ": " << obj.transform().position().toString();
    }
}

}  // namespace
}  // namespace ot::test
