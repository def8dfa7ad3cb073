#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace ot {

class TweenManager;
class TweenRecord;

// A caller's handle to one tween. It never keeps the tween alive: once the tween has ended or been
// killed the handle reads as inactive and every operation on it does nothing. Options are meant to
// be set in the same call chain that makes the tween (before its first step):
//     engine.tweens().move(t, target, 1.0f).setEase(Ease::InOutQuad).onComplete([] { ... });
class Tween {
public:
    Tween() = default;

    bool isActive() const;
    bool isPlaying() const;
    // Ended by itself (or by kill with complete) and still held: only tweens without auto-kill.
    bool isComplete() const;
    float duration() const;
    // Seconds played since its delay ended, loops included.
    float elapsed() const;
    std::string id() const;

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // True: runs in real time, also while the game is paused.
    Tween& setUpdate(bool independentOfTimeScale);
    // -1 loops for ever (and never completes by itself).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    // Off: when it ends it stays, held at its end, until killed; it can be restarted.
    Tween& setAutoKill(bool autoKill);
    Tween& setId(std::string id);
    // Runs when the tween ends by itself, or when it is killed with complete; never otherwise.
    Tween& onComplete(std::function<void()> callback);

    // Stops it. With `complete`: first jumps to the end value and runs the completion callback.
    void kill(bool complete = false);
    // Jumps to the end value and runs the completion callback, as if it had ended by itself.
    void complete();
    void pause();
    void play();
    // From its start value again, delay included.
    void restart();

private:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenRecord> record, TweenManager* manager) : record_(std::move(record)), manager_(manager) {}
    std::shared_ptr<TweenRecord> live() const;

    std::weak_ptr<TweenRecord> record_;
    TweenManager* manager_ = nullptr;  // used only while the record is alive, which the manager owns
};

}  // namespace ot
