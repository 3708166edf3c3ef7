// The activity table, which the hall, the escort and the competitions' entry windows read.
#pragma once

#include "core/managers/ConfigManager.h"
#include "schema/activity_all.h"

namespace ConfigManager {

/// The row of an activity; empty when there is none.
inline Ptr<const ActivityAllRow> getActivityAll(int activityId) {
    return conf(table::activity_all).find(activityId);
}

/// The whole table, in row order.
inline const Table<ActivityAllRow>& getActivityAll() {
    return conf(table::activity_all);
}

}  // namespace ConfigManager
