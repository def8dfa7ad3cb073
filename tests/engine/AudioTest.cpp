/*
 * Exercises sound sources, the clip library and the global volume by driving the engine's clock
 * and reading back what the sources report. A typical test makes a source on a new object, sets it
 * up, starts it, advances the engine with frames() or seconds(), then checks the playing state,
 * the position, the recorded plays or the log. Sources made in one test share that engine's clips,
 * global volume, clock and log, so earlier steps affect later ones. Expected end times follow from
 * the two clip lengths registered by the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/WiredEvent.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class AudioTest : public EngineFixture {
protected:
    AudioTest() {
        // The timing tests count on bark lasting 1 s and music 2 s; changing either length breaks
        // their expected end times.
        engine.audio().clips().registerClip("bark", 1.0f);
        engine.audio().clips().registerClip("music", 2.0f);
    }

    // The component joins an object that is already active, so the clip arrives only after the
    // source is enabled. Tests of playOnAwake therefore need sourceEnabledLater.
    AudioSource& source(const std::string& clip = "bark") {
        AudioSource& s = engine.createObject("speaker").addComponent<AudioSource>();
        s.clip = clip;
        return s;
    }
    // A source whose fields are set before its object is first enabled, as a scene sets them.
    AudioSource& sourceEnabledLater(const std::string& clip, bool playOnAwake) {
        GameObject& obj = engine.createObject("speaker");
        // Must come before addComponent: on an active object the enable step would run while clip
        // and playOnAwake still hold their defaults.
        obj.setActive(false);
        AudioSource& s = obj.addComponent<AudioSource>();
        s.clip = clip;
        s.playOnAwake = playOnAwake;
        obj.setActive(true);
        return s;
    }
};

TEST_F(AudioTest, SourceAndGlobalVolumesStayInsideZeroToOne) {
    struct Case {
        float in;
        float expected;
    };
    // Infinities count as out of range and land on the nearer end, unlike NaN, which is tested
    // separately below.
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f},
                          {7.0f, 1.0f},  {kInf, 1.0f}, {-kInf, 0.0f}};
    AudioSource& s = source();
    for (const Case& c : cases) {
        s.setVolume(c.in);
        engine.audio().setGlobalVolume(c.in);
        EXPECT_FLOAT_EQ(s.volume(), c.expected) << c.in;
        EXPECT_FLOAT_EQ(engine.audio().globalVolume(), c.expected) << c.in;
    }
    // Two different values inside the range, so that a NaN which overwrote either one, or reset it
    // to 0 or 1, would show.
    s.setVolume(0.4f);
    engine.audio().setGlobalVolume(0.6f);
    s.setVolume(kNaN);
    engine.audio().setGlobalVolume(kNaN);
    EXPECT_FLOAT_EQ(s.volume(), 0.4f);
    EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 0.6f);
    // One line from each setter; the clamped values above add none of these.
    EXPECT_EQ(Log::count("not a number"), 2u);
}

TEST_F(AudioTest, ClipLibraryKeepsOnlyNamedClipsWithPositiveLengths) {
    struct Case {
        const char* name;
        float length;
        bool kept;
    };
    // NaN and infinity are refused along with zero and negative lengths, since none of them gives
    // a clip a usable end.
    const Case cases[] = {
        {"step", 0.25f, true},      {"", 1.0f, false},    {"zero", 0.0f, false},
        {"negative", -1.0f, false}, {"nan", kNaN, false}, {"endless", kInf, false},
    };
    AudioClipLibrary& clips = engine.audio().clips();
    for (const Case& c : cases) {
        // Cleared for each case so that the size check sees only this registration: no line when
        // kept, exactly one when refused.
        Log::clear();
        clips.registerClip(c.name, c.length);
        EXPECT_EQ(clips.contains(c.name), c.kept) << c.name;
        EXPECT_EQ(Log::size(), c.kept ? 0u : 1u) << c.name;
    }
    EXPECT_FLOAT_EQ(*clips.length("step"), 0.25f);
    EXPECT_FALSE(clips.length("never registered").has_value());
    // Registering a known name again replaces its length, here 0.25 s by 0.5 s.
    clips.registerClip("step", 0.5f);
    EXPECT_FLOAT_EQ(*clips.length("step"), 0.5f);
}

TEST_F(AudioTest, ClipOfKnownLengthEndsAfterItsLengthUnlessItLoops) {
    AudioSource& once = source("bark");
    AudioSource& looping = source("bark");
    looping.loop = true;
    once.play();
    looping.play();
    // A frame is 1/60 s, so 59 frames stop one short of bark's 1 s and the 60th ends it.
    frames(59);  // 0.98 s
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 59.0 / 60.0, 1e-3);
    frames(1);
    EXPECT_FALSE(once.isPlaying());
    // A source that has finished reports position 0, not the clip's length.
    EXPECT_FLOAT_EQ(once.time(), 0.0f);
    // The looping source has now run for 11 s, yet its position is still wrapped to less than one
    // clip length.
    seconds(10);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_LT(looping.time(), 1.0f);
}

TEST_F(AudioTest, ClipOfUnknownLengthPlaysUntilStopped) {
    // Playing a name that was not registered is allowed; with no length to count down, only stop()
    // ends it here.
    AudioSource& s = source("not in the library");
    s.play();
    seconds(120);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeSoTimeScaleZeroDoesNotHoldIt) {
    AudioSource& s = source("bark");
    // Game time stands still at 0 while the 1 s bark still runs out, which shows that playback is
    // not tied to the scaled clock.
    engine.clock().setTimeScale(0.0f);
    s.play();
    seconds(1.0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(engine.clock().time(), 0.0f);
}

TEST_F(AudioTest, PitchScalesPlayingTimeAndAChangeCountsFromWhenItIsMade) {
    // Playing time is clip length divided by the size of the pitch: 2 s at pitch 2 takes 1 s, at
    // 0.5 takes 4 s. The sign does not matter, so -2 ends when 2 does.
    struct Case {
        float pitch;
        double stillPlayingAt;
        double endedBy;
    };
    // "music" lasts 2 s at pitch 1.
    const Case cases[] = {{1.0f, 1.9, 2.0}, {2.0f, 0.9, 1.0}, {0.5f, 3.9, 4.0}, {-2.0f, 0.9, 1.0}};
    for (const Case& c : cases) {
        AudioSource& s = source("music");
        s.setPitch(c.pitch);
        s.play();
        const double startedAt = engine.clock().realtimeSinceStartup();
        seconds(c.stillPlayingAt);
        EXPECT_TRUE(s.isPlaying()) << c.pitch;
        // The second wait is worked from the clock's own reading, so any difference between the
        // time asked for and the time really stepped in the first wait does not add up. At pitch 2
        // it is 1.0 s less the roughly 0.9 s already gone.
        seconds(startedAt + c.endedBy - engine.clock().realtimeSinceStartup());
        EXPECT_FALSE(s.isPlaying()) << c.pitch;
    }

    AudioSource& s = source("music");
    s.play();
    seconds(0.5);
    s.setPitch(0.5f);  // 1.5 s of clip left, now at half speed: 3 more seconds
    seconds(2.9);
    EXPECT_TRUE(s.isPlaying());
    seconds(0.1);
    EXPECT_FALSE(s.isPlaying());

    // At pitch 0 the clip makes no progress, so it still counts as playing after 30 s. NaN is then
    // refused, leaving the 0 in place and a line in the log.
    AudioSource& frozen = source("music");
    frozen.setPitch(0.0f);
    frozen.play();
    seconds(30);
    EXPECT_TRUE(frozen.isPlaying());
    frozen.setPitch(kNaN);
    EXPECT_FLOAT_EQ(frozen.pitch(), 0.0f);
    EXPECT_TRUE(Log::contains("pitch is not a finite number"));
}

TEST_F(AudioTest, PitchBeyondItsLimitIsCutWithOneLineAndOneInsideItWritesNone) {
    struct Case {
        float asked;
        float kept;
        std::size_t lines;
    };
    // The limit is inclusive: asking for exactly kMaxPitch is kept without a line, while 10 and
    // -10 are cut to the limit with their sign preserved.
    const Case cases[] = {{10.0f, AudioSource::kMaxPitch, 1},
                          {-10.0f, -AudioSource::kMaxPitch, 1},
                          {AudioSource::kMaxPitch, AudioSource::kMaxPitch, 0},
                          {-1.5f, -1.5f, 0}};
    for (const Case& c : cases) {
        AudioSource& s = source("music");
        // The log is not cleared between cases, so each case compares against the count from just
        // before its own call.
        const std::size_t before = Log::count("pitch on");
        s.setPitch(c.asked);
        EXPECT_FLOAT_EQ(s.pitch(), c.kept) << c.asked;
        EXPECT_EQ(Log::count("pitch on"), before + c.lines) << c.asked;
    }
}

TEST_F(AudioTest, PauseHoldsThePositionUntilUnpaused) {
    AudioSource& s = source("bark");
    s.play();
    seconds(0.5);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // The pause is far longer than the clip; if the time spent paused counted, bark would be over
    // and the position would not still be 0.5 s.
    seconds(10);
    EXPECT_NEAR(s.time(), 0.5, 1e-3);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    // 0.5 + 0.45 = 0.95 s is still inside the 1 s clip; 0.06 s more makes 1.01 s and ends it.
    seconds(0.45);
    EXPECT_TRUE(s.isPlaying());
    seconds(0.06);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
}

TEST_F(AudioTest, PlayAfterPauseRestartsFromTheBeginning) {
    AudioSource& s = source("bark");
    s.play();
    seconds(0.5);
    s.pause();
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // Had play() resumed from 0.5 s, bark would have ended 0.5 s later. Still sounding after 0.9 s
    // means it began again at 0.
    seconds(0.9);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, PlaysAreRecordedWithClipVolumeKindAndGameTime) {
    AudioSource& s = source("music");
    s.setVolume(0.8f);
    // Half speed separates the two clocks: 2 s of real time give 1 s of game time, so the recorded
    // 1.0 can only be game time.
    engine.clock().setTimeScale(0.5f);
    seconds(2.0);  // 1 s of game time
    s.play();
    s.playOneShot("bark", 0.5f);
    ASSERT_EQ(s.plays().size(), 2u);
    // Taken after both plays, so no later play changes the list while these references are in use.
    const AudioPlay& music = s.plays()[0];
    const AudioPlay& bark = s.plays()[1];
    EXPECT_EQ(music.clip, "music");
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
    EXPECT_FALSE(music.oneShot);
    EXPECT_NEAR(music.gameTime, 1.0, 1e-3);
    EXPECT_EQ(music.frame, engine.clock().frameCount());
    EXPECT_EQ(bark.clip, "bark");
    // A one-shot's recorded volume is the source's volume times the scale passed in: 0.8 * 0.5 =
    // 0.4.
    EXPECT_FLOAT_EQ(bark.volume, 0.4f);
    EXPECT_TRUE(bark.oneShot);
    EXPECT_EQ(s.clip, "music");  // a one-shot leaves the source's clip alone
    EXPECT_EQ(s.lastPlay(), &bark);
    EXPECT_EQ(s.countPlays("bark"), 1u);
}

TEST_F(AudioTest, HeardVolumeFollowsMuteAndTheGlobalVolumeAtTheTimeOfPlay) {
    struct Case {
        float volume;
        float scale;
        bool mute;
        float global;
        float heard;
    };
    // Heard volume is volume * scale * global, so the third case gives 0.5 * 0.5 * 0.5 = 0.125.
    // Mute makes it 0, and so does a negative scale, which must not produce a negative volume.
    const Case cases[] = {
        {1.0f, 1.0f, false, 1.0f, 1.0f}, {0.5f, 1.0f, false, 1.0f, 0.5f}, {0.5f, 0.5f, false, 0.5f, 0.125f},
        {1.0f, 1.0f, true, 1.0f, 0.0f},  {1.0f, 1.0f, false, 0.0f, 0.0f}, {1.0f, -3.0f, false, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        AudioSource& s = source();
        s.setVolume(c.volume);
        s.mute = c.mute;
        engine.audio().setGlobalVolume(c.global);
        s.playOneShot("bark", c.scale);
        ASSERT_NE(s.lastPlay(), nullptr);
        EXPECT_FLOAT_EQ(s.lastPlay()->heardVolume, c.heard) << c.volume << " " << c.scale << " " << c.global;
        // Silence does not stop the sound.
        EXPECT_TRUE(s.isPlaying());
    }
}

TEST_F(AudioTest, OneShotsSoundAlongsideTheClipAndStopEndsThemAll) {
    AudioSource& s = source("music");
    s.play();
    seconds(1.5);
    s.playOneShot("bark");
    seconds(0.9);  // music ended at 2 s, the bark sounds until 2.5 s
    EXPECT_TRUE(s.isPlaying());
    // time() follows the source's own clip, which is over, while isPlaying() is still true because
    // of the one-shot.
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // Now 2.6 s after the start, past the bark's end at 1.5 + 1 = 2.5 s.
    seconds(0.2);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    s.playOneShot("unknown length");
    // Longer than the 2 s music, so only the one-shot of unknown length can still be sounding.
    seconds(2.5);
    EXPECT_TRUE(s.isPlaying());  // the endless one-shot
    s.play();                    // restarting the clip keeps the one-shot
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // A further second shows that nothing comes back after stop(), neither the clip nor the
    // one-shot.
    seconds(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysAtEveryEnableStepAndDisablingStops) {
    AudioSource& auto_ = sourceEnabledLater("music", true);
    AudioSource& manual = sourceEnabledLater("music", false);
    EXPECT_TRUE(auto_.isPlaying());
    EXPECT_EQ(auto_.playCount(), 1u);
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_EQ(manual.playCount(), 0u);

    // Switching off the object and switching off the component are tried in turn. Either one stops
    // the sound, and enabling again starts a new play, so the count goes 1, 2, 3 without being
    // reset.
    auto_.gameObject().setActive(false);
    EXPECT_FALSE(auto_.isPlaying());
    auto_.gameObject().setActive(true);
    EXPECT_EQ(auto_.playCount(), 2u);
    auto_.setEnabled(false);
    EXPECT_FALSE(auto_.isPlaying());
    auto_.setEnabled(true);
    EXPECT_EQ(auto_.playCount(), 3u);
    EXPECT_TRUE(auto_.isPlaying());
}

TEST_F(AudioTest, NothingToPlayOrAnInactiveSourceLogsAndRecordsNothing) {
    struct Case {
        const char* what;
        std::string clip;
        bool active;
        bool oneShot;
        const char* logged;
    };
    // In the inactive cases only the object is switched off, not the component, and the source
    // still refuses to play and reports itself as disabled.
    const Case cases[] = {
        {"no clip", "", true, false, "has no clip to play"},
        {"no one-shot clip", "", true, true, "has no clip to play"},
        {"inactive", "bark", false, false, "is disabled and cannot play bark"},
        {"inactive one-shot", "bark", false, true, "is disabled and cannot play bark"},
    };
    for (const Case& c : cases) {
        // Keeps the lines of earlier cases out of the count, as two pairs of cases expect the same
        // text.
        Log::clear();
        AudioSource& s = source(c.clip);
        s.gameObject().setActive(c.active);
        if (c.oneShot)
            s.playOneShot(c.clip);
        else
            s.play();
        EXPECT_FALSE(s.isPlaying()) << c.what;
        EXPECT_EQ(s.playCount(), 0u) << c.what;
        EXPECT_EQ(Log::count(c.logged), 1u) << c.what;
    }
}

TEST_F(AudioTest, RecordKeepsTheLatestPlaysAndCountsAll) {
    AudioSource& s = source("bark");
    // Ten more than the record holds, so the ten oldest entries are dropped, "first" among them.
    const std::size_t total = AudioSource::kKeptPlays + 10;
    for (std::size_t i = 0; i < total; ++i) {
        // Steps before each play so that the plays fall on different frames and the last record
        // can be matched to the current one.
        engine.step(kFrame);
        s.playOneShot(i == 0 ? "first" : "bark");
    }
    EXPECT_EQ(s.plays().size(), AudioSource::kKeptPlays);
    // playCount() includes the dropped plays, whereas countPlays() looks only at the kept ones and
    // so finds no "first".
    EXPECT_EQ(s.playCount(), total);
    EXPECT_EQ(s.countPlays("first"), 0u);
    EXPECT_EQ(s.plays().back().frame, engine.clock().frameCount());
    s.clearPlays();
    EXPECT_TRUE(s.plays().empty());
    // Clearing resets the running total as well as the kept records.
    EXPECT_EQ(s.playCount(), 0u);
    EXPECT_EQ(s.lastPlay(), nullptr);
}

TEST_F(AudioTest, ScenesCallTheSourceByMethodName) {
    AudioSource& s = source("music");
    WiredEvent onTap;
    // Calls run in the order they were wired: volume and clip must be set before play, or the
    // record would show music at the old volume.
    ASSERT_TRUE(onTap.wire(s, "setVolume", 0.25f));
    ASSERT_TRUE(onTap.wire(s, "setClip", std::string("bark")));
    ASSERT_TRUE(onTap.wire(s, "play"));
    onTap.invoke();
    ASSERT_NE(s.lastPlay(), nullptr);
    EXPECT_EQ(s.lastPlay()->clip, "bark");
    EXPECT_FLOAT_EQ(s.lastPlay()->volume, 0.25f);
}

TEST_F(AudioTest, ListenerVolumeIsTheCurrentEnginesOwn) {
    AudioListener::setVolume(0.0f);
    EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 0.0f);
    {
        // A newly built engine becomes the current one, so the static listener calls now reach it
        // and read its default volume of 1.
        Engine other;
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
        AudioListener::setVolume(2.0f);
        AudioListener::setVolume(0.5f);
        EXPECT_FLOAT_EQ(other.audio().globalVolume(), 0.5f);
        EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 0.0f);
    }
    // Once the inner engine is gone the outer one is current again, with the 0 it was given
    // before.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    AudioListener::setVolume(1.0f);
    EXPECT_FLOAT_EQ(engine.audio().globalVolume(), 1.0f);
}

}  // namespace
}  // namespace ot::test
