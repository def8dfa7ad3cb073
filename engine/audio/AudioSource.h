#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace ot {

class AudioSettings;

// One sound a source started, as the tests and the screen read it.
struct AudioPlay {
    std::string clip;
    float volume = 0.0f;       // the source's volume times the one-shot scale
    float heardVolume = 0.0f;  // after the mute switch and the global volume, when it started
    bool oneShot = false;
    float gameTime = 0.0f;  // seconds of game time when it started
    std::uint64_t frame = 0;
};

// Plays clips by name. Nothing is heard: a source keeps what it plays and for how long.
// Playback runs on real time times |pitch|, so sounds go on while the time scale is 0. A clip the
// clip library knows ends after its length unless it loops; a clip of unknown length plays
// until it is stopped. Disabling the source or deactivating its object stops it.
class AudioSource : public Component {
    OT_CLASS(AudioSource, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr std::size_t kKeptPlays = 256;
    static constexpr std::size_t kMaxOneShotVoices = 32;
    // Three times faster, forwards or backwards; the play position stays far inside 64 bits.
    static constexpr float kMaxPitch = 3.0f;

    std::string clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // play at every enable step

    float volume() const { return volume_; }
    void setVolume(float value);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    // Cut to [-kMaxPitch, kMaxPitch] with a log line; not a finite number is refused.
    void setPitch(float value);
    void setMute(bool value) { mute = value; }
    void setClip(std::string name) { clip = std::move(name); }

    // Starts `clip` from its beginning (restarting it if it plays); one-shots go on.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    // Plays another clip over the current one, without changing `clip`.
    void playOneShot(const std::string& clipName, float volumeScale = 1.0f);
    // True while the clip or any one-shot is still sounding and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip that `play` started; 0 when it is not sounding.
    float time() const;

    // The most recent plays, oldest first (at most kKeptPlays); playCount counts all of them and
    // countPlays only the kept ones.
    const std::deque<AudioPlay>& plays() const { return plays_; }
    std::size_t playCount() const { return playCount_; }
    const AudioPlay* lastPlay() const { return plays_.empty() ? nullptr : &plays_.back(); }
    std::size_t countPlays(const std::string& clipName) const;
    void clearPlays();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Voice {
        std::string clip;
        std::optional<std::int64_t> lengthMicros;
        bool oneShot = false;
        std::int64_t positionMicros = 0;  // at the last rebase
    };

    AudioSettings& settings() const;
    std::int64_t now() const;
    std::int64_t positionOf(const Voice& voice) const;
    bool sounding(const Voice& voice) const;
    bool anySounding() const;
    // Folds the time played since the last rebase into every voice and drops finished ones.
    void rebase();
    bool canStart(const std::string& clipName) const;
    Voice makeVoice(const std::string& clipName, bool oneShot) const;
    void record(const std::string& clipName, float volume, bool oneShot);

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    std::int64_t rebasedAt_ = 0;
    bool paused_ = false;
    std::deque<AudioPlay> plays_;
    std::size_t playCount_ = 0;
};

}  // namespace ot
