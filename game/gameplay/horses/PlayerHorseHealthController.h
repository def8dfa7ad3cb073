#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class Text;
}

// The horse's lives: "Lives: " and one heart per life left. Nothing after the last life.
class PlayerHorseHealthController : public ot::Component, public ot::Inspectable {
    OT_CLASS(PlayerHorseHealthController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kHeart = "\u2764";

    std::int32_t maxLives = 3;
    ot::Ref<ot::Text> livesText;

    void TakeHit();
    int lives() const { return currentLives; }
    // "Lives: " followed by one heart per life.
    static std::string livesReadout(int lives);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    void refresh();
    std::int32_t currentLives = 0;
};
