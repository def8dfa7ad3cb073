#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"

// The open world's effects, one feedback player per role, so any gameplay part can fire an effect
// by role through `instance`; it also owns the global time scale at the scene's start.
class MMAllFeedBacksManager : public ot::Component {
    OT_CLASS(MMAllFeedBacksManager, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // The manager created last; reads as empty once it is gone.
    static inline ot::Ref<MMAllFeedBacksManager> instance;

    ot::Ref<ot::FeedbackPlayer> SuperKick;
    ot::Ref<ot::FeedbackPlayer> SuperPunch;
    ot::Ref<ot::FeedbackPlayer> Dash;
    ot::Ref<ot::FeedbackPlayer> sloMoEffect;
    ot::Ref<ot::FeedbackPlayer> healthUp;
    ot::Ref<ot::FeedbackPlayer> cameraShakeLittle;
    ot::Ref<ot::FeedbackPlayer> pointsClassUp;
    ot::Ref<ot::FeedbackPlayer> notificationSound;
    // The value last passed to the sprint camera control; nothing reads it.
    bool cameraLoop = false;

    // Plays the effect of a role ("notificationSound", "Dash", ...) of `instance` once. A missing
    // manager, an unknown role or a role the scene left empty is one log line and nothing else.
    static void playFeedback(std::string_view role);
    // The player of a role, or null for an unknown or empty role.
    ot::FeedbackPlayer* feedbackFor(std::string_view role) const;

    // Scene wiring only. Below 0 is taken as 0 (the engine's clock logs it once).
    void setTimeScale(float val);

protected:
    void awake() override;
    void start() override;
};
