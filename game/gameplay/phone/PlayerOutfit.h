#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"

// The clothes the player wears: the stored choice of the phone's clothes shop ("bodyType",
// "trouserType", "tankType", "hoodieType", "hatType") and the hat flip ("hatFlip"). It moves onto
// the hub's player when it shows the outfit, so the outfit is seen on the character.
class PlayerOutfit : public ot::Component, public ot::Inspectable {
    OT_CLASS(PlayerOutfit, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // Read from the store at the first frame and after every order of the clothes shop.
    void showStoredOutfit();

    // Body, trousers, tank top, hoodie, hat, as the shop numbers them.
    const std::array<int, 5>& worn() const { return worn_; }
    bool hatFlipped() const { return hatFlipped_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override { showStoredOutfit(); }

private:
    void wearOnPlayer();

    std::array<int, 5> worn_{1, 1, 0, 2, 4};
    bool hatFlipped_ = true;
};
