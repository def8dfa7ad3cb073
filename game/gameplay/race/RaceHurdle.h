#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/WiredEvent.h"

// A hurdle on a race course. A horse ridden by the player that does not clear it knocks it over:
// `onHorseHit` is raised once (the level wires it to the hurdle chances). AI horses and a horse
// without a rider pass.
class RaceHurdle : public ot::Component, public ot::Inspectable {
    OT_CLASS(RaceHurdle, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kPlayerTag = "Player";

    ot::WiredEvent onHorseHit;

    bool knocked() const { return knocked_; }

    void onTriggerEnter(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    bool knocked_ = false;
};
