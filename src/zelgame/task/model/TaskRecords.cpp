/*
 * Works out what a task pays and costs from its record and the config tables. The loop tasks,
 * Daily and Guild, keep their awards in numbered columns of one row per level, so loopRow picks
 * the row, a table of member pointers picks the column and columnOf joins the two. Team tasks have
 * a table of their own. A failed lookup on the way ends in an empty list or a cost of 0, not in an
 * error.
 */
#include "zelgame/task/model/TaskRecords.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/task.h"
#include "schema/task_award.h"

namespace TaskRecords {
namespace {

using Loop = LoopTaskAwardRow;

// The position in this array is the ring number, counted from 1, so the order must follow the
// column numbers. A ring past the twentieth has no column and pays nothing.
constexpr Rewards Loop::* RING_AWARDS[] = {
    &Loop::award_list_1,  &Loop::award_list_2,  &Loop::award_list_3,  &Loop::award_list_4,  &Loop::award_list_5,
    &Loop::award_list_6,  &Loop::award_list_7,  &Loop::award_list_8,  &Loop::award_list_9,  &Loop::award_list_10,
    &Loop::award_list_11, &Loop::award_list_12, &Loop::award_list_13, &Loop::award_list_14, &Loop::award_list_15,
    &Loop::award_list_16, &Loop::award_list_17, &Loop::award_list_18, &Loop::award_list_19, &Loop::award_list_20};
constexpr Rewards Loop::* SECTION_AWARDS[] = {&Loop::extra_award_1, &Loop::extra_award_2, &Loop::extra_award_3,
                                              &Loop::extra_award_4};

Ptr<const Loop> loopRow(int type, int level) {
    if (type == TaskKind::Daily) return ConfigManager::getDailyTaskAward(level);
    return type == TaskKind::Guild ? ConfigManager::getGuildDailyTaskAward(level) : nullptr;
}

// Two steps lead to the value: the outer pointer reaches the array element, which is itself a
// member pointer to be applied to the row. If either lookup failed the result is empty.
Rewards columnOf(Ptr<const Loop> row, Ptr<Rewards Loop::* const> column) {
    return row && column ? (*row).*(*column) : Rewards();
}

}  // namespace

int typeOf(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    return row ? row->type : TaskKind::Null;
}

TaskContentEntry targetOf(const TaskRecord& record) {
    return record.content.empty() ? TaskContentEntry() : record.content.front();
}

// The cast keeps the fraction for rounding up. With five rings to a section, ring 5 lies in
// section 1 and ring 6 in section 2; ring 0 is raised to section 1, and rings past the end stay in
// the last section.
int sectionOf(int cycle, int sections) {
    return std::max(1, std::min(ceilToInt(static_cast<double>(cycle) / TaskDefine::RINGS_IN_A_SECTION), sections));
}

Rewards ringAward(int type, int level, int cycle) {
    return columnOf(loopRow(type, level), findNth(RING_AWARDS, cycle));
}

Rewards sectionAward(int type, int level, int section) {
    if (type != TaskKind::Team) return columnOf(loopRow(type, level), findNth(SECTION_AWARDS, section));
    const auto row = ConfigManager::getTeamTaskAward(level);
    const auto pair = row ? findNth(row->award_list_2, section) : nullptr;
    // The second value of the pair is an award id, which awardList turns into the rewards
    // themselves.
    const auto awardId = pair ? findNth(pair->values, 2) : nullptr;
    return awardId ? awardList(*awardId) : Rewards();
}

std::int64_t finishAllCost(const TaskRecord& record) {
    const auto row = loopRow(typeOf(record.task_id), record.level);
    // Widened before the multiplication so that the product cannot overflow an int. On ring 18 of
    // 20 three rings remain, so at 10 gold each the cost is 30.
    return row ? std::int64_t{row->consume_gold} * remainingRings(record) : 0;
}

Rewards awardList(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : Rewards();
}

Rewards getAwardInfo(const TaskRecord& record) {
    const auto row = ConfigManager::getTask(record.task_id);
    if (!row) return {};
    // An award in the task's own row takes precedence; the type decides where to look only when
    // that is empty.
    if (!row->award.empty()) return row->award;
    if (row->type == TaskKind::Bounty) return awardList(targetOf(record).award_id);
    if (row->type == TaskKind::ExtraterritorialWar) {
        const auto region = ConfigManager::getExtraterritorialTaskConfig(targetOf(record).index);
        return region ? region->reward : Rewards();
    }
    if (row->type != TaskKind::Team) return ringAward(row->type, record.level, record.cycle);
    const auto team = ConfigManager::getTeamTaskAward(record.level);
    if (!team) return {};
    // On ring 20 of 20 the usual list still applies; the other one starts at ring 21.
    return record.cycle > record.total_cycle ? team->award_list_1 : team->award_list;
}

}  // namespace TaskRecords
