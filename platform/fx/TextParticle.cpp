/*
 * Each play copies the current text and stamps the game clock. Whether it still runs is worked out
 * from that stamp on request, so no per-frame update is needed.
 */
#include "platform/fx/TextParticle.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace ot {

void TextParticle::registerMethods(ClassInfo& cls) {
    cls.method("setText", &TextParticle::setText);
    cls.method("spell", &TextParticle::spell);
    cls.method("play", &TextParticle::play);
    cls.method("stop", &TextParticle::stop);
}

void TextParticle::onEnable() {
    if (playOnEnable) play();
}

void TextParticle::spell(std::string value) {
    text_ = std::move(value);
    play();
}

void TextParticle::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("TextParticle " + name() + " is inactive; \"" + text_ + "\" not played");
        return;
    }
    ++playCount_;
    // A copy, so a later setText changes the next play and not the running one.
    playedText_ = text_;
    started_ = true;
    startedAt_ = engine().clock().gameMicros();
}

bool TextParticle::isPlaying() const {
    if (!started_ || !isActiveAndEnabled()) return false;
    // At the default 2 seconds, a play stamped 5,000,000 ends at 7,000,000.
    return engine().clock().gameMicros() - startedAt_ < Clock::toMicros(duration);
}

void TextParticle::describeScreen(std::vector<std::string>& lines) const {
    if (isPlaying()) lines.push_back("text particle \"" + playedText_ + "\"");
}

}  // namespace ot
