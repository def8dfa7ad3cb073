/*
 * Assembles the camera object with its follow and shake components and a lens child, then looks up
 * the hub's effects to tie the small shake to one of them. A missing manager or effect costs the
 * shake and logs a warning, while the rest of the rig stands.
 */
#include "scenes/openworld/CameraRigBuilder.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "platform/fx/CameraShake.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/VirtualCamera.h"

namespace {

constexpr float kWideLens = 45.0f;

// The small shake runs as long as the effect that plays it.
void bindLittleShake(ot::Engine& engine, ot::CameraShake& shake) {
    auto* effects = engine.findObjectOfType<MMAllFeedBacksManager>();
    ot::FeedbackPlayer* little = effects ? effects->cameraShakeLittle.get() : nullptr;
    if (!little) {
        ot::Log::warning("CameraRigBuilder: no cameraShakeLittle effect; the camera will not shake");
        return;
    }
    // The length is copied once, here, so a later change to the effect's duration does not reach
    // the shake.
    shake.duration = little->duration;
    little->onPlay.wire(shake, "shake");
}

}  // namespace

void buildCameraRig(ot::Engine& engine) {
    ot::GameObject& rig = engine.createObject("MainCamera");
    rig.setTag(ot::Camera::kMainCameraTag);
    rig.addComponent<ot::Camera>().setFieldOfView(kWideLens);
    auto& follow = rig.addComponent<ot::FollowCamera>();
    follow.targetTag = "Player";
    auto& shake = rig.addComponent<ot::CameraShake>();
    follow.shake = &shake;
    engine.createObject("TPCVcam", &rig).addComponent<ot::VirtualCamera>().setFieldOfView(kWideLens);
    bindLittleShake(engine, shake);
}
