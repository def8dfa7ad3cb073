#pragma once

#include <string>

#include "engine/Template.h"

// A gun lying in the world for a character to take: the gun itself, named and shown as `name`, a
// trigger a character picks it up through, and its scope view off (the aim canvas and, when
// `scoped`, the scope camera). Placed in the air, it drops to the ground on its first frame.
ot::Template gunPickupTemplate(std::string name, bool scoped = false);
