/*
 * Applies a zoom value to the scope camera as its field of view, and makes the latest controller
 * reachable through instance from awake on.
 */
#include "game/gameplay/fight/MySniperZoomController.h"

#include "engine/Camera.h"
#include "engine/Log.h"

void MySniperZoomController::registerMethods(ot::ClassInfo& cls) {
    cls.method("setZoom", &MySniperZoomController::setZoom);
}

void MySniperZoomController::awake() { instance = this; }

void MySniperZoomController::setZoom(float value) {
    ot::Camera* camera = zoomCamera.get();
    if (!camera) {
        ot::Log::warning(*this, "no zoom camera; zoom not set");
        return;
    }
    camera->setFieldOfView(value);
}
