#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace ot {

// A particle effect as data: whether it plays, how often it was played and cleared, and the
// settings the game changes. It runs on game time: a non-looping effect stops `duration`
// seconds of game time after it was played. Disabling it or its object stops it.
class ParticleSystem : public Component {
    OT_CLASS(ParticleSystem, Component)

public:
    static void registerMethods(ClassInfo& cls);

    bool playOnAwake = true;  // an effect made from a template shows at once
    bool loop = true;
    float duration = 5.0f;
    Color startColor;

    float emissionRate() const { return emissionRate_; }
    // Particles per second; a negative rate or one that is not a number is taken as 0.
    void setEmissionRate(float perSecond);

    // Starts the effect (again, from its beginning), counted even while it plays; an inactive
    // effect does not play and logs why.
    void play();
    void stop();
    // Removes the particles alive now; it does not stop the effect.
    void clear() { ++clearCount_; }
    bool isPlaying() const;
    int playCount() const { return playCount_; }
    int clearCount() const { return clearCount_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    std::int64_t startedAt_ = 0;
    float emissionRate_ = 10.0f;
    int playCount_ = 0;
    int clearCount_ = 0;
};

}  // namespace ot
