#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Vector3.h"

class TaskData;

// A townsperson offering a fixed run of task levels. Walking into its trigger on foot offers its task;
// the task start creates the level saved for it, covers the move with the loading screen and puts the
// player and the horse at the level's spots; the end brings both back and removes the level. The
// level to offer next is stored under the giver's name and position text, read afresh every time, so
// a renamed or moved giver starts again at its first level.
class TaskGiver : public ot::Component, public ot::Inspectable {
    OT_CLASS(TaskGiver, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kPlayerTag = "Player";
    // How far from the player's return spot, along the giver's facing, the horse is put back.
    static constexpr float kHorseReturnDistance = 2.0f;

    std::vector<ot::Template> taskLevelsList;
    float taskEnterExitTime = 2.0f;
    ot::Ref<TaskData> currentTaskData;
    ot::Vector3 playerOrgPos;
    ot::Quaternion playerOrgRot;
    ot::Quaternion horseOrgRot;

    // The giver's name directly followed by its position text.
    std::string savedTaskLevelKey() const;
    // A stored index outside the level list reads as 0 (one line); the store keeps it until written.
    int getSavedTaskLevel() const;
    void setSavedTaskLevel();
    // Advances the saved level and pays the level's reward.
    void saveTask();
    // Whether the level saved for this giver exists and is set; one line when it is not.
    bool hasLevelToStart() const;
    void startTaskLevel();
    // Reached as the delayed call "hideLoading".
    void hideLoading();
    void endTaskLevel();
    // Reached as the delayed call "changePos".
    void changePos();
    void showTaskButton();
    void hideTaskButton();

    void onTriggerEnter(ot::Collider& other) override;
    void onTriggerExit(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    int savedIndex(bool report) const;
    bool playerOnFoot(const ot::Collider& other) const;
    void movePlayerAndHorseToLevel(const TaskData& level);
    void movePlayerAndHorseBack();
    // Whether the level was entered with the player moved: the return moves the player back only then.
    bool movedPlayer_ = false;
    bool horsePoseSaved_ = false;
};
