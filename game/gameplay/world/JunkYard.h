#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

// A yard that buys vehicles for scrap: a vehicle driven into its trigger is offered to the hub's
// junk-sale panel for `offer`. A vehicle standing in it without a driver is not offered.
class JunkYard : public ot::Component, public ot::Inspectable {
    OT_CLASS(JunkYard, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    std::int32_t offer = 500;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onTriggerEnter(ot::Collider& other) override;
};
