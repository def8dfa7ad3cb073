#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class Text;
}  // namespace ot

// The chances of a hurdle race: every hurdle the horse hits takes one; the last one loses the race
// (result -10) and then raises `onGameOverEvent`. Enabling the component gives every chance back.
class PlayerHitChances : public ot::Component, public ot::Inspectable {
    OT_CLASS(PlayerHitChances, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr int kHurdleFailure = -10;

    std::int32_t maxLives = 3;
    // May be absent: the read-out is then skipped.
    ot::Ref<ot::Text> livesText;
    ot::WiredEvent onGameOverEvent;

    void TakeHit();
    int currentLives() const { return currentLives_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onEnable() override;

private:
    void showLives();

    int currentLives_ = 3;
};
