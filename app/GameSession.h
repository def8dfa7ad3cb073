#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/Engine.h"

namespace ot {

// One run of the game: the engine with every scene registered, stepped in frames of 1/fps. The start scene
// is requested just before the first frame, whose scene-load step then builds it; until then commands act
// on the store and the start scene may still be changed. What a scenario compares against (log lines,
// event raises) counts from the session's creation.
class GameSession {
public:
    // Exit statuses of the program beyond a scenario's 1 (an expectation failed) and 2 (a script error).
    // The preference store's file could not be read, so nothing ran and the file was left untouched:
    static constexpr int kStoreRefusedExit = 3;
    // The session ended with changes to the preference store that could not be saved:
    static constexpr int kUnsavedExit = 4;

    struct StartFailure {
        std::string message;
        int exitCode = 2;
    };

    // Null with `failure` set when the start scene cannot be had or the store refused its file.
    static std::unique_ptr<GameSession> start(const AppOptions& options, StartFailure& failure);
    // The same, for callers that only want the message.
    static std::unique_ptr<GameSession> start(const AppOptions& options, std::string& error);

    // The start scene: the one asked for if registered (nothing if not), else the lowest registered.
    static std::optional<int> chooseStartScene(const std::vector<int>& registered, std::optional<int> requested);

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }

    int startScene() const { return startScene_; }
    // Only before the first frame, and only to a registered scene; false with `error` set otherwise.
    bool setStartScene(int buildIndex, std::string& error);
    bool firstFrameStepped() const { return firstFrameStepped_; }
    // The start scene while the first frame is still to come.
    std::optional<int> upcomingScene() const;

    void frame();
    void frames(long count);
    // Whole frames until `seconds` of real time have passed.
    void advance(double seconds);
    void quit();
    bool quitting() const { return engine_->quitting(); }

    // The session's log begins before the engine is made, so it holds what the store said on opening.
    std::size_t logStart() const { return logStart_; }
    // Once the session has quit: the one line saying that changes to the store could not be saved, or
    // nothing when everything is on disk.
    std::optional<std::string> unsavedChanges() const;
    // Raises of an event channel since the session began; empty when no such channel exists.
    std::optional<int> raisesSinceStart(const std::string& channel) const;

private:
    GameSession(const AppOptions& options, std::unique_ptr<Engine> engine, int startScene, std::size_t logStart);
    void recordRaiseBaseline();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    int startScene_;
    bool firstFrameStepped_ = false;
    std::size_t logStart_ = 0;
    std::map<std::string, int> raiseBaseline_;
};

}  // namespace ot
