#include "scenes/openworld/HazardsBuilder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hazards/DeathZone.h"
#include "game/gameplay/hazards/GroundResetTrigger.h"
#include "game/gameplay/hazards/deleteItIfFarFromPlayer.h"
#include "game/gameplay/hazards/water.h"
#include "scenes/SceneChannels.h"

namespace {

// The river's bed: a little above the street level, so whoever steps in is in it.
const ot::Vector3 kRiverAt{0.0f, -0.5f, 30.0f};
const ot::Vector3 kRiverSize{16.0f, 1.2f, 6.0f};
// Deep below the streets and wide enough for the whole town, the race courses and the fighting
// room out at (200, 200): one trigger serves them all, since the reset itself asks whether the
// player is in the room.
const ot::Vector3 kGroundResetAt{0.0f, -12.0f, 0.0f};
const ot::Vector3 kGroundResetSize{600.0f, 8.0f, 600.0f};
const ot::Vector3 kBelowTheStreet{5.0f, -10.0f, 5.0f};
const ot::Vector3 kBelowTheRoomFloor{203.0f, -10.0f, 198.0f};
// The old quarry by the clock tower: nothing happens there, but it says so in the log.
const ot::Vector3 kQuarryAt{-40.0f, 0.0f, -30.0f};
const ot::Vector3 kQuarrySize{8.0f, 2.0f, 8.0f};
constexpr float kGroundResetY = 2.0f;

struct Litter {
    const char* name;
    ot::Vector3 at;
};
// Paper blown about near the spawn; it is gone once the player is 20 m away.
constexpr Litter kLitter[] = {
    {"LitterPaper1", {14.0f, 0.0f, -2.0f}},
    {"LitterPaper2", {9.0f, 0.0f, -7.0f}},
};

void buildRiverWater(ot::Engine& engine) {
    ot::GameObject& river = engine.createObject("RiverWater");
    river.transform().setPosition(kRiverAt);
    river.addComponent<ot::BoxCollider>().size = kRiverSize;
    ot::GameObject& splashObject = engine.createObject("RiverSplash", &river);
    auto& splash = splashObject.addComponent<ot::ParticleSystem>();
    splash.playOnAwake = false;
    splash.loop = false;
    splash.duration = 1.0f;
    auto& gulp = engine.createObject("DrownSound", &river).addComponent<ot::AudioSource>();
    gulp.setClip("drown");
    auto& hazard = river.addComponent<water>();
    hazard.collisionEvent.wire(splash, "play");
    hazard.afterResetingPlayerEvent.wire(gulp, "play");
    engine.createObject("RiverMiddle").transform().setPosition({kRiverAt.x, 0.0f, kRiverAt.z});
}

void buildGroundReset(ot::Engine& engine) {
    ot::GameObject& below = engine.createObject("GroundResetBelowTown");
    below.transform().setPosition(kGroundResetAt);
    auto& box = below.addComponent<ot::BoxCollider>();
    box.size = kGroundResetSize;
    box.isTrigger = true;
    below.addComponent<GroundResetTrigger>().resetY = kGroundResetY;
    engine.createObject("BelowTheStreet").transform().setPosition(kBelowTheStreet);
    engine.createObject("BelowTheRoomFloor").transform().setPosition(kBelowTheRoomFloor);
}

void buildDeathZone(ot::Engine& engine) {
    ot::GameObject& quarry = engine.createObject("QuarryDeathZone");
    quarry.transform().setPosition(kQuarryAt);
    quarry.addComponent<ot::BoxCollider>().size = kQuarrySize;
    quarry.addComponent<DeathZone>();
    engine.createObject("QuarryMiddle").transform().setPosition(kQuarryAt);
}

// The check starts once the loading screen lifts, when the level has put the player in place.
void buildLitter(ot::Engine& engine) {
    ot::GameObject& listeners = engine.createObject("LitterListeners");
    GameEvent& lifted = SceneChannels::channel(engine, "hideLoadingEvent");
    auto& start = SceneChannels::listen(listeners, lifted);
    for (const Litter& litter : kLitter) {
        ot::GameObject& paper = engine.createObject(litter.name);
        paper.transform().setPosition(litter.at);
        paper.addComponent<ot::MeshRenderer>().mesh = "paper";
        auto& far = paper.addComponent<deleteItIfFarFromPlayer>();
        start.toInvokeOnRaise.wire(far, "calculateDistance", true);
    }
}

}  // namespace

void buildHazards(ot::Engine& engine) {
    buildRiverWater(engine);
    buildGroundReset(engine);
    buildDeathZone(engine);
    buildLitter(engine);
}
