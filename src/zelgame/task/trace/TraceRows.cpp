/*
 * Fills the rows of the task trace from the held task records, the configuration and the pets'
 * progress. Filling a task row stores the task's id on the widget itself, so the id can be read
 * back from the row and no separate table of rows is kept. A row may be filled repeatedly for
 * different tasks, so a fill sets each part again, including those it hides. Texts are computed at
 * the time of the call, so a countdown moves on only when its row is filled again.
 */
#include "zelgame/task/trace/TraceRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Time.h"
#include "protocol/ExploreProtocol.h"
#include "schema/explore_cfg.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/team/TeamController.h"

namespace TraceRows {
namespace {

constexpr auto TASK_ID_PARAM = "taskid";
constexpr AwardCellOptions TRACE_CELLS{.size = 42, .most = 4, .item = {.isSwallow = true}};

std::string expeditionState(const ExploreSceneRecord& scene) {
    if (scene.explore_state == ExploreDefine::ExploreState::Free) return lang(text::ExpeditionFree);
    if (scene.explore_state == ExploreDefine::ExploreState::Award) return lang(text::ClaimAward);
    // The value is used as the moment the expedition ends. With an end of 1000 and a server time
    // of 940, 60 is formatted; at 1010 the difference of -10 is raised to 0, so an expedition that
    // has run out but is not yet in the Award state shows zero.
    const std::int64_t end = ExploreController::get().getExloreStarTime(scene.explore_id);
    return Time::getHMSByTime(static_cast<double>(std::max<std::int64_t>(0, end - GameData::get().getServerTime())));
}

std::string expeditionLines() {
    std::string lines;
    for (const ExploreSceneRecord& scene : ExploreController::get().getExploreList()) {
        // A scene without a configuration row has no name to show and adds no line.
        if (const auto place = conf(table::explore_cfg).find(scene.explore_id))
            lines += lang(text::ExpeditionLine, place->name, expeditionState(scene)) + "<br/>";
    }
    return lines;
}

// The team task is recognised by its id and its button depends on the team alone. The order of the
// choices matters: a leader gets the call picture before following is looked at. Without a team
// the button is hidden, though its picture is still set.
void showBoot(const TaskRowUi& row, const TaskRow& task, const TaskRecord& record) {
    const auto& team = TeamController::get();
    if (task.id == TaskDefine::TeamTaskID) {
        row.btnFly->setVisible(team.isHasTeam());
        row.btnFly->setPictureName(!team.isHasTeam()          ? "img_btnboot.png"
                                   : team.isSelfLeader()      ? "img_callteam.png"
                                   : team.isSelfFollowState() ? "img_freetogo.png"
                                                              : "img_gotomaster.png");
        return;
    }
    // An unfinished guild-joining task hides the boot even when its configuration asks for one.
    const bool waitsForGuild = task.type == TaskKind::JoinGuild && record.is_finish == TaskState::TaskNotDo;
    row.btnFly->setVisible(task.diaplayFlyShoes != 0 && !waitsForGuild);
    row.btnFly->setPictureName("img_btnboot.png");
}

}  // namespace

int taskIdOf(const TaskRowUi& row) {
    return static_cast<int>(row->getIntParam(TASK_ID_PARAM));
}

// Hides the highlight as well as stopping it, since a pulse stopped halfway would otherwise stay
// on the row as it was.
void stopPulse(const TaskRowUi& row) {
    row.hightlight3->stopAllActions();
    row.hightlight3->setVisible(false);
}

void updateTaskPanelState(const TaskRowUi& row, int taskId) {
    const auto config = ConfigManager::getTask(taskId);
    const auto record = task::recordOf(taskId);
    // Leaves before anything is written, so the row keeps its previous content and id when the
    // task is no longer held.
    if (!config || !record) return;
    const int type = config->type;
    row->setIntParam(TASK_ID_PARAM, taskId);
    // The name comes from the type and not the id, so two tasks of the same type give their rows
    // the same name.
    row->setName("taskPanel_" + std::to_string(type));
    stopPulse(row);
    showBoot(row, *config, *record);
    const std::string icon = TaskDefine::DisplayTypeTitle(config->displayType);
    row.typeIcon->setVisible(!icon.empty());
    if (!icon.empty()) row.typeIcon->setPictureName(icon);
    row.title->setText(TaskController::createTaskTitle(taskId));
    row.content->setText(type == TaskKind::ExploreTask ? expeditionLines() : TaskController::createTaskDesc(taskId));

    // The team task can be held without a team. It then counts as having no rewards, which hides
    // both the award mark and the cells.
    const bool lacksTeam = type == TaskKind::Team && !TeamController::get().isHasTeam();
    const auto rewards = lacksTeam ? TaskRecords::Rewards() : TaskRecords::getAwardInfo(*record);
    row.awardImg->setVisible(type == TaskKind::Daily || type == TaskKind::Guild ||
                             (type == TaskKind::Team && !lacksTeam));
    row.taskAward->setVisible(!rewards.empty());
    AwardCells::show(row.taskAward, rewards, TRACE_CELLS);
}

void udpatePetTaskPanel(const PetRowUi& row, int petTid) {
    PetModel& pets = PetController::getModel();
    const auto pet = ConfigManager::getPetCfg(petTid);
    const auto& gifts = ConfigManager::getPetGiveCfg();
    const auto gift =
        std::find_if(gifts.begin(), gifts.end(), [petTid](const auto& entry) { return entry.tid == petTid; });
    // This function only ever hides the row; making it visible again is up to the caller.
    if (!pet || gift == gifts.end()) return row->setVisible(false);
    const int progress = pets.getPetProgressByTid(petTid);
    row.hp->setValue(progress, 100);
    row.proNum->setText(fmt::format("{}%", progress));
    UIUtil::setAvatar(row.girls_icon, pet->head);
    row.petName->setText(pet->name);
    UIUtil::setNameColorByStep(row.petName, pet->color);
    const auto skill = ConfigManager::getSkill(gift->skill);
    row.petSkill->setText(skill ? lang(text::PetSkillLabel, skill->name) : "");

    // The claim is made in the manual; a row promises it only where the manual can be opened.
    const bool isClaimable = progress >= 100 && gift->is_pic_give != 0 && !pets.getPetIsActiveByTid(petTid) &&
                             PetController::hasManualView();
    // At 99 percent the plain description is shown. From 100 on it is wrapped in one of two texts,
    // depending on whether the claim can be made.
    row.getCondition->setText(
        progress < 100 ? gift->describe
                       : lang(isClaimable ? text::PetWaitsToBeClaimed : text::TaskGreenLine, gift->describe));
    // The row may have shown a claimable pet before, so the effect has to be taken off explicitly.
    if (!isClaimable) return UIUtil::removeEffect(row, TaskEffects::PET_TO_CLAIM);
    UIUtil::addEffect(row, TaskEffects::PET_TO_CLAIM, {.offset = {{-2, 0}}});
}

}  // namespace TraceRows
