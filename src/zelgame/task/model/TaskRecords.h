// Reading a task's record and its rows.
#pragma once

#include <vector>

#include "protocol/TaskProtocol.h"
#include "zelgame/task/model/TaskDefine.h"

struct LoopTaskAwardRow;

namespace TaskRecords {

using Rewards = std::vector<RewardRecord>;

/// `Null` for a task without a row.
int typeOf(int taskId);
/// Its first target; one of no kind when it has none.
TaskContentEntry targetOf(const TaskRecord& record);

inline bool isDone(const TaskRecord& record) {
    return record.is_finish == TaskState::TaskDid;
}
inline bool isOffered(const TaskRecord& record) {
    return record.is_finish == TaskState::BranchTaskTrigger;
}
inline bool isBountyOrBranch(int type) {
    return type == TaskKind::Bounty || type == TaskKind::Branch;
}

/// The section of five rings that a ring lies in, from 1 to `sections`.
int sectionOf(int cycle, int sections = TaskDefine::SECTION_COUNT);
inline bool isSectionReached(int section, int cycle) {
    return cycle > section * TaskDefine::RINGS_IN_A_SECTION;
}
/// The current one counts.
inline int remainingRings(const TaskRecord& record) {
    return record.total_cycle - record.cycle + 1;
}

// These give nothing for a level, ring or section that the tables lack. `type` is Daily or Guild.
Rewards ringAward(int type, int level, int cycle);
/// Also of a Team task.
Rewards sectionAward(int type, int level, int section);
std::int64_t finishAllCost(const TaskRecord& record);
Rewards awardList(int awardId);
/// What handing the task in pays now.
Rewards getAwardInfo(const TaskRecord& record);

}  // namespace TaskRecords
