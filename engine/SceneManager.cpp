/*
 * Holds the registered scenes and at most one pending load. loadScene only records the request;
 * the engine fetches it through takePending, which waits for a frame later than the request before
 * it makes the scene active.
 */
#include "engine/SceneManager.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace ot {

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    // Registering a build index again replaces the earlier entry.
    scenes_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

std::string SceneManager::sceneName(int buildIndex) const {
    auto it = scenes_.find(buildIndex);
    return it == scenes_.end() ? std::string() : it->second.name;
}

std::vector<int> SceneManager::buildIndices() const {
    std::vector<int> out;
    for (const auto& [index, entry] : scenes_) out.push_back(index);
    return out;
}

bool SceneManager::loadScene(int buildIndex) {
    if (!has(buildIndex)) {
        Log::error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (pending_) {
        Log::warning(fmt::format("Scene load {} dropped: load of scene {} already under way", buildIndex, *pending_));
        return false;
    }
    pending_ = buildIndex;
    // currentFrame_ is the frame of the last takePending call, so a request made after that step
    // in frame 10 is taken in frame 11.
    requestFrame_ = currentFrame_;
    return true;
}

const SceneManager::Entry* SceneManager::takePending(std::uint64_t currentFrame) {
    currentFrame_ = currentFrame;
    if (!pending_ || currentFrame <= requestFrame_) return nullptr;
    const int index = *pending_;
    // Cleared before the entry is returned, so its builder can already request another load.
    pending_.reset();
    active_ = index;
    ++loadsCompleted_;
    return &scenes_.at(index);
}

}  // namespace ot
