/*
 * Puts the ads service on the engine's screen. create() builds one object that survives scene
 * loads, with two child buttons; a tap goes by method name to closeAd or clickAd and on to the
 * service. Text flows the other way, with describeScreen asking the service what is visible each
 * time, so the overlay keeps no ad state of its own.
 */
#include "platform/ads/AdsOverlay.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace ot {

// These names are the strings create() passes to addButton for wiring, so a rename must change
// both.
void AdsOverlay::registerMethods(ClassInfo& cls) {
    cls.method("closeAd", &AdsOverlay::closeAd);
    cls.method("clickAd", &AdsOverlay::clickAd);
}

AdsOverlay& AdsOverlay::create(Engine& engine, std::weak_ptr<AdsService> service) {
    GameObject& root = engine.createObject("AdsOverlay");
    engine.dontDestroyOnLoad(root);
    AdsOverlay& overlay = root.addComponent<AdsOverlay>();
    overlay.service_ = std::move(service);
    overlay.closeButton_ = overlay.addButton("AdCloseButton", "Close ad", "closeAd");
    overlay.clickButton_ = overlay.addButton("AdClickButton", "Visit advertiser", "clickAd");
    overlay.showFullScreenControls(false);
    return overlay;
}

GameObject& AdsOverlay::addButton(const std::string& name, const std::string& label, const std::string& method) {
    Button& button = Widgets::button(engine(), name, gameObject(), label);
    button.onClick.wire(*this, method);
    return button.gameObject();
}

void AdsOverlay::closeAd() {
    // The overlay holds the service weakly, so a tap after the service has gone does nothing.
    if (auto service = service_.lock()) service->tapClose();
}

void AdsOverlay::clickAd() {
    if (auto service = service_.lock()) service->tapClick();
}

void AdsOverlay::showFullScreenControls(bool open) {
    // Each reference is checked on its own, so a button that no longer resolves is skipped and the
    // other still changes.
    if (GameObject* button = closeButton_.get()) button->setActive(open);
    if (GameObject* button = clickButton_.get()) button->setActive(open);
}

void AdsOverlay::describeScreen(std::vector<std::string>& lines) const {
    auto service = service_.lock();
    if (!service) return;
    for (const auto& banner : service->visibleBanners()) {
        lines.push_back("Ad: banner " + banner->size().toString() + " at the " + adPositionName(banner->position()) +
                        " (" + banner->adUnitId() + ")");
    }
    if (auto ad = service->fullScreenAd(); ad && ad->onScreen()) {
        lines.push_back(std::string("Ad: ") + adFormatName(ad->format()) + " on screen (" + ad->adUnitId() + ")");
    }
}

}  // namespace ot
