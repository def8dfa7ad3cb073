#pragma once

namespace ot {
class Engine;
}

class AdsShower_I;

// The town's rewarded offers, each shown only while a rewarded ad is ready: free cash on the HUD and
// a revive on the revive panel; and the listener that brings each grant to the ad scheduler.
void buildRewardOffers(ot::Engine& engine, AdsShower_I& ads);
