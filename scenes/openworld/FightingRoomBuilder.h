#pragma once

namespace ot {
class Engine;
}

// The fighting room away from the streets: its doors on the HUD (through the controls' relays), the
// spots it moves the player and the opponent to, four fighter figures and the crowd that picks them,
// the bet panel with its held bet buttons, opponent choice, fight and cancel, and the four opponent
// lists of street fighters. Built after the HUD controls and the street enemies.
void buildFightingRoom(ot::Engine& engine);
