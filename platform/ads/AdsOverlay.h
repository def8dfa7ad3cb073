#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

namespace ot {

class AdsService;
class Engine;
class GameObject;

// The ads service's part of the screen: one line per visible banner and one for a full-screen ad on
// screen, whose close (and click-through) buttons the user can tap. It lives on a persistent object so
// an ad stays on screen across scene loads.
class AdsOverlay : public Component, public Inspectable {
    OT_CLASS(AdsOverlay, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static AdsOverlay& create(Engine& engine, std::weak_ptr<AdsService> service);

    void closeAd();
    void clickAd();
    void showFullScreenControls(bool open);
    void describeScreen(std::vector<std::string>& lines) const override;

private:
    GameObject& addButton(const std::string& name, const std::string& label, const std::string& method);

    std::weak_ptr<AdsService> service_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> clickButton_;
};

}  // namespace ot
