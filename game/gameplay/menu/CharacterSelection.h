#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class GameObject;
class Text;
}  // namespace ot

// The menu's character shop: pages through the playable characters, buys locked ones with the menu's
// cash and stores the one to play under "SelectedPlayer", the index the town creates its player from.
// Character 0 is always owned. It works through the menu controller's `instance`.
class CharacterSelection : public ot::Component, public ot::Inspectable {
    OT_CLASS(CharacterSelection, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kStartSettingSeconds = 1.0f;

    // ---- set in the scene: one entry per character, index = "SelectedPlayer" ----
    std::vector<ot::Ref<ot::GameObject>> charactersPrefab;
    std::vector<int> charactersPrices;
    std::vector<std::string> characterNames;
    ot::Ref<ot::Text> characterTitleNameText;
    ot::Ref<ot::GameObject> LockedObject;
    ot::Ref<ot::GameObject> SelectPlayerButton;
    ot::Ref<ot::GameObject> UnLockedButton;
    ot::Ref<ot::Text> unlockButtonPriceText;
    ot::WiredEvent onCharacterChanged;

    // ---- run time ----
    std::int32_t currentPlayerIndex = 0;

    void showPlayer(int pNo);
    // One character on or back, without wrapping.
    void next();
    void previous();
    // Buys the character on display when the cash reaches its price; one without a price is refused.
    void unlockCharacter();
    void selectCharacterAndPlayGame();
    void chooseSelectedCharacter();
    // Reached as the delayed call "startSetting": lifts the menu's loading screen.
    void startSetting();

    static std::string unlockKey(int index) { return "SelectedPlayerUnlocked" + std::to_string(index); }
    bool owned(int index) const;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    int characterCount() const { return static_cast<int>(charactersPrefab.size()); }
};
