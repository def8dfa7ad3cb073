#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "game/events/GameEvent.h"

// The one-time tutorial prompts of one town level: each prompt is a channel whose listeners show it,
// raised only while `currentLevel` is the prompt's level and only once for this component's life.
// The flags are not stored, so the next scene load offers the prompts again.
class tutorialController : public ot::Component, public ot::Inspectable {
    OT_CLASS(tutorialController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // The controller created last; no duplicate check, so it is the level switched on latest.
    static inline ot::Ref<tutorialController> instance;

    ot::Ref<GameEvent> PlayerMoveTutorial;
    ot::Ref<GameEvent> punchesTutorial;
    ot::Ref<GameEvent> autoFightTutorial;
    ot::Ref<GameEvent> miniMapTutorial;
    ot::Ref<GameEvent> sniperZoomTutorial2;
    ot::Ref<GameEvent> flyingBoostTutorial;
    // The level these prompts belong to; the scene sets it and nothing changes it.
    std::int32_t currentLevel = -1;
    bool nowShowAutoFightButton = false;
    bool playerMoveTutCheck = false;
    bool punchesTutCheck = false;
    bool autoFightTutCheck = false;
    bool miniMapTutCheck = false;
    bool sniperZoomTutCheck = false;
    bool flyingBoostTutCheck = false;

    void showPlayerMoveTut();
    void showPunchesTut();
    void showAutoFight();
    void showMiniMapTut();
    void showSniperZoomTut();
    void showFlyingBoostTut();
    // "showAutoFight" after `t` seconds of game time.
    void showAutoFightTut(float t);
    // Straight to the message feed, whatever the level.
    void showNotificationMsg(std::string Msg);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;

private:
    void prompt(std::int32_t level, bool& check, const ot::Ref<GameEvent>& channel, const char* name);

    bool reportedNoFeed_ = false;
};
