#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class Button;
class GameObject;
}  // namespace ot

// The fighting-skills panel. A skill is unlocked ("Skill" + n = 1) as the hub's skill progress
// reaches it, each unlock of skills 1 to 3 is announced once ever ("Called" + n), and the selected
// skill is stored under "SkillLevel" for the player's fight controller, which picks its attacks by
// it. Skill 0 is unlocked at every scene start. The panel starts closed.
//
// Each skill button's third child is its lock mark; each button carries a shine effect, lit on the
// selected one. A stored selection that is not one of the buttons is stored and applied all the
// same, but no button is highlighted (one log line).
class SkillsController : public ot::Component, public ot::Inspectable {
    OT_CLASS(SkillsController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kSkillLevelKey = "SkillLevel";
    static constexpr const char* kSkillKey = "Skill";
    static constexpr const char* kCalledKey = "Called";
    static constexpr std::size_t kLockMarkChild = 2;
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kOtherScale = 0.9f;

    // The panel created last; reads as empty once it is gone.
    static inline ot::Ref<SkillsController> instance;

    ot::Ref<ot::GameObject> skillShowButton;
    ot::Ref<ot::GameObject> skillHideButton;
    ot::Ref<ot::GameObject> skillsPanel;
    std::vector<ot::Ref<ot::Button>> skillsButtons;
    ot::Ref<ot::GameObject> skill1UnlockedMenu;
    ot::Ref<ot::GameObject> skill2UnlockedMenu;
    ot::Ref<ot::GameObject> skill3UnlockedMenu;

    void setSkillLevel(int val);
    void showSkillsPanel();
    void hideSkillsPanel();
    void unlockSkill(int val);

    static std::string skillKey(int n) { return kSkillKey + std::to_string(n); }
    static std::string calledKey(int n) { return kCalledKey + std::to_string(n); }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    void resetThings();
};
