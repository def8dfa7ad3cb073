#pragma once

#include <vector>

#include "engine/Resources.h"

// The playable characters, in the order of the stored "SelectedPlayer" index.
std::vector<ot::Template> playableCharacterTemplates();
