#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

// A particle effect that spells a text in the world (a floating "+250 $", a damage number). Each
// play spells the text it holds at that moment and runs for `duration` seconds of game time;
// playing again starts it over. Headless, the screen shows the text while it runs.
class TextParticle : public Component, public Inspectable {
    OT_CLASS(TextParticle, Component)

public:
    static void registerMethods(ClassInfo& cls);

    float duration = 2.0f;
    // Plays each time the component or its object is switched on (a copy made from a template
    // plays at once).
    bool playOnEnable = false;

    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }
    // Sets the text and plays it.
    void spell(std::string value);
    // A particle that is switched off or inactive does not play and says so in the log.
    void play();
    void stop() { started_ = false; }

    bool isPlaying() const;
    int playCount() const { return playCount_; }
    // The text of the latest play.
    const std::string& playedText() const { return playedText_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onEnable() override;
    void onDisable() override { started_ = false; }

private:
    std::string text_;
    std::string playedText_;
    int playCount_ = 0;
    bool started_ = false;
    std::int64_t startedAt_ = 0;
};

}  // namespace ot
