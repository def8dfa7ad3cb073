/*
 * Builds two rewarded-ad buttons, free cash on a HUD object made here and a revive inside the
 * RevivePanel, and wires each click to a named request on the ad service. Both start hidden and
 * are handed to a toggler on the HUD object. The RevivePanel has to exist before buildRewardOffers
 * runs, since it is looked up once; without it the cash offer is still built.
 */
#include "scenes/openworld/RewardOffersBuilder.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "game/ads/RewardedAdButtonToggler.h"
#include "game/gameplay/hub/AdsShower_I.h"
#include "scenes/templates/AdRewardLink.h"

namespace {

// An offer shown only while a rewarded ad is ready, by a toggler of its own on `hud`, which stays
// active while the offer's panel comes and goes.
ot::Button& rewardedOffer(ot::Engine& engine, ot::GameObject& hud, ot::GameObject& parent, const char* name,
                          const char* caption, AdsShower_I& ads, const char* request) {
    ot::Button& offer = ot::Widgets::button(engine, name, parent, caption);
    offer.onClick.wire(ads, request);
    offer.gameObject().setActive(false);
    auto& toggler = engine.createObject(std::string(name) + "Toggler", &hud).addComponent<RewardedAdButtonToggler>();
    toggler.buttonsToToggle.push_back(&offer.gameObject());
    return offer;
}

// Looks under each root in turn and returns the first match, or null when no root holds the panel;
// the caller then logs and leaves the revive offer out.
ot::GameObject* revivePanel(ot::Engine& engine) {
    for (ot::GameObject* root : engine.roots()) {
        if (ot::Transform* panel = root->transform().find("RevivePanel")) return &panel->gameObject();
    }
    return nullptr;
}

}  // namespace

void buildRewardOffers(ot::Engine& engine, AdsShower_I& ads) {
    addRewardGrantListener(engine, ads, "rewardedAdWatchedSucessfully");
    ot::GameObject& hud = engine.createObject("RewardOffersHUD");
    rewardedOffer(engine, hud, hud, "FreeCashAdButton", "Free 100 $", ads, "showRewaredAdToGetFreeCash");
    if (ot::GameObject* panel = revivePanel(engine)) {
        rewardedOffer(engine, hud, *panel, "ReviveByAdButton", "Revive for an ad", ads, "showRewaredAdToRevivePlayer");
    } else {
        ot::Log::error("RewardOffersBuilder: no RevivePanel; no revive for an ad");
    }
}
