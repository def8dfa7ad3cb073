#pragma once

namespace ot {
class Engine;
}

class GameController;

// The town's world services: the wanted stars and the police vignette, police and spawned enemies,
// the death outcome on every killable character with its drops, traffic characters, spawn points,
// treasure chests, the junk yard and its sale panel, the horse-call and enter buttons through the
// hub, the tutorial prompts of each level, and the level controller switched off once a level is
// won, so the police can come. Built last: it dresses what the other builders made.
void buildWorld(ot::Engine& engine, GameController& hub);
