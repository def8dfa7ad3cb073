#pragma once

namespace ot {
class Engine;
}
class GameController;

// The in-game phone on its canvas: the home screen, the dial pad, the car, bike and gun shops with
// their detail panels, the AI and help screens and the clothes shop; the outfit shown on the
// player; and the vehicles and guns the hub places for the phone's orders. Built after the HUD,
// whose phone buttons it opens and closes.
void buildPhone(ot::Engine& engine, GameController& hub);
