#pragma once

#include <functional>
#include <map>
#include <string>

namespace ot {

class Engine;
class GameObject;

// A template builds an object tree; Engine::instantiate runs its creation steps.
using Template = std::function<GameObject&(Engine&)>;

// Templates loadable by path, with a count of loads per path.
class Resources {
public:
    void registerTemplate(const std::string& path, Template builder);
    // Null when nothing is registered at the path.
    const Template* load(const std::string& path);
    bool has(const std::string& path) const { return templates_.count(path) > 0; }
    int loadCount(const std::string& path) const;

private:
    std::map<std::string, Template> templates_;
    std::map<std::string, int> loads_;
};

}  // namespace ot
