/*
 * Builds the demo scene in code: a board object with the logic, a canvas with the widgets, and a
 * few objects in the world. The links run both ways: widgets call the board through method names
 * given as strings, and the board changes widgets through references filled in here. The board is
 * therefore created first, since the helpers need it as their target.
 */
#include "app/demo/BuiltinDemoScene.h"

#include <string>

#include "app/demo/DemoBoard.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"

namespace ot {

namespace {

Button& addButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                  DemoBoard& board, const std::string& method) {
    Button& button = Widgets::button(engine, name, parent, label);
    // The method is found by its text, so it must match a name in DemoBoard::registerMethods; the
    // compiler does not check it.
    button.onClick.wire(board, method);
    return button;
}

void buildChargeControls(Engine& engine, GameObject& canvas, DemoBoard& board) {
    GameObject& hold = engine.createObject("ChargeButton", &canvas);
    EventTrigger& trigger = hold.addComponent<EventTrigger>();
    // Both halves are needed: without the release event the board would go on charging until full
    // and stay in that state.
    trigger.pointerDown.wire(board, "startCharge");
    trigger.pointerUp.wire(board, "stopCharge");
    Widgets::caption(engine, hold, "Hold to charge");
    Image& bar = engine.createObject("ChargeBar", &canvas).addComponent<Image>();
    bar.setSprite("bar");
    // Matches the board's starting charge of 0. A fill below 1 is also what makes ScreenPrinter
    // list the bar.
    bar.setFillAmount(0.0f);
    board.chargeBar = &bar;
}

void buildSettings(Engine& engine, GameObject& canvas, DemoBoard& board) {
    Slider& volume = engine.createObject("Volume", &canvas).addComponent<Slider>();
    volume.setRange(0.0f, 1.0f);
    // The stored value, or 0.5 if there is none, is set before the handler is wired, so restoring
    // it cannot reach setVolume and be written back.
    volume.setValue(engine.prefs().getFloat(DemoBoard::kVolumeKey, 0.5f));
    volume.onValueChanged.wire(board, "setVolume");
    Toggle& music = engine.createObject("Music", &canvas).addComponent<Toggle>();
    // Only a stored 1 means on; a missing value counts as off. As with the volume, wiring comes
    // afterwards.
    music.setIsOn(engine.prefs().getInt(DemoBoard::kMusicKey, 0) == 1);
    music.onValueChanged.wire(board, "setMusic");
    InputField& name = engine.createObject("NameField", &canvas).addComponent<InputField>();
    name.characterLimit = 16;
    name.onEndEdit.wire(board, "setPlayerName");
    board.nameField = &name;
    // DemoBoard::setPlayerName writes the same "Hello, " prefix, so a change of wording has to be
    // made in both places.
    const std::string greeting = "Hello, " + engine.prefs().getString(DemoBoard::kNameKey, "stranger");
    board.greetingText = &Widgets::label(engine, "Greeting", canvas, greeting);
}

void buildInfoPanel(Engine& engine, GameObject& canvas, DemoBoard& board) {
    GameObject& panel = engine.createObject("InfoPanel", &canvas);
    Widgets::label(engine, "InfoText", panel, "Press back to close");
    // The board hides this object on the back key, and the text goes with it because it is a
    // child.
    board.infoPanel = &panel;
}

void buildWorld(Engine& engine, DemoBoard& board) {
    GameObject& player = engine.createObject("Player");
    player.setTag("Player");
    board.player = &player;
    engine.createObject("Fountain").transform().setPosition(Vector3(4.0f, 0.0f, 2.0f));
}

}  // namespace

void BuiltinDemoScene::registerIn(Engine& engine) {
    // This also makes a second call on the same engine do nothing.
    if (engine.scenes().has(kBuildIndex)) return;
    engine.scenes().registerScene(kBuildIndex, kName, &BuiltinDemoScene::build);
}

void BuiltinDemoScene::build(Engine& engine) {
    DemoBoard& board = engine.createObject("Board").addComponent<DemoBoard>();
    board.pointAdded = &engine.assets().getOrCreate<GameEvent>(kPointChannel);
    GameObject& canvas = engine.createObject("Canvas");
    Widgets::label(engine, "Title", canvas, "Open Town built-in demo");
    // This text lasts only until DemoBoard::start loads the saved count and rewrites it.
    board.scoreText = &Widgets::label(engine, "Score", canvas, "Points: 0");
    addButton(engine, canvas, "AddButton", "Add point", board, "addPoint");
    // The board keeps this button because refresh switches it on and off with the score; the other
    // buttons need no reference.
    board.resetButton = &addButton(engine, canvas, "ResetButton", "Reset", board, "resetPoints");
    addButton(engine, canvas, "SaveButton", "Save", board, "savePoints");
    addButton(engine, canvas, "ToastButton", "Show toast", board, "showToast");
    buildChargeControls(engine, canvas, board);
    buildSettings(engine, canvas, board);
    buildInfoPanel(engine, canvas, board);
    buildWorld(engine, board);
}

}  // namespace ot
