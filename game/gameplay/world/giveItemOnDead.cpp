/*
 * Runs the consequences of a character's death from one entry point, giveItemNow(). The immediate
 * part reports to the hub, counts the kill, switches the body off and prepares the next fight
 * target; the drop and the removal follow as delayed calls made by method name. Removal is a
 * chain: deleteThisCharacter() shrinks the body, and the end of that tween calls destroyObject().
 * Services are reached through their static instances and may each be absent, in which case that
 * step is skipped.
 */
#include "game/gameplay/world/giveItemOnDead.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/fight/SimpleCollision.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/fx/HudMarker.h"

namespace {

constexpr const char* kAchievementIds[] = {"id3", "id10", "id11", "id12", "id13"};

}  // namespace

void giveItemOnDead::registerMethods(ot::ClassInfo& cls) {
    cls.method("giveItemNow", &giveItemOnDead::giveItemNow);
    cls.method("createItem", &giveItemOnDead::createItem);
    cls.method("deleteThisCharacter", &giveItemOnDead::deleteThisCharacter);
    cls.method("destroyObject", &giveItemOnDead::destroyObject);
}

void giveItemOnDead::start() {
    // The arrow stays hidden until showArrowOf() turns it on for this character.
    if (ot::GameObject* arrow = ArrowIndicator.get()) arrow->setActive(false);
}

void giveItemOnDead::showArrowOf(const ot::GameObject* character, bool shown) {
    if (!character) return;
    const auto* outcome = character->getComponent<giveItemOnDead>();
    if (!outcome) return;
    if (ot::GameObject* arrow = outcome->ArrowIndicator.get()) arrow->setActive(shown);
}

void giveItemOnDead::giveItemNow() {
    if (called) return;
    // Set before any other work, so a second death report for the same character returns above and
    // cannot count the kill or drop twice. Nothing in this class clears it.
    called = true;
    GameController* hub = GameController::instance.get();
    if (hub) {
        for (const char* id : kAchievementIds) hub->unlockAchievement(id);
        hub->incrementSkillLevelSlider();
        if (isOpenWorldLevel2) hub->openWorldLvl2Logic();
    } else if (!std::exchange(reportedNoHub_, true)) {
        ot::Log::warning(*this, "no GameController; no reports, skill progress, level step or wanted level");
    }
    // Stays null for uncounted characters and when no task is running; both uses of it below rely
    // on that check.
    TaskData* task = countEnemies ? runningTask() : nullptr;
    if (task) ++task->enemyKillsCounter;
    disableBody();
    if (MyTargetController* fight = MyTargetController::instance.get()) {
        fight->stopLoopAndFindTargetOnce();
    } else if (!std::exchange(reportedNoFight_, true)) {
        ot::Log::warning(*this, "no fight controller; its next target is not prepared");
    }
    if (const UIManager* controls = UIManager::instance.get()) {
        if (!controls->isOnVehicle) MMAllFeedBacksManager::playFeedback("sloMoEffect");
    } else if (!std::exchange(reportedNoControls_, true)) {
        ot::Log::warning(*this, "no UIManager; no slow motion");
    }
    // Traffic leaves here, before the drop roll, the wanted star and the removal call. Its drop is
    // placed from its own transform and not from a ragdoll.
    if (isTraffic) {
        dropAt(transform().position() + transform().up() * kDropAbove);
        return;
    }
    cancelInvoke("createItem");
    // A counted character drops only through its task: with a goal of 5, kills 1 to 4 drop nothing
    // and the fifth schedules a drop. Without a running task it drops nothing, as the random roll
    // belongs to uncounted characters alone.
    if (countEnemies) {
        // At the goal and past it, every counted kill raises the goal again and drops.
        if (task && task->enemyKillsCounter >= task->totalEnemiesToKilled) {
            if (GameEvent* goal = task->onAllEnemiesKilledEvent.get()) goal->Raise();
            invoke("createItem", kDropSeconds);
        }
    } else if (engine().random().range(0, kDropRoll) % 2 == 0) {
        invoke("createItem", kDropSeconds);
    }
    if (createPolice && hub) hub->incrementWantedStars();
    cancelInvoke("deleteThisCharacter");
    invoke("deleteThisCharacter", kRemoveSeconds);
}

