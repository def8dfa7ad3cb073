#pragma once

#include "engine/Component.h"

namespace ot {

// A particle effect drawn inside the UI. Headless, it only records whether it has played.
class UiParticleEffect : public Component {
    OT_CLASS(UiParticleEffect, Component)

public:
    static void registerMethods(ClassInfo& cls);

    bool playOnEnable = true;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    bool hasPlayed() const { return timesPlayed_ > 0; }
    int timesPlayed() const { return timesPlayed_; }

protected:
    void onEnable() override;

private:
    bool playing_ = false;
    int timesPlayed_ = 0;
};

}  // namespace ot
