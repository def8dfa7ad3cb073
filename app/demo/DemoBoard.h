/*
 * Joins the demo scene's widgets to its state: the scene builder fills the public references,
 * widgets call the public methods by registered name, and the engine drives the protected hooks.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

// Declared outside the ot namespace, which is why the member below is written with a leading ::.
class GameEvent;

namespace ot {

class Button;
class Image;
class InputField;
class Text;

// The built-in scene's controller: counts points, charges while a button is held, keeps the player's
// name, volume and music switch in the preference store, and answers the back key.
class DemoBoard : public Component, public Inspectable {
    OT_CLASS(DemoBoard, Component)

public:
    static void registerMethods(ClassInfo& cls);

    // The scene builder reads some of these keys as well. Changing a key's text leaves values
    // stored under the old one unread.
    static constexpr const char* kPointsKey = "DemoPoints";
    static constexpr const char* kChargeKey = "DemoCharge";
    static constexpr const char* kVolumeKey = "DemoVolume";
    static constexpr const char* kMusicKey = "DemoMusic";
    static constexpr const char* kNameKey = "DemoName";
    static constexpr float kToastSeconds = 3.0f;
    static constexpr float kPlayerSpeed = 2.0f;

    Ref<Text> scoreText;
    Ref<Text> greetingText;
    Ref<Button> resetButton;
    Ref<Image> chargeBar;
    Ref<InputField> nameField;
    Ref<GameObject> infoPanel;
    Ref<GameObject> player;
    Ref<::GameEvent> pointAdded;

    void addPoint();
    void addPoints(int count);
    void resetPoints();
    void savePoints();
    void startCharge();
    void stopCharge();
    void setVolume(float volume);
    void setMusic(bool on);
    void setPlayerName(std::string name);
    void showToast();
    void markTarget(Ref<GameObject> target);

    int points() const { return points_; }
    float charge() const { return charge_; }
    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void update() override;
    void onApplicationQuit() override;

private:
    void refresh();
    void answerBackKey();
    void movePlayer();

    // Starts at zero and is replaced by the stored count in start.
    int points_ = 0;
    // Stays between 0 and 1, so it can be used directly as the bar's fill.
    float charge_ = 0.0f;
    // True from startCharge to stopCharge; update adds to the charge only in between.
    bool charging_ = false;
};

}  // namespace ot
