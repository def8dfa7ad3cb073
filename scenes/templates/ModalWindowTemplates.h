#pragma once

namespace ot {
class Resources;
}

// Registers the window templates of every modal window kind and the three button templates under
// "Modal Windows/".
void registerModalWindowTemplates(ot::Resources& resources);
