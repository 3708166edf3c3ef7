// The activity hall's day on the server's clock: each activity of the table is not started, announced a few minutes
// before its start, running, or over; whole-day ones run all day, and those not held today stay not started. Players
// are told the states at entry, on request and at every change, and today's list at entry and, with the day's counts
// started again, at each midnight.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/PlayHallProtocol.h"

struct ActivityAllRow;

namespace dev {

class Hall : public Topic {
public:
    /// How long before its start an activity is announced.
    static constexpr std::int64_t ANNOUNCED_BEFORE = 5 * 60;

    /// What a character has done today of an activity that its feature counts, of what it allows him today.
    struct DayCount {
        int done = 0;
        int allowed = 0;
    };

    explicit Hall(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    /// An activity's live state now.
    int stateOf(int activityId) const;
    /// The start of an activity's running window, else of its next one within a week; 0 for none.
    std::int64_t nextStartOf(int activityId) const;
    /// The end of today's run of a time-bound activity; 0 for one that is not.
    std::int64_t endOfToday(int activityId) const;
    /// The activities held today.
    std::vector<int> todayList() const;
    /// When the activity's run that goes on at `from`, or the next one, starts; nothing when none starts before
    /// `until`.
    std::optional<std::int64_t> nextStart(int activityId, std::int64_t from, std::int64_t until) const;
    /// Every activity's live record for this player, as the hall sends it.
    SC_ACTIVITY_DATA statesFor(Session& session) const;
    /// The player has taken part in the activity once more today; he is told his records again.
    void takePart(Session& session, int activityId);
    /// Refuses a request to take part in the activity from a player below its join level, telling him the level it
    /// opens at; true when refused.
    bool refusesBelowLevel(Session& session, int activityId, int requestId) const;
    /// Today's run of a time-bound activity is over before its time: it reads as ended until that run's end.
    void endEarly(int activityId);

private:
    /// Today's run of a time-bound activity, in server time.
    struct Window {
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    void onAsk(Session& session, const CS_ACTIVITY_DATA&);
    void onNewDay(std::int64_t day);
    void onHandedIn(Session& session, int taskType);
    void addGmCommands();
    HallActivityInfo recordOf(const ActivityAllRow& row, Session& session) const;
    /// Counted from the tasks handed in today.
    int progressOf(int activityId, const Session& session) const;
    /// The count of a feature that keeps its own: the arena's challenges, the escorts.
    std::optional<DayCount> ownCountOf(int activityId, Character& character) const;
    bool isHeldToday(const ActivityAllRow& row) const;
    /// Held on the day of that time.
    static bool isHeldOn(const ActivityAllRow& row, std::int64_t time);
    Window windowOf(const ActivityAllRow& row) const;
    /// The run on the day of that time.
    static Window windowOn(const ActivityAllRow& row, std::int64_t time);
    int stateOf(const ActivityAllRow& row) const;
    bool isEndedEarly(int activityId, std::int64_t runEnd) const;
    std::optional<std::int64_t> nextChange(std::int64_t after) const;
    std::string statesSignature() const;

    /// The end of the run that each activity finished early.
    std::map<int, std::int64_t> _endedEarly;
    /// How often each character has taken part today, by activity.
    std::map<std::pair<std::string, int>, int> _counted;
    std::string _lastSignature;
};

}  // namespace dev
