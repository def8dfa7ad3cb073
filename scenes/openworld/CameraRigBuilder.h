#pragma once

namespace ot {
class Engine;
}

// The town's third-person camera: the object tagged "MainCamera" with the follow camera, which
// takes the player as its target when the player appears, its lens child "TPCVcam", and the small
// shake that the "cameraShakeLittle" effect plays. Built after the HUD, whose effect players it
// binds.
void buildCameraRig(ot::Engine& engine);
