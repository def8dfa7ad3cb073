/*
 * Answers type questions and finds named methods by walking from a class up through its bases. A
 * class's method table is filled by its registrar the first time a method lookup reaches it; isA
 * needs only the chain and leaves the tables alone. In both find and methods a derived method
 * hides a base one of the same name.
 */
#include "engine/ClassInfo.h"

#include "engine/Log.h"
#include "engine/Object.h"

namespace ot {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, Registrar registrar)
    : name_(std::move(name)), base_(base), registrar_(registrar) {}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        if (c == &other) return true;
    }
    return false;
}

bool ClassInfo::isA(std::string_view className) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        if (c->name_ == className) return true;
    }
    return false;
}

void ClassInfo::ensureRegistered() const {
    if (registered_) return;
    // Set before the registrar runs, so a lookup made from inside it does not start it again.
    registered_ = true;
    if (registrar_) registrar_(const_cast<ClassInfo&>(*this));
}

const MethodInfo* ClassInfo::find(std::string_view method) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        c->ensureRegistered();
        auto it = c->methods_.find(method);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<const MethodInfo*> ClassInfo::methods() const {
    std::map<std::string_view, const MethodInfo*> nearest;
    for (const ClassInfo* c = this; c; c = c->base_) {
        c->ensureRegistered();
        // try_emplace leaves an existing entry alone, and the walk starts at the most derived
        // class.
        for (const auto& [name, info] : c->methods_) nearest.try_emplace(name, &info);
    }
    std::vector<const MethodInfo*> out;
    out.reserve(nearest.size());
    for (const auto& entry : nearest) out.push_back(entry.second);
    return out;
}

void ClassInfo::add(MethodInfo info) {
    // The key is a copy because `info` itself is moved into the map; a name added twice keeps the
    // later method.
    std::string key = info.name;
    methods_.insert_or_assign(std::move(key), std::move(info));
}

namespace detail {
void logBadArgument(const std::string& cls, const std::string& method) {
    Log::error("Wrong argument type for " + cls + "." + method);
}
}  // namespace detail

}  // namespace ot
