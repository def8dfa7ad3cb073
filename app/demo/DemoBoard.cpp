/*
 * Runs the demo's behaviour: widgets call the methods registered by name, and the engine calls the
 * start, update and quit hooks. Points change in memory and are stored on save or quit, while
 * volume, music and name are stored as they change and the charge when it is released. References
 * to widgets may be empty, so each is tested before use and the board still counts and logs
 * without them.
 */
#include "app/demo/DemoBoard.h"

#include "app/TextFormat.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/NumberGuard.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/modal/ToastModalWindow.h"

namespace ot {

// These strings are what BuiltinDemoScene wires to, so a renamed method needs both places changed.
// addPoints and markTarget are registered too, though no widget of that scene is wired to them.
void DemoBoard::registerMethods(ClassInfo& cls) {
    cls.method("addPoint", &DemoBoard::addPoint);
    cls.method("addPoints", &DemoBoard::addPoints);
    cls.method("resetPoints", &DemoBoard::resetPoints);
    cls.method("savePoints", &DemoBoard::savePoints);
    cls.method("startCharge", &DemoBoard::startCharge);
    cls.method("stopCharge", &DemoBoard::stopCharge);
    cls.method("setVolume", &DemoBoard::setVolume);
    cls.method("setMusic", &DemoBoard::setMusic);
    cls.method("setPlayerName", &DemoBoard::setPlayerName);
    cls.method("showToast", &DemoBoard::showToast);
    cls.method("markTarget", &DemoBoard::markTarget);
}

void DemoBoard::start() {
    points_ = engine().prefs().getInt(kPointsKey, 0);
    refresh();
    Log::info("Demo board ready with " + std::to_string(points_) + " points");
}

void DemoBoard::update() {
    if (charging_) {
        // The charge grows by 1 per second of clock time, so it is full after one second; 0.95
        // plus a step of 0.1 stops at 1.
        charge_ = Mathf::clamp01(charge_ + engine().clock().deltaTime());
        if (chargeBar) chargeBar->setFillAmount(charge_);
    }
    answerBackKey();
    if (nameField && nameField->focused() && engine().input().getKeyDown(KeyCode::Return)) nameField->submit();
    movePlayer();
}

void DemoBoard::onApplicationQuit() {
    engine().prefs().setInt(kPointsKey, points_);
    Log::info("Demo board saved " + std::to_string(points_) + " points on quit");
}

void DemoBoard::answerBackKey() {
    if (!engine().input().getKeyDown(KeyCode::Escape)) return;
    // One press does one thing: it closes an open panel and returns, and only a press with the
    // panel closed reaches the log line below.
    if (infoPanel && infoPanel->activeSelf()) {
        infoPanel->setActive(false);
        Log::info("Info panel closed");
        return;
    }
    Log::info("Back key pressed");
}

void DemoBoard::movePlayer() {
    const float axis = engine().input().getAxis("Horizontal");
    if (axis == 0.0f || !player) return;
    // Scaling by the frame time makes the speed independent of the frame rate: axis 1 over 0.02
    // seconds moves the player 1 * 2 * 0.02 = 0.04 along x.
    player->transform().translate(Vector3(axis * kPlayerSpeed * engine().clock().deltaTime(), 0.0f, 0.0f));
}

void DemoBoard::addPoint() { addPoints(1); }

void DemoBoard::addPoints(int count) {
    points_ = NumberGuard::add(points_, count, "Demo points");
    refresh();
    // Raised after the count and the screen are up to date, so a listener that reads points() gets
    // the new total.
    if (pointAdded) pointAdded->Raise();
    Log::info("Points: " + std::to_string(points_));
}

void DemoBoard::resetPoints() {
    // The stored count keeps its old value until savePoints or quitting writes this zero.
    points_ = 0;
    refresh();
    Log::info("Points reset");
}

void DemoBoard::savePoints() {
    engine().prefs().setInt(kPointsKey, points_);
    Log::info("Points saved: " + std::to_string(points_));
}

void DemoBoard::startCharge() {
    charging_ = true;
    charge_ = 0.0f;
    if (chargeBar) chargeBar->setFillAmount(0.0f);
    Log::info("Charging");
}

void DemoBoard::stopCharge() {
    // A release without a press before it must not overwrite the stored charge.
    if (!charging_) return;
    charging_ = false;
    // charge_ keeps its value after the release, so the screen goes on showing it until
    // startCharge sets it back to 0.
    engine().prefs().setFloat(kChargeKey, charge_);
    Log::info("Charge released at " + TextFormat::number(charge_));
}

void DemoBoard::setVolume(float volume) {
    engine().prefs().setFloat(kVolumeKey, volume);
    Log::info("Volume " + TextFormat::number(volume));
}

void DemoBoard::setMusic(bool on) {
    // Written as 1 or 0 because the scene builder treats only 1 as on.
    engine().prefs().setInt(kMusicKey, on ? 1 : 0);
    Log::info(on ? "Music on" : "Music off");
}

void DemoBoard::setPlayerName(std::string name) {
    engine().prefs().setString(kNameKey, name);
    if (greetingText) greetingText->setText("Hello, " + name);
    Log::info("Player name set to " + name);
}

// The game's own toast window, from the game's window templates.
void DemoBoard::showToast() {
    ToastModalWindow* toast = ToastModalWindow::Create();
    if (!toast) {
        Log::warning("The demo board has no toast to show");
        return;
    }
    // The body is put together now, so points added while the toast is up do not change its text.
    toast->SetHeader("Demo")->SetBody("Points: " + std::to_string(points_))->SetDelay(kToastSeconds)->Show();
}

void DemoBoard::markTarget(Ref<GameObject> target) {
    if (!target) {
        Log::warning("No target to mark");
        return;
    }
    Log::info("Target: " + target->name());
}

void DemoBoard::refresh() {
    if (scoreText) scoreText->setText("Points: " + std::to_string(points_));
    // There is nothing to reset at zero, and a total below zero leaves the button disabled as
    // well.
    if (resetButton) resetButton->setInteractable(points_ > 0);
}

// Adds lines such as "points 3, charge 0.5" and "player at (0.04, 0, 0)"; without a player only
// the first appears.
void DemoBoard::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back("points " + std::to_string(points_) + ", charge " + TextFormat::number(charge_));
    if (!player) return;
    const Vector3 p = player->transform().position();
    lines.push_back("player at (" + TextFormat::number(p.x) + ", " + TextFormat::number(p.y) + ", " +
                    TextFormat::number(p.z) + ")");
}

}  // namespace ot
