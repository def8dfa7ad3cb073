/*
 * Builds the hub controller as a scene would and checks its creation, first frame, setting buttons
 * and teardown. Creation sets the shared instance, raises the loading event and then makes the
 * selected character, placed at the stored pose or else at the spawn point. Stored quality and
 * sound are applied one frame later. The preference store carries state from one hub to the next,
 * so the tests that loop over cases wipe it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Image.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/fx/ShineEffect.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// Records what the hub has done when its loading channel is raised.
class RaiseWitness : public IGameEventListener {
public:
    // Reads the hub's state at the moment of the raise, since afterwards the order of the creation
    // steps can no longer be told.
    void OnEventRaised() override {
        ++raises;
        instanceWasSet = GameController::instance.get() != nullptr;
        playerExisted = GameController::instance && GameController::instance->Player;
    }
    // The test registers the witness by hand, so neither self-registration method has work to do.
    void RegisterSelf() override {}
    void UnRegisterSelf() override {}
    int raises = 0;
    // Both flags start at the value that fails the test, so a witness that was not raised cannot
    // pass by accident.
    bool instanceWasSet = false;
    bool playerExisted = true;
};

class GameControllerTest : public EngineFixture {
protected:
    // Away from the origin, so a player left at the default position cannot pass for one that was
    // placed.
    const Vector3 spawnAt{3.0f, 1.0f, -2.0f};

    Template character(const std::string& name) {
        // Captures the name by value because the hub runs the template later, when the caller's
        // string may be gone.
        return [name](Engine& e) -> GameObject& {
            GameObject& o = e.createObject(name);
            o.setTag("Player");
            return o;
        };
    }

    Ref<Image> button(const std::string& name) {
        GameObject& o = engine.createObject(name);
        o.setActive(false);
        Image& image = o.addComponent<Image>();
        // Starts switched off, so a shine seen later comes from the hub marking the button.
        o.addComponent<ShineEffect>().setEnabled(false);
        o.setActive(true);
        return &image;
    }

    // A hub whose fields are set before its creation step, as a scene sets them.
    GameController& makeHub(std::vector<std::string> players = {"Assassin", "Katana", "Ninja", "Sword"}) {
        GameObject& spawn = engine.createObject("PlayerSpawnPoint");
        spawn.transform().setPosition(spawnAt);
        spawn.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        GameObject& obj = engine.createObject("GameController");
        obj.setActive(false);
        GameController& hub = obj.addComponent<GameController>();
        hub.playerInsTransform = &spawn;
        for (const auto& p : players) hub.AllPlayers.push_back(character(p));
        hub.showLoadingEvent = &loading;
        hub.lowButtonImg = button("Low");
        hub.mediumButtonImg = button("Medium");
        hub.highButtonImg = button("High");
        hub.soundOnImg = button("SoundOn");
        hub.soundOffImg = button("SoundOff");
        // The creation step runs inside this call: the player exists on return, while quality and
        // sound still wait for a frame.
        obj.setActive(true);
        return hub;
    }

    // Colour and shine must agree. A button that is green but not shining is neither marked nor
    // plain, so a half-finished switch fails both checks.
    static bool marked(const Ref<Image>& b) {
        return b->color == Color::green() && b->getComponent<ShineEffect>()->shining();
    }
    static bool plain(const Ref<Image>& b) {
        return b->color == Color::white() && !b->getComponent<ShineEffect>()->shining();
    }
    // Lists every marked button, so two marked at once give "low high " and none gives an empty
    // string.
    static std::string markedQualityButtons(const GameController& hub) {
        std::string out;
        if (marked(hub.lowButtonImg)) out += "low ";
        if (marked(hub.mediumButtonImg)) out += "medium ";
        if (marked(hub.highButtonImg)) out += "high ";
        return out;
    }

    GameEvent& loading = engine.assets().getOrCreate<GameEvent>("showLoadingEvent");
};

TEST_F(GameControllerTest, CreationStoresInstanceRaisesLoadingThenCreatesPlayerAndHidesRectangleBanner) {
    RaiseWitness witness;
    // Must come before makeHub, as the event is raised while the hub is being created.
    loading.RegisterListener(witness);
    GameController& hub = makeHub();
    EXPECT_EQ(witness.raises, 1);
    EXPECT_TRUE(witness.instanceWasSet);
    EXPECT_FALSE(witness.playerExisted);
    EXPECT_EQ(GameController::instance, &hub);
    ASSERT_TRUE(hub.Player);
    EXPECT_EQ(engine.prefs().getInt("MRECAdCallDBHide"), 1);
    EXPECT_EQ(engine.prefs().getString("AdLocation"), "MREC");
    // The event belongs to the engine's assets and outlives this local witness, so it must not
    // keep hold of it.
    loading.UnregisterListener(witness);
}

TEST_F(GameControllerTest, FirstStartPlacesThePlayerAtTheSpawnPoint) {
    GameController& hub = makeHub();
    const Transform& player = hub.Player->transform();
    EXPECT_EQ(hub.Player->name(), "Assassin");
    EXPECT_EQ(player.position(), spawnAt);
    EXPECT_NEAR(player.eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(GameControllerTest, SelectedPlayerPicksTheCharacterAndAnIndexOutsideTheListFallsBackToTheFirst) {
    struct Case {
        // Tells a missing key apart from a stored 0; both pick the first character.
        bool stored;
        int selected;
        const char* expected;
        bool logged;
    };
    // With four templates the valid indices are 0 to 3, so 4 and -1 are the nearest values outside
    // on either side.
    const Case cases[] = {
        {false, 0, "Assassin", false}, {true, 0, "Assassin", false}, {true, 3, "Sword", false},
        {true, 4, "Assassin", true},   {true, -1, "Assassin", true},
    };
    for (const Case& c : cases) {
        Log::clear();
        engine.prefs().deleteAll();
        if (c.stored) engine.prefs().setInt("SelectedPlayer", c.selected);
        GameController& hub = makeHub();
        ASSERT_TRUE(hub.Player) << c.selected;
        EXPECT_EQ(hub.Player->name(), c.expected) << c.selected;
        EXPECT_EQ(Log::count("is not one of the 4 players; using 0"), c.logged ? 1u : 0u) << c.selected;
    }
}

TEST_F(GameControllerTest, NoPlayerTemplatesMeansNoPlayerAndOneLine) {
    GameController& hub = makeHub({});
    EXPECT_FALSE(hub.Player);
    EXPECT_EQ(Log::count("AllPlayers is empty"), 1u);
    hub.SavePlayerData();  // nothing to save
    // The presence of PlayerX marks a saved pose, so writing it without a player would send the
    // next one to a place nobody stood.
    EXPECT_FALSE(engine.prefs().hasKey("PlayerX"));
}

TEST_F(GameControllerTest, SavedPoseIsAppliedOnlyWhenPlayerXExistsAndMissingPartsReadAsZero) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> stored;
        Vector3 position;
        float heading;
    };
    // A stored pose is not mixed with the spawn pose. With PlayerX alone, x is 2 while y, z and
    // heading become 0, not the spawn point's 1, -2 and 90.
    const std::vector<Case> cases = {
        {"no pose", {}, spawnAt, 90.0f},
        {"no PlayerX: the rest is ignored", {{"PlayerY", 5.0f}, {"PlayerRotY", 10.0f}}, spawnAt, 90.0f},
        {"whole pose",
         {{"PlayerX", 7.5f},
          {"PlayerY", 0.5f},
          {"PlayerZ", -3.25f},
          {"PlayerRotX", 0.0f},
          {"PlayerRotY", 45.0f},
          {"PlayerRotZ", 0.0f}},
         {7.5f, 0.5f, -3.25f},
         45.0f},
        {"only PlayerX", {{"PlayerX", 2.0f}}, {2.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        engine.prefs().deleteAll();
        for (const auto& [key, value] : c.stored) engine.prefs().setFloat(key, value);
        GameController& hub = makeHub();
        // No frame has run yet, so the pose must have been applied during creation.
        EXPECT_EQ(hub.Player->transform().position(), c.position) << c.what;
        EXPECT_NEAR(hub.Player->transform().eulerAngles().y, c.heading, 1e-3f) << c.what;
    }
}

TEST_F(GameControllerTest, FirstFrameAppliesStoredQuality) {
    struct Case {
        bool stored;
        int quality;
        const char* marked;
        int engineLevel;
        int storedAfter;
    };
    // A missing key means high, and that choice is written back as 2.
    const Case cases[] = {
        {false, 0, "high ", 2, 2}, {true, 0, "low ", 0, 0}, {true, 1, "medium ", 1, 1},
        {true, 2, "high ", 2, 2},  {true, 5, "", 2, 5},  // the device clamps; the store keeps what was asked
    };
    for (const Case& c : cases) {
        Log::clear();
        engine.prefs().deleteAll();
        if (c.stored) engine.prefs().setInt("Quality", c.quality);
        // The counter runs on across cases, so the test compares the difference: one hub sets the
        // level exactly once.
        const int setsBefore = engine.device().quality().setCount();
        GameController& hub = makeHub();
        frames(1);
        EXPECT_EQ(markedQualityButtons(hub), c.marked) << c.quality;
        EXPECT_EQ(engine.device().quality().setCount(), setsBefore + 1) << c.quality;
        EXPECT_EQ(engine.device().quality().qualityLevel(), c.engineLevel) << c.quality;
        // The default of -1 keeps a missing key from looking like stored level 0.
        EXPECT_EQ(engine.prefs().getInt("Quality", -1), c.storedAfter) << c.quality;
        EXPECT_EQ(Log::contains("Quality level 5 is outside"), c.quality == 5) << c.quality;
        engine.destroy(&hub.gameObject());
        frames(1);
    }
}

TEST_F(GameControllerTest, FirstFrameAppliesStoredSoundOnlyExactlyOneIsOn) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> store;
        bool on;
    };
    // Any stored float other than 1 means off, so 0.5 mutes the game and is written back as 0. A
    // value stored as an int is not found by the float read, which then returns its default, on.
    const std::vector<Case> cases = {
        {"missing", [](PreferenceStore&) {}, true},
        {"1", [](PreferenceStore& p) { p.setFloat("Sound", 1.0f); }, true},
        {"0", [](PreferenceStore& p) { p.setFloat("Sound", 0.0f); }, false},
        {"0.5", [](PreferenceStore& p) { p.setFloat("Sound", 0.5f); }, false},
        {"an int reads as the default", [](PreferenceStore& p) { p.setInt("Sound", 0); }, true},
    };
    for (const Case& c : cases) {
        engine.prefs().deleteAll();
        c.store(engine.prefs());
        GameController& hub = makeHub();
        frames(1);
        EXPECT_EQ(marked(hub.soundOnImg), c.on) << c.what;
        EXPECT_EQ(plain(hub.soundOffImg), c.on) << c.what;
        EXPECT_FLOAT_EQ(engine.audio().globalVolume(), c.on ? 1.0f : 0.0f) << c.what;
        EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), c.on ? 1.0f : 0.0f) << c.what;
        engine.destroy(&hub.gameObject());
        frames(1);
    }
}

TEST_F(GameControllerTest, SettingButtonsMoveTheMarkAndReplayTheShine) {
    GameController& hub = makeHub();
    frames(1);
    ShineEffect& highShine = *hub.highButtonImg->getComponent<ShineEffect>();
    // Nothing is stored, so the first frame marks high, and that is its first shine.
    EXPECT_EQ(highShine.timesPlayed(), 1);

    hub.changeQuality(0);
    EXPECT_EQ(markedQualityButtons(hub), "low ");
    EXPECT_TRUE(plain(hub.highButtonImg));
    // Two calls bring the count from 1 to 3, because choosing the level already chosen plays the
    // shine again.
    hub.changeQuality(2);
    hub.changeQuality(2);  // reset first, so the shine starts again
    EXPECT_EQ(highShine.timesPlayed(), 3);

    hub.SoundOn(false);
    EXPECT_TRUE(marked(hub.soundOffImg));
    EXPECT_TRUE(plain(hub.soundOnImg));
    EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), 0.0f);
    hub.SoundOn(true);
    EXPECT_TRUE(marked(hub.soundOnImg));
    EXPECT_EQ(engine.prefs().getFloat("Sound", -1.0f), 1.0f);
}

TEST_F(GameControllerTest, TeardownSavesThePoseOnlyWhileThePlayerExists) {
    GameController& hub = makeHub();
    frames(1);
    hub.Player->transform().setPosition({1.5f, 2.0f, 3.0f});
    hub.Player->transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    engine.destroy(&hub.gameObject());
    // Teardown, and with it the save, has happened once this frame is over.
    frames(1);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("PlayerX"), 1.5f);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("PlayerY"), 2.0f);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("PlayerZ"), 3.0f);
    EXPECT_NEAR(engine.prefs().getFloat("PlayerRotY"), 180.0f, 1e-3f);
    EXPECT_FALSE(GameController::instance);  // never dangling

    // The pose saved by the first hub would otherwise place the second player and make the last
    // check fail.
    engine.prefs().deleteAll();
    GameController& second = makeHub();
    // The player goes a frame before the hub, so teardown finds an empty reference and must leave
    // the store alone.
    engine.destroy(second.Player.get());
    frames(1);
    engine.destroy(&second.gameObject());
    frames(1);
    EXPECT_FALSE(engine.prefs().hasKey("PlayerX"));
}

TEST_F(GameControllerTest, QuitSavesThePose) {
    GameController& hub = makeHub();
    frames(1);
    hub.Player->transform().setPosition({-4.0f, 0.0f, 9.0f});
    // No frame follows, so the pose has to be saved within quit itself.
    engine.quit();
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("PlayerX"), -4.0f);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("PlayerZ"), 9.0f);
}

TEST_F(GameControllerTest, LastCreatedHubIsTheInstance) {
    GameController& first = makeHub();
    GameController& second = makeHub();
    EXPECT_EQ(GameController::instance, &second);
    // Teardown of the current instance clears the shared reference; the older hub keeps running
    // but is not reachable through it.
    engine.destroy(&second.gameObject());
    frames(1);
    EXPECT_FALSE(GameController::instance);  // the first is not brought back
    EXPECT_TRUE(first.isActiveAndEnabled());
}

TEST_F(GameControllerTest, StartPosAndTutorialFlag) {
    GameController& hub = makeHub();
    hub.Player->transform().setPosition({8.0f, 0.0f, 1.0f});
    // Copies the player's present pose into the hub, where it stays after the player is gone.
    hub.setStartPos();
    EXPECT_EQ(hub.playerStartPos, (Vector3{8.0f, 0.0f, 1.0f}));
    EXPECT_EQ(hub.playerStartRot, hub.Player->transform().rotation());
    hub.tutorialEnded();
    EXPECT_EQ(engine.prefs().getInt("ShowTovrakTut"), 1);

    engine.destroy(hub.Player.get());
    frames(1);
    hub.setStartPos();  // no player: logged, the last start pose kept
    EXPECT_EQ(hub.playerStartPos, (Vector3{8.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Log::contains("setStartPos without a player"));
}

TEST_F(GameControllerTest, ScreenShowsThePlayersPosition) {
    GameController& hub = makeHub();
    std::vector<std::string> lines;
    hub.describeScreen(lines);
    // The position is printed with two decimals, here the spawn point's.
    EXPECT_EQ(lines, std::vector<std::string>{"player Assassin at (3.00, 1.00, -2.00)"});
}

}  // namespace
}  // namespace ot::test
