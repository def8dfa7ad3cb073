/*
 * Creates the dog, then the trails, then the fight controls. The controls depend on objects found
 * in the running scene, and if one is missing they are left out with an error while the dog and
 * the trails remain. Presses travel from the widgets to named methods on the HUD manager or the
 * relay, whereas the trails are switched by named event channels and know nothing of the buttons.
 */
#include "scenes/openworld/FightBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/FightButtonsRelay.h"
#include "game/gameplay/fight/MySniperZoomController.h"
#include "game/gameplay/hud/UIManager.h"
#include "scenes/SceneChannels.h"

namespace {

// The dog trails the player a little behind and to the right.
const ot::Vector3 kDogOffset{1.0f, 0.0f, -1.5f};
constexpr float kDogMoveSpeed = 6.0f;
constexpr float kDogTurnSpeed = 8.0f;
const ot::Vector3 kDogBiteSize{0.6f, 0.8f, 1.0f};
constexpr float kSniperWideLens = 40.0f;
constexpr float kSniperNarrowLens = 5.0f;

void buildDog(ot::Engine& engine) {
    ot::GameObject& dog = engine.createObject("Dog");
    dog.setTag("Dog");
    auto& anim = dog.addComponent<ot::Animator>();
    // The parameter starts at the controller's own idle constant, so animator and controller agree
    // before the first change.
    anim.addInteger("Change", CompanionController::kChangeIdle);
    struct DogState {
        const char* name;
        float length;
        bool loop;
    };
    // Idle, Run and Lie loop and can be held for any time; the two attack states play through
    // once, 0.8 long each.
    for (const DogState s :
         {DogState{"Idle", 1.0f, true}, DogState{"Run", 0.6f, true}, DogState{"Attack1", 0.8f, false},
          DogState{"Lie", 1.0f, true}, DogState{"Attack", 0.8f, false}}) {
        ot::AnimatorState state;
        state.name = s.name;
        state.length = s.length;
        state.loop = s.loop;
        anim.addState(state);
    }
    // The bite: a trigger the enemies' hit reactions answer, on only from a chase to its bite.
    auto& bite = dog.addComponent<ot::BoxCollider>();
    bite.isTrigger = true;
    bite.size = kDogBiteSize;
    bite.setEnabled(false);
    auto& sound = dog.addComponent<ot::AudioSource>();
    auto& mesh = engine.createObject("DogMesh", &dog).addComponent<ot::Renderer>();
    mesh.setMaterialName("dogFur");
    ot::GameObject& blood = engine.createObject("BloodEffect", &dog);
    blood.setActive(false);

    // Added after the sound, the mesh and the blood object, because it is handed a pointer to each
    // of them.
    auto& companion = dog.addComponent<CompanionController>();
    companion.offset = kDogOffset;
    companion.movementSpeed = kDogMoveSpeed;
    companion.rotationSpeed = kDogTurnSpeed;
    companion.myAudSrc = &sound;
    companion.dogMesh = &mesh;
    companion.bloodEffect = &blood;
}

// The trails that the player's attack states switch through the hub's six channels.
void buildTrails(ot::Engine& engine) {
    ot::GameObject& root = engine.createObject("WeaponTrails");
    // The listeners sit apart from the trails they switch, so hiding a trail leaves the listeners'
    // own object active and able to show it again.
    ot::GameObject& listeners = engine.createObject("WeaponTrailListeners");
    for (const char* kind : {"sword", "hand", "foot"}) {
        std::string name = kind;
        // Raises the first letter by its distance from 'a', which works only for a lower-case
        // ASCII letter, as the three kinds have. For "sword" the object becomes "SwordTrail",
        // while the material "swordTrail" and the channel "swordTrailEnableEvent" keep the small
        // letter.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        ot::GameObject& trail = engine.createObject(name + "Trail", &root);
        trail.addComponent<ot::Renderer>().setMaterialName(std::string(kind) + "Trail");
        trail.setActive(false);
        GameEvent& on = SceneChannels::channel(engine, std::string(kind) + "TrailEnableEvent");
        GameEvent& off = SceneChannels::channel(engine, std::string(kind) + "TrailDisableEvent");
        SceneChannels::showHide(listeners, trail, on, off);
    }
}

// Makes a captioned toggle and returns it for wiring. The starting state is set before the caller
// can wire a listener, so that first value reaches none of them; a target that must match it has
// to start in the same state.
ot::Toggle& toggle(ot::Engine& engine, const char* name, ot::GameObject& parent, const char* caption, bool on) {
    ot::GameObject& object = engine.createObject(name, &parent);
    object.addComponent<ot::Image>();
    ot::Widgets::caption(engine, object, caption);
    auto& t = object.addComponent<ot::Toggle>();
    t.setIsOn(on);
    return t;
}

// The scope's own camera, off until a scoped gun shows it, and the HUD slider that zooms it.
void buildSniperZoom(ot::Engine& engine, UIManager& controls, ot::GameObject& hud) {
    ot::GameObject& scope = engine.createObject("SniperCamera");
    auto& lens = scope.addComponent<ot::Camera>();
    lens.setFieldOfView(kSniperWideLens);
    lens.setEnabled(false);
    engine.createObject("MySniperZoomController").addComponent<MySniperZoomController>().zoomCamera = &lens;

    ot::GameObject& sliderObject = engine.createObject("SniperZoomSlider", &hud);
    auto& slider = sliderObject.addComponent<ot::Slider>();
    // The slider runs from 5 to 40 and starts at 40, the field of view the scope camera was just
    // given, so the two agree before the first drag. Change the wide lens through its constant to
    // keep them together.
    slider.setRange(kSniperNarrowLens, kSniperWideLens);
    slider.setValue(kSniperWideLens);
    // The bound argument is the slider's own object and not the new number, so the controls have
    // to read the value from that object.
    slider.onValueChanged.wire(controls, "sniperZoom", ot::Ref<ot::GameObject>(&sliderObject));
}

void buildFightControls(ot::Engine& engine) {
    auto* controls = engine.findObjectOfType<UIManager>();
    auto* relay = engine.findObjectOfType<FightButtonsRelay>();
    ot::GameObject* parent = engine.findActive("Controls");
    // Checked before anything is created, so a missing piece leaves no half-wired buttons or
    // unused scope camera behind.
    if (!controls || !relay || !parent) {
        ot::Log::error("FightBuilder: no HUD controls; the fight buttons are left out");
        return;
    }
    ot::GameObject& root = engine.createObject("FightControls", parent);
    buildSniperZoom(engine, *controls, root);

    ot::EventTrigger& punch = ot::Widgets::holdButton(engine, "PunchButton", root, "Punch");
    // Press and release call the same method with true and false, so both must be wired: without
    // the release the controls would never hear that the punch has ended.
    punch.pointerDown.wire(*controls, "PunchButton", true);
    punch.pointerUp.wire(*controls, "PunchButton", false);
    ot::EventTrigger& kick = ot::Widgets::holdButton(engine, "KickButton", root, "Kick");
    kick.pointerDown.wire(*controls, "KickButton", true);
    kick.pointerUp.wire(*controls, "KickButton", false);

    ot::Widgets::button(engine, "DogButton", root, "Dog").onClick.wire(*relay, "DogAttack");
    toggle(engine, "AutoFightToggle", root, "Auto Fight", false).onValueChanged.wire(*relay, "AutoFight");
    ot::Toggle& sprint = toggle(engine, "SprintToggle", root, "Sprint", false);
    // One toggle drives both the sprint camera and the automatic run, so the two cannot be
    // switched apart from here. No argument is bound, which leaves the toggle's state to be passed
    // on.
    sprint.onValueChanged.wire(*relay, "sprintCam");
    sprint.onValueChanged.wire(*relay, "AutoRun");
    // Starts on because buildDog leaves the dog active.
    toggle(engine, "ShowDogToggle", root, "Show Dog", true).onValueChanged.wire(*relay, "showHideDog");
}

}  // namespace

void buildFight(ot::Engine& engine) {
    buildDog(engine);
    buildTrails(engine);
    buildFightControls(engine);
}
