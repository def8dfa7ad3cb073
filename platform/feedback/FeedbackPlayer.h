#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/WiredEvent.h"

namespace ot {

// A named effect authored in the scene (a sound, a camera shake, slow motion, a dash impact) that
// gameplay fires and forgets: `play` returns at once, the caller neither waits for it nor stops it,
// and the player's own settings decide what it does (`onPlay`, wired in the scene to the sound or
// shake it drives) and for how long it runs (`duration`). Playing again while it runs starts it
// over. Headless, it keeps how often it played and whether it still runs.
class FeedbackPlayer : public Component, public Inspectable {
    OT_CLASS(FeedbackPlayer, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // What the screen calls it; the object's name when empty.
    std::string label;
    // Seconds it runs after each play; 0: an instant effect.
    float duration = 0.5f;
    // Runs in real time, so it also plays out while the game is paused.
    bool ignoreTimeScale = false;
    // What the effect does, run at each play.
    WiredEvent onPlay;

    // Plays once. A player that is switched off or inactive plays nothing and says so in the log.
    void play();
    // Ends a running play early (scene wiring only; gameplay fires and forgets).
    void stop();

    int playCount() const { return playCount_; }
    bool isPlaying() const;

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    std::int64_t now() const;

    int playCount_ = 0;
    bool started_ = false;
    std::int64_t startedAt_ = 0;
};

}  // namespace ot
