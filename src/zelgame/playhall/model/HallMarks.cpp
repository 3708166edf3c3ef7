/*
 * Keeps a separate set of activity ids for each stage; a stage other than 0 or 1 is ignored on
 * writing and false on reading.
 */
#include "zelgame/playhall/model/HallMarks.h"

void HallMarks::setLookedAt(int activityId, int stage, bool looked) {
    if (stage < 0 || stage >= STAGES) return;
    if (looked) {
        _lookedAt[stage].insert(activityId);
    } else {
        _lookedAt[stage].erase(activityId);
    }
}

bool HallMarks::isLookedAt(int activityId, int stage) const {
    return stage >= 0 && stage < STAGES && _lookedAt[stage].contains(activityId);
}
