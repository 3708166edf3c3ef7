// The server's one clock, moved on by the game master in jumps, never run faster, and the timed schedules that
// follow it. After each jump every player is told the new time once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "devserver/server/Server.h"

namespace dev {

class ServerClock : public Topic {
public:
    /// When a schedule next changes after `now`; empty when it will not.
    using NextChange = std::function<std::optional<std::int64_t>(std::int64_t now)>;

    /// How long before a change the "next change" command lands.
    static constexpr std::int64_t LEAD_SECONDS = 5;

    explicit ServerClock(Server& server);

    /// Moves the clock on to `time`; a time already past changes nothing.
    void jumpTo(std::int64_t time);
    void addSchedule(NextChange nextChange) { _schedules.push_back(std::move(nextChange)); }
    /// The earliest change of any schedule after now.
    std::optional<std::int64_t> nextChange() const;

private:
    void addGmCommands();
    void jumpToTimeOfDay(int hour, int minute);
    void tellEveryone();

    std::vector<NextChange> _schedules;
};

}  // namespace dev
