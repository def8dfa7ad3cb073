/*
 * Keeps the skill choice and the unlocks in the preference store and makes the panel reflect them.
 * Selecting a skill stores it, redraws the highlight, closes the panel and tells the fight
 * controller if one exists; scene start runs the stored choice through the same path. Unlocking
 * only writes preferences and may open an announcement, while the buttons pick up the unlock state
 * when the panel is next shown.
 */
#include "game/gameplay/stats/SkillsController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "platform/fx/ShineEffect.h"

namespace {

void setShine(ot::Button& button, bool on) {
    if (auto* shine = button.gameObject().getComponentInChildren<ot::ShineEffect>(true)) shine->setEnabled(on);
}

}  // namespace

void SkillsController::registerMethods(ot::ClassInfo& cls) {
    cls.method("setSkillLevel", &SkillsController::setSkillLevel);
    cls.method("showSkillsPanel", &SkillsController::showSkillsPanel);
    cls.method("hideSkillsPanel", &SkillsController::hideSkillsPanel);
    cls.method("unlockSkill", &SkillsController::unlockSkill);
}

void SkillsController::awake() { instance = this; }

void SkillsController::start() {
    ot::PreferenceStore& prefs = engine().prefs();
    prefs.setInt(skillKey(0), 1);
    // Going through the setter restores the highlight, closes the panel and informs the fight in
    // one call; the stored value is simply written back.
    setSkillLevel(prefs.getInt(kSkillLevelKey, 0));
}

void SkillsController::setSkillLevel(int val) {
    engine().prefs().setInt(kSkillLevelKey, val);
    // Every button is dimmed first, so the former selection loses its highlight without having to
    // be remembered.
    for (const ot::Ref<ot::Button>& ref : skillsButtons) {
        if (ot::Button* button = ref.get()) {
            setShine(*button, false);
            button->transform().setLocalScale(ot::Vector3::one() * kOtherScale);
        }
    }
    // The sign is tested before val is used as an index. With 4 buttons, 0 to 3 pass; -1, 4 or an
    // empty slot ends in the warning.
    if (val >= 0 && static_cast<std::size_t>(val) < skillsButtons.size() && skillsButtons[val]) {
        ot::Button& selected = *skillsButtons[static_cast<std::size_t>(val)];
        selected.transform().setLocalScale(ot::Vector3::one() * kSelectedScale);
        setShine(selected, true);
    } else {
        ot::Log::warning(*this, fmt::format("skill {} is not one of the {} skill buttons; none is highlighted", val,
                                            skillsButtons.size()));
    }
    resetThings();
    if (MyTargetController* fight = MyTargetController::instance.get()) {
        fight->setPunchNumber(val);
    } else {
        ot::Log::info(*this, "no MyTargetController yet; the fight reads the stored skill when it starts");
    }
}

void SkillsController::showSkillsPanel() {
    setActiveIfSet(skillShowButton, false);
    setActiveIfSet(skillHideButton, true);
    setActiveIfSet(skillsPanel, true);
    const ot::PreferenceStore& prefs = engine().prefs();
    for (std::size_t i = 0; i < skillsButtons.size(); ++i) {
        ot::Button* button = skillsButtons[i].get();
        if (!button) continue;
        // Only a stored 1 counts as unlocked; a key never written reads as 0, so the skill is
        // locked.
        const bool unlocked = prefs.getInt(skillKey(static_cast<int>(i)), 0) == 1;
        button->setInteractable(unlocked);
        if (ot::Transform* lock = button->transform().child(kLockMarkChild)) {
            lock->gameObject().setActive(!unlocked);
        } else {
            ot::Log::warning(*this, button->gameObject().name() + " has no lock mark");
        }
    }
}

void SkillsController::hideSkillsPanel() { resetThings(); }

void SkillsController::resetThings() {
    setActiveIfSet(skillShowButton, true);
    setActiveIfSet(skillHideButton, false);
    setActiveIfSet(skillsPanel, false);
}

void SkillsController::unlockSkill(int val) {
    ot::PreferenceStore& prefs = engine().prefs();
    prefs.setInt(skillKey(val), 1);
    const ot::Ref<ot::GameObject>* menus[] = {&skill1UnlockedMenu, &skill2UnlockedMenu, &skill3UnlockedMenu};
    // The unlock above is stored for any val, but only 1 to 3 have a menu: skill 2 opens menus[1],
    // while skill 4 is unlocked without an announcement. The range test must come before that
    // lookup.
    if (val < 1 || val > 3 || prefs.getInt(calledKey(val), 0) != 0) return;
    prefs.setInt(calledKey(val), 1);
    setActiveIfSet(*menus[val - 1], true);
}

void SkillsController::describeScreen(std::vector<std::string>& lines) const {
    const ot::PreferenceStore& prefs = engine().prefs();
    std::string line = fmt::format("skills: skill {} selected, unlocked", prefs.getInt(kSkillLevelKey, 0));
    bool any = false;
    for (std::size_t i = 0; i < skillsButtons.size(); ++i) {
        if (prefs.getInt(skillKey(static_cast<int>(i)), 0) != 1) continue;
        // The first number follows a space and later ones a comma, as in "unlocked 0, 2".
        line += (any ? ", " : " ") + std::to_string(i);
        any = true;
    }
    if (!any) line += " none";
    lines.push_back(line);
}
