#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Assets.h"
#include "engine/Engine.h"

namespace ot {

// Keeps one simulated outside service per engine, among the engine's shared assets, so the service
// lives exactly as long as the engine that its answers are posted to. The service itself is shared so
// that handles it gave out can outlive it safely (they hold it weakly).
template <class Service>
class ServiceSlot : public Asset {
public:
    ServiceSlot(std::string name, Engine& engine)
        : Asset(std::move(name)), service(std::make_shared<Service>(engine)) {}
    std::shared_ptr<Service> service;
};

template <class Service>
Service& serviceOf(Engine& engine, const std::string& slotName) {
    return *engine.assets().getOrCreate<ServiceSlot<Service>>(slotName, engine).service;
}

}  // namespace ot
