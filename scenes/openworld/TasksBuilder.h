#pragma once

namespace ot {
class Engine;
}

// The town's tasks: the task controller with its givers below it (each with its trigger and its run
// of levels: routes of markers, a street fight, races against the clock), the start button, the
// results panel with its rewarded-ad and continue buttons, and the listeners of the task's start and
// end.
void buildTasks(ot::Engine& engine);
