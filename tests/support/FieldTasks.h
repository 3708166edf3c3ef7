// The day's field tasks as the server hands them over: hunts of the field's monsters and its realm to clear.
#pragma once

#include "protocol/TaskProtocol.h"
#include "zelgame/task/model/TaskDefine.h"

namespace FieldTasks {

constexpr int THE_FIELD = 9101;

/// A hunt of the field's tasks, under way: the monster, how many, the reward row.
inline TaskRecord hunt(int taskId, int monster, int count, int rewardIndex) {
    return {.task_id = taskId,
            .content = {{.event = TaskTarget::KillMonster,
                         .id = monster,
                         .map_id = THE_FIELD,
                         .count = count,
                         .value = 5,
                         .index = rewardIndex}}};
}

/// The third of the day's field tasks: a realm of the field cleared once.
inline TaskRecord realmCleared(int count) {
    constexpr int REALM_TASK = 61003;
    constexpr int FIELD_REALM = 9001;
    constexpr int REALM_AWARD = 4;
    return {.task_id = REALM_TASK,
            .content = {{.event = TaskTarget::TyroDup,
                         .id = FIELD_REALM,
                         .map_id = THE_FIELD,
                         .count = count,
                         .value = 1,
                         .index = REALM_AWARD}}};
}

}  // namespace FieldTasks