// No running task, nothing to count on: the count, its goal event and the drop are skipped.
TaskData* giveItemOnDead::runningTask() {
    const TaskGiverController* tasks = TaskGiverController::instance.get();
    const TaskGiver* giver = tasks ? tasks->CurrentTaskGiver.get() : nullptr;
    TaskData* data = giver ? giver->currentTaskData.get() : nullptr;
    if (!data) ot::Log::info(*this, "a counted death with no running task; not counted");
    return data;
}

void giveItemOnDead::disableBody() {
    ot::GameObject& self = gameObject();
    self.setTag("Untagged");
    if (auto* collider = self.getComponent<ot::Collider>()) {
        collider->setEnabled(false);
    } else {
        ot::Log::warning(*this, "no collider to switch off");
    }
    if (auto* agent = self.getComponent<ot::NavigationAgent>()) {
        agent->setEnabled(false);
    } else {
        ot::Log::warning(*this, "no navigation agent to switch off");
    }
    ot::HudMarker* marker = nullptr;
    // Searches below each direct child in turn and stops at the first marker, so a single marker
    // is hidden even if there are more.
    for (ot::Transform* child : self.transform().children()) {
        marker = child->gameObject().getComponentInChildren<ot::HudMarker>(true);
        if (marker) break;
    }
    if (marker) {
        marker->gameObject().setActive(false);
    } else {
        ot::Log::warning(*this, "no HUD marker among the children to hide");
    }
}

// Null tells both callers to fall back to the character's own transform.
ot::Transform* giveItemOnDead::ragdollTransform() {
    const auto* reactions = getComponent<SimpleCollision>();
    ot::Rigidbody* body = reactions ? reactions->rigidBodyRagDoll.get() : nullptr;
    if (!body) {
        if (!reportedNoRagdoll_) ot::Log::warning(*this, "no ragdoll body; the character itself is used");
        reportedNoRagdoll_ = true;
        return nullptr;
    }
    return &body->transform();
}

void giveItemOnDead::dropAt(const ot::Vector3& position) {
    if (itemsList.empty()) return;
    // The upper bound is exclusive, so three items give an index from 0 to 2. The empty list has
    // to be ruled out first, since no index would be valid for it.
    const int index = engine().random().range(0, static_cast<int>(itemsList.size()));
    const ot::Template& item = itemsList[static_cast<std::size_t>(index)];
    if (!item) {
        ot::Log::error(*this, fmt::format("drop {} is not set; nothing drops", index));
        return;
    }
    engine().instantiate(item, position, ot::Quaternion::identity());
}

void giveItemOnDead::createItem() {
    if (itemsList.empty()) return;
    // Read when the delayed call runs, half a second after the death, so the item appears where
    // the ragdoll is by then.
    const ot::Transform* ragdoll = ragdollTransform();
    const ot::Vector3 base = ragdoll ? ragdoll->position() : transform().position();
    dropAt(base + transform().up() * kDropAbove);
}

void giveItemOnDead::deleteThisCharacter() {
    ot::Transform* ragdoll = ragdollTransform();
    ot::Transform& shrinking = ragdoll ? *ragdoll : transform();
    // The callback holds a Ref and checks it, because the character may be gone before the 0.3
    // second tween ends. In the normal case the object is destroyed about 7.3 seconds after the
    // death.
    engine().tweens().scale(shrinking, 0.0f, kShrinkSeconds).onComplete([self = ot::Ref<giveItemOnDead>(this)] {
        if (giveItemOnDead* live = self.get()) live->destroyObject();
    });
}

// Removes the whole character, even when only its ragdoll was shrunk.
void giveItemOnDead::destroyObject() { engine().destroy(&gameObject()); }

void giveItemOnDead::describeScreen(std::vector<std::string>& lines) const {
    if (!called) return;
    lines.push_back(fmt::format("{}: down{}", gameObject().name(), isTraffic ? " (traffic)" : ""));
}
