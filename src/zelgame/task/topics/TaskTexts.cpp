/*
 * Builds the title and the description of a task from its config row, its record and its current
 * target. The title is the name with the ring count and a mark for its state; the description
 * joins the row's own text with a goal line made by createTaskContent. That line comes from a
 * table for targets that are merely counted, and from a switch for those that need a name or a
 * layout of their own. Missing rows and records lead to empty texts, not to errors.
 */
#include "zelgame/task/topics/TaskTexts.h"

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

/// A target that is only counted, and the text that its count stands in.
struct CountedTarget {
    int event;
    int frame;
    // Filled with the count and then the value; the result is put into frame.
    int line;
};

// Searched before the switch in createTaskContent, so a kind listed here never gets that far.
// Another kind that is only counted needs no more than a row here.
constexpr CountedTarget COUNTED_TARGETS[] = {
    {TaskTarget::MultiDup, text::TaskLine, text::GoalMultiDungeons},
    {TaskTarget::DoTeamTask, text::TaskLine, text::GoalTeamRings},
    {TaskTarget::killBoss, text::TaskLine, text::GoalFamilyBosses},
    {TaskTarget::StressBossDup, text::TaskLine, text::GoalStressBosses},
    {TaskTarget::PetFight, text::TaskLine, text::GoalPetFights},
    {TaskTarget::ExChangeBindGold, text::TaskGreenLine, text::GoalGoldExchanges},
    {TaskTarget::PetMerge, text::TaskGreenLine, text::GoalPetMerges},
    {TaskTarget::Convoy, text::TaskGreenLine, text::GoalEscorts},
};

std::string taskMonsterName(const TaskContentEntry& target) {
    if (target.id == 0) return {};
    auto monster = ConfigManager::findMonster(target.id);
    if (monster && target.event == TaskTarget::KillTeamMonster &&
        monster->res_id == TaskDefine::SpecialTaskMonsterRes) {
        const auto& names = TaskDefine::SpecailShowMonsterName;
        // The team id picks the name, so the same team gets the same one each time. With three
        // names, team 7 gives 7 mod 3 = 1, and as nth counts from 1, pick + 1 takes the second.
        const auto pick = floorMod(TeamController::getModel().getSelfTeamID(), countOf(names));
        monster = ConfigManager::findMonster(nth(names, pick + 1));
    }
    return monster ? monster->name : "";
}

int wayToLevelText() {
    // Keep this order the same as in findWayToLevel, which chooses the task the player is really
    // sent to.
    if (task::model().getBranchTaskId() != 0) return text::LevelByBranchTask;
    return task::model().getBountyTaskID() != 0 ? text::LevelByBountyTask : text::LevelByOtherWays;
}

std::string plainTitle(const TaskRow& row, const TaskRecord& record) {
    // Integer division rounds the level down to its band: level 47 shows 40, and level 9 shows 0.
    constexpr int BAND = 10;
    const int level = MainPlayData::get().getLevel();
    switch (row.type) {
        case TaskKind::Guild: return lang(text::MainTaskTitle, lang(text::GuildTaskOfLevel, level / BAND * BAND));
        case TaskKind::Bounty: return lang(text::MainTaskTitle, lang(text::BountyOfLevel, level / BAND * BAND));
        case TaskKind::Branch:
            // The needed level is added only while the player is below it; at exactly row.level
            // the plain name is shown.
            return lang(text::BranchTaskTitle,
                        row.level > level ? lang(text::TaskNeedsLevel, row.name, row.level) : row.name);
        case TaskKind::JoinGuild:
            return lang(text::MainTaskTitle, row.name) + (TaskRecords::isDone(record) ? lang(text::TaskDoneMark) : "");
        default: return lang(text::MainTaskTitle, row.name);
    }
}

std::string ringProgress(int type, const TaskRecord& record) {
    // A team loop can run past its total, and then the count stands alone: ring 12 of 10 reads
    // "12", not "12/10".
    if (type == TaskKind::Team && record.cycle > record.total_cycle) return std::to_string(record.cycle);
    const bool countsCurrentRing =
        type == TaskKind::Team || type == TaskKind::PetReincarnation || type == TaskKind::DisplayExtraterritorialWar;
    // The kinds named above show the ring being worked on, the others the rings completed. At
    // cycle 3 of 10 a team task reads "3/10" and a bounty "2/10"; a GodPet task, whose total is
    // also one less, reads "2/9".
    return fmt::format("{}/{}", record.cycle - (countsCurrentRing ? 0 : 1),
                       record.total_cycle - (type == TaskKind::GodPet ? 1 : 0));
}

}  // namespace

