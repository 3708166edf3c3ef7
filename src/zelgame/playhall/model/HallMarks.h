// What the player has already seen in the hall: the battlefield cards looked at in each stage, and the start notices
// already shown.
#pragma once

#include <array>
#include <set>

class HallMarks {
public:
    /// Stage 0 is the sign-up stage, 1 the running one.
    static constexpr int STAGES = 2;

    void setLookedAt(int activityId, int stage, bool looked);
    bool isLookedAt(int activityId, int stage) const;
    void setNoticeShown(int activityId) { _noticesShown.insert(activityId); }
    bool isNoticeShown(int activityId) const { return _noticesShown.contains(activityId); }
    void reset() { *this = {}; }

private:
    std::array<std::set<int>, STAGES> _lookedAt;
    std::set<int> _noticesShown;
};
