#pragma once

class GameController;
namespace ot {
class Engine;
}

// The stats panel (health refill shown while hurt, stamina upgrade, their rewarded-ad offers), the
// skills panel with its lock marks and unlock announcements, the hub's skill progress bar fed by
// every enemy's defeat, and the infinite-sprint offer with its countdown. Built after the hub's
// services, the horses, the street enemies and the fighting room, whose enemies it counts.
void buildStatsAndSkills(ot::Engine& engine, GameController& hub);
