#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace ot {

// The simple clip player: named clips with lengths, one playing at a time, the previous one
// fading out during a cross-fade. Every request is kept, so callers and tests can read what was
// asked of it.
class Animation : public Component {
    OT_CLASS(Animation, Component)

public:
    static void registerMethods(ClassInfo& cls);

    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
    };
    struct Request {
        std::string clip;
        bool crossFade = false;
        float fadeLength = 0.0f;
    };

    // Played when the component starts, if `playOnStart`.
    std::string defaultClip;
    bool playOnStart = true;

    void addClip(std::string name, float length, bool loop = false);
    bool hasClip(std::string_view name) const { return findClip(name) != nullptr; }

    // False, with a log line once per name, for a clip it does not hold.
    bool play(const std::string& clip);
    bool playDefault();
    bool crossFade(const std::string& clip, float fadeLength);
    bool crossFade(const std::string& clip) { return crossFade(clip, kDefaultFade); }
    void stop();

    // The clip asked for last, until it ends (a clip that does not loop ends at its length).
    bool isPlaying() const;
    // Also true for a clip that is still fading out.
    bool isPlaying(std::string_view clip) const;
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }
    const std::vector<Request>& requests() const { return requests_; }

    static constexpr float kDefaultFade = 0.3f;

protected:
    void start() override;
    void update() override;

private:
    const Clip* findClip(std::string_view name) const;
    bool running(const std::string& clip, float time) const;
    bool begin(const std::string& clip, bool fade, float fadeLength);

    std::vector<Clip> clips_;
    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
    std::string fadingOut_;
    float fadingOutTime_ = 0.0f;
    float fadeLeft_ = 0.0f;
    std::vector<Request> requests_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace ot
