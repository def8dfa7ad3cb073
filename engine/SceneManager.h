#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ot {

class Engine;

// Scenes are builder functions registered by build index; loads are asynchronous and single.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    void registerScene(int buildIndex, std::string name, Builder builder);
    bool has(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    std::string sceneName(int buildIndex) const;
    // Every registered build index, lowest first.
    std::vector<int> buildIndices() const;

    // Completes at the start of a later frame; a second request while one is under way is dropped.
    bool loadScene(int buildIndex);
    bool loading() const { return pending_.has_value(); }
    std::optional<int> pendingScene() const { return pending_; }
    int activeScene() const { return active_; }
    int loadsCompleted() const { return loadsCompleted_; }

private:
    friend class Engine;
    struct Entry {
        std::string name;
        Builder builder;
    };
    // Called by the engine at the scene-load step; returns the builder to run.
    const Entry* takePending(std::uint64_t currentFrame);

    std::map<int, Entry> scenes_;
    std::optional<int> pending_;
    std::uint64_t requestFrame_ = 0;
    std::uint64_t currentFrame_ = 0;
    int active_ = -1;
    int loadsCompleted_ = 0;
};

}  // namespace ot