std::string TaskTexts::createTaskTitle(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    const auto record = task::model().getAcceptTask(taskId);
    if (!row || !record) return {};
    std::string title = plainTitle(*row, *record);
    // Main tasks and tasks without rings keep the plain title.
    if (record->total_cycle > 0 && row->type != TaskKind::Main)
        title = lang(text::TaskTitleWithRing, title, ringProgress(row->type, *record));
    // Tested before the done mark, so a title carries one mark at most from here.
    if (TaskRecords::isOffered(*record)) return title + lang(text::MainTaskTitle, lang(text::TaskOfferedMark));
    if (row->type == TaskKind::Bounty && TaskRecords::isDone(*record))
        return title + lang(text::MainTaskTitle, lang(text::BountyDoneMark));
    return title;
}

std::string TaskTexts::createTaskDesc(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    if (!row) return {};
    const std::string content = createTaskContent(taskId);
    // A GodPet task shows its goal line alone even if the row has a description.
    if (row->type == TaskKind::GodPet || row->desc3.empty()) return content;
    const bool needsLevel = row->type == TaskKind::Main && task::targetOf(taskId).event == TaskTarget::UpGrade;
    const std::string description = lang(text::TaskLine, needsLevel ? lang(wayToLevelText()) : row->desc3);
    // The line break is put in only when a goal line follows, so that a description by itself does
    // not end in an empty line.
    return content.empty() ? description : description + "<br/>" + content;
}

std::string TaskTexts::createTaskContent(int taskId) {
    const TaskContentEntry target = task::targetOf(taskId);
    for (const auto& [event, frame, line] : COUNTED_TARGETS) {
        if (event == target.event) return lang(frame, lang(line, target.count, target.value));
    }
    // Looked up after the table, whose targets need no name.
    const std::string name = getTargetName(target);
    // Shared by the goals that read verb, name, count and value; the frame is named only where the
    // usual progress line does not fit.
    const auto goal = [&](int verb, int frame = text::TaskGoalProgress) {
        return lang(frame, lang(verb), name, target.count, target.value);
    };
    switch (target.event) {
        case TaskTarget::NpcDialog: return lang(text::TaskGoalNpc, lang(text::TaskVerbTalk), name);
        case TaskTarget::KillMonster:
        case TaskTarget::KillTeamMonster: return goal(text::TaskVerbKill);
        case TaskTarget::Collect: return goal(text::TaskVerbGather);
        case TaskTarget::BountyKillCollect: return goal(text::TaskVerbHunt);
        case TaskTarget::BountyCommon:
            if (TaskRecords::typeOf(taskId) == TaskKind::Branch)
                return goal(text::WordDungeon, text::BranchDungeonGoal);
            return goal(text::WordDungeon);
        case TaskTarget::ExpEnd: return lang(text::TaskTimeLeft, Time::getHMSByTime(target.count));
        case TaskTarget::Team: return lang(text::TaskLine, "点击组队开始任务");
        // Without the dungeon's name there would be a sentence with a gap, so the line is left
        // out.
        case TaskTarget::TyroDup: return name.empty() ? "" : lang(text::TaskLine, lang(text::ClearDungeonGoal, name));
        case TaskTarget::ExtraterritorialWarHook: return lang(text::TaskGreenLine, "点击前往域外挂机");
        case TaskTarget::OpenExtraterritorialWarTask: return lang(text::TaskGreenLine, "点击查看域外任务");
        default: return {};
    }
}

std::string TaskTexts::getTargetName(const TaskContentEntry& target) {
    // The event decides which table the id belongs to: an NPC is sought in the scene of the
    // target's map, TyroDup and BountyCommon ids are dungeons, and the rest are taken as monsters.
    // An id that is not found gives an empty name.
    if (target.event == TaskTarget::NpcDialog) {
        const auto scene = ConfigManager::getScene(target.map_id);
        const auto npc = scene ? ConfigManager::findSceneNpc(*scene, target.id) : nullptr;
        return npc ? npc->name : "";
    }
    if (target.event != TaskTarget::TyroDup && target.event != TaskTarget::BountyCommon) return taskMonsterName(target);
    const auto dungeon = ConfigManager::getDupCfg(target.id);
    return dungeon ? dungeon->name : "";
}
