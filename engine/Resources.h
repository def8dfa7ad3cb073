#pragma once

#include <map>
#include <string>

#include "engine/Template.h"

namespace ot {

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
