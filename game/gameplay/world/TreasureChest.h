#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class Animation;
class GameObject;
}  // namespace ot

// A chest opened once with the on-screen button shown while the player is near: the opening clip at
// once, the cash a second later, and a mark stored under the chest's object name, so the chest is
// gone at every later start of the scene. Chests sharing a name share the mark.
class TreasureChest : public ot::Component, public ot::Inspectable {
    OT_CLASS(TreasureChest, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kOpenClip = "Chest-Open";
    static constexpr float kPaySeconds = 1.0f;
    static constexpr float kEffectAbove = 0.5f;
    static constexpr float kEffectSeconds = 3.0f;

    ot::Ref<ot::GameObject> canvas;
    ot::Ref<ot::Animation> chestAnim;
    std::int32_t cashValue = 100;

    void getTreasure();
    // Reached as the delayed call "giveCash".
    void giveCash();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void onTriggerEnter(ot::Collider& other) override;
    void onTriggerExit(ot::Collider& other) override;

private:
    void showButton(bool shown);

    bool opening_ = false;
};
