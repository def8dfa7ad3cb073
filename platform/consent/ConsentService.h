#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "platform/consent/ConsentTypes.h"
#include "platform/services/ServiceTimeline.h"

namespace ot {

class ConsentForm;
class ConsentFormOverlay;
class GameObject;
class Engine;

// The simulated user-consent service of one engine: consent information updates, the consent form
// and its status. What it answers is decided by its settings; every answer arrives through the
// engine's main-thread queue in a later frame. A shown form appears on the program's screen with the
// user's two choices as buttons.
class ConsentService : public std::enable_shared_from_this<ConsentService> {
public:
    using UpdateCallback = std::function<void(std::optional<FormError>)>;
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    // Use of(engine).
    explicit ConsentService(Engine& engine);
    ~ConsentService();
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;
    static ConsentService& of(Engine& engine);

    ConsentSettings& settings() { return settings_; }

    void update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated);
    // Known after the first successful update.
    bool isConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus consentStatus() const { return status_; }
    void loadForm(LoadCallback onLoaded);

    int updates() const { return updates_; }
    int formLoads() const { return formLoads_; }
    int formShows() const { return formShows_; }
    const std::optional<ConsentRequestParameters>& lastParameters() const { return lastParameters_; }
    std::shared_ptr<ConsentForm> formOnScreen() const { return onScreen_; }

    // The user on the form: agree, or close it without choosing.
    void tapConsent();
    void tapClose();

    // ---- for the forms of this service ---------------------------------------------------------
    ServiceTimeline& timeline() { return timeline_; }
    void formShown(const std::shared_ptr<ConsentForm>& form);
    // Ends the form's time on screen with the status the user's answer leads to.
    void formDismissed(const ConsentForm& form, bool consented);
    void countShow() { ++formShows_; }

private:
    Engine& engine_;
    ConsentSettings settings_;
    ServiceTimeline timeline_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    int updates_ = 0;
    int formLoads_ = 0;
    int formShows_ = 0;
    std::optional<ConsentRequestParameters> lastParameters_;
    std::shared_ptr<ConsentForm> onScreen_;
    Ref<GameObject> overlay_;
};

}  // namespace ot
