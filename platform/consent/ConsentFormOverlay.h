#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

class ConsentService;
class Engine;

// The consent form on the program's screen, with the user's two answers as buttons.
class ConsentFormOverlay : public Component, public Inspectable {
    OT_CLASS(ConsentFormOverlay, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static GameObject& create(Engine& engine, std::weak_ptr<ConsentService> service);

    void consent();
    void close();
    void describeScreen(std::vector<std::string>& lines) const override;

private:
    void addButton(const std::string& name, const std::string& label, const std::string& method);

    std::weak_ptr<ConsentService> service_;
};

}  // namespace ot
