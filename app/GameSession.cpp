/*
 * Builds a game run from the options and moves it forward frame by frame. start opens the engine
 * with its preference store, sets the ads profile, registers the scenes and picks the first one; a
 * refused store or an unregistered scene gives null and a filled failure. frames and advance both
 * go through frame, which loads the start scene the first time it runs. firstFrameStepped_ is the
 * shared switch: once set, it closes setStartScene and empties upcomingScene.
 */
#include "app/GameSession.h"

#include <algorithm>

#include "app/CommandResult.h"
#include "app/demo/BuiltinDemoScene.h"
#include "engine/Asset.h"
#include "engine/Assets.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "game/events/GameEvent.h"
#include "platform/ads/AdsService.h"
#include "scenes/SceneCatalog.h"

namespace ot {

// With {4, 2, 7} registered, no request gives 2, a request for 7 gives 7 and a request for 5 gives
// nothing.
std::optional<int> GameSession::chooseStartScene(const std::vector<int>& registered, std::optional<int> requested) {
    if (requested) {
        if (std::find(registered.begin(), registered.end(), *requested) == registered.end()) return std::nullopt;
        return requested;
    }
    if (registered.empty()) return std::nullopt;
    return *std::min_element(registered.begin(), registered.end());
}

std::unique_ptr<GameSession> GameSession::start(const AppOptions& options, std::string& error) {
    StartFailure failure;
    std::unique_ptr<GameSession> session = start(options, failure);
    if (!session) error = failure.message;
    return session;
}

std::unique_ptr<GameSession> GameSession::start(const AppOptions& options, StartFailure& failure) {
    const std::size_t logStart = Log::size();
    // The store makes the data folder and says when it cannot.
    auto engine = std::make_unique<Engine>(EngineConfig{options.seed, options.prefsFile()});
    // A refusal ends the start before scenes are registered, with its own exit status rather than
    // the script error's.
    if (const std::string& refusal = engine->prefs().refusal(); !refusal.empty()) {
        failure = {refusal, kStoreRefusedExit};
        return nullptr;
    }
    // The simulated ads service answers as --ads says, from before the first frame.
    AdsService::of(*engine).useProfile(
        parseAdsProfile(AppOptions::adsSettingName(options.ads)).value_or(AdsProfile::Fill));
    registerScenes(*engine);
    // Registered only after the game's scenes, and only where the game left room, so it never shadows one.
    BuiltinDemoScene::registerIn(*engine);
    // Taken after both registrations; a scene added later would not be among the choices.
    const std::vector<int> registered = engine->scenes().buildIndices();
    const std::optional<int> scene = chooseStartScene(registered, options.startScene);
    if (!scene) {
        // With no request and nothing registered, the message names index 0.
        failure = {"no scene with build index " + std::to_string(options.startScene.value_or(0)),
                   CommandResult::scriptError("").exitCode()};
        return nullptr;
    }
    return std::unique_ptr<GameSession>(new GameSession(options, std::move(engine), *scene, logStart));
}

GameSession::GameSession(const AppOptions& options, std::unique_ptr<Engine> engine, int startScene,
                         std::size_t logStart)
    : options_(options), engine_(std::move(engine)), startScene_(startScene), logStart_(logStart) {
    // Runs before the first frame, so raises during setup are left out of later counts.
    recordRaiseBaseline();
}

GameSession::~GameSession() = default;

void GameSession::recordRaiseBaseline() {
    for (Asset* asset : engine_->assets().all()) {
        if (auto* channel = dynamic_cast<GameEvent*>(asset)) raiseBaseline_[asset->name()] = channel->timesRaised();
    }
}

bool GameSession::setStartScene(int buildIndex, std::string& error) {
    if (firstFrameStepped_) {
        error = "the start scene is already loaded; choose it before the first wait or frames";
        return false;
    }
    if (!engine_->scenes().has(buildIndex)) {
        error = "no scene with build index " + std::to_string(buildIndex);
        return false;
    }
    startScene_ = buildIndex;
    return true;
}

std::optional<int> GameSession::upcomingScene() const {
    if (firstFrameStepped_) return std::nullopt;
    return startScene_;
}

void GameSession::frame() {
    if (!firstFrameStepped_) {
        // Set before the load, so whatever runs from here on finds the start scene fixed.
        firstFrameStepped_ = true;
        engine_->scenes().loadScene(startScene_);
    }
    engine_->stepAtRate(options_.fps);
}

void GameSession::frames(long count) {
    for (long i = 0; i < count && !quitting(); ++i) frame();
}

void GameSession::advance(double seconds) {
    // Whole frames can overshoot: if a frame adds 0.1 s, 0.25 s takes three. The next call counts
    // from the time reached, not from this target.
    const std::int64_t target = engine_->clock().realMicros() + Clock::toMicros(seconds);
    while (engine_->clock().realMicros() < target && !quitting()) frame();
}

void GameSession::quit() { engine_->quit(); }

std::optional<std::string> GameSession::unsavedChanges() const {
    const PreferenceStore& prefs = engine_->prefs();
    // Changes count as lost only once the engine is quitting; before that the answer is empty even
    // with a dirty store.
    if (!engine_->quitting() || !prefs.dirty()) return std::nullopt;
    return "changes to the preferences could not be saved to '" + prefs.file().string() + "' and are lost";
}

std::optional<int> GameSession::raisesSinceStart(const std::string& channel) const {
    for (Asset* asset : engine_->assets().all()) {
        if (asset->name() != channel) continue;
        auto* event = dynamic_cast<GameEvent*>(asset);
        if (!event) return std::nullopt;
        auto base = raiseBaseline_.find(channel);
        // A channel at 3 when the session began and 5 now gives 2; one with no baseline entry
        // counts from 0.
        return event->timesRaised() - (base == raiseBaseline_.end() ? 0 : base->second);
    }
    return std::nullopt;
}

}  // namespace ot
