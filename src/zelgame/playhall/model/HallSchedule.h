// The day's schedule as the server reports it: the live record of each activity by hall tab, the activities that
// are announced or running (the current one first), and the list of those held today.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/PlayHallProtocol.h"
#include "zelgame/playhall/PlayHallEvents.h"

class HallSchedule {
public:
    /// An announced or running activity.
    struct Candidate {
        int id = 0;
        int state = 0;
    };

    /// Overwrites the records of the listed activities and chooses the current one again; gives the new current
    /// activity when it changed.
    std::optional<HallActivityNotice> apply(const std::vector<HallActivityInfo>& list, int playerLevel);

    /// The activity's record under `tab` (its row's tab when empty); one never sent is made, not started.
    const HallActivityInfo& record(int activityId, std::optional<int> tab = std::nullopt) const;
    const HallActivityNotice& current() const { return _current; }
    std::optional<Candidate> second() const;
    const std::vector<Candidate>& candidates() const { return _candidates; }

    void setTodayList(std::vector<int> ids) { _today = std::move(ids); }
    const std::vector<int>& todayList() const { return _today; }
    bool isToday(int activityId) const;

    /// The not-started activity that begins earliest in the day, among those the player may join.
    std::optional<int> nextActivity(int playerLevel) const;
    std::int64_t openTimestamp(int activityId) const;
    std::int64_t endTimestamp(int activityId) const;

    /// The reward is no longer doubled, as when the runs are used up.
    void clearDouble(int activityId) { stored(activityId).is_double = 0; }
    /// Back to nothing known; today's list stays until the next one comes.
    void reset();

private:
    HallActivityInfo& stored(int activityId, std::optional<int> tab = std::nullopt) const;
    void collectCandidates(int playerLevel);
    std::optional<HallActivityNotice> chooseCurrent();

    mutable std::map<int, std::vector<HallActivityInfo>> _byTab;
    std::vector<Candidate> _candidates;
    HallActivityNotice _current;
    std::vector<int> _today;
};
