#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace ot {

class Component;
class Engine;
class GameObject;
class Text;

// Writes what a player would see: a header with the scene and the clocks, any toast, then every active
// root object's tree with its visible widgets. Objects that show nothing are left out, so the screen
// stays short; everything is in scene order, so it reads the same every run.
class ScreenPrinter {
public:
    // `startingScene`: the scene the first frame will load, shown while nothing is loaded yet.
    std::string print(Engine& engine, std::optional<int> startingScene = std::nullopt);

private:
    std::string header(Engine& engine, std::optional<int> startingScene) const;
    std::vector<std::string> toastLines(const Engine& engine) const;
    void printObject(const GameObject& object, int depth, std::vector<std::string>& out);
    std::vector<std::string> itemsOf(const GameObject& object);
    void describe(const Component& component, std::vector<std::string>& items) const;
    void claimLabels(const GameObject& object);

    // The texts already shown as a button's label, so they are not shown twice.
    std::unordered_set<const Text*> labels_;
};

}  // namespace ot
