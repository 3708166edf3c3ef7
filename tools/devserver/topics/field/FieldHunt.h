// The field's hunt: the special monsters that come on the clock at random points of the field and are told to
// everyone with their places, and the drops of every monster killed there, paid into the bag and kept for the day.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/ExtraterritorialWarProtocol.h"

namespace dev {

struct Actor;

class FieldHunt : public Topic {
public:
    /// The special monsters come every ten minutes on the clock, this many at a time.
    static constexpr std::int64_t PERIOD = 600;
    static constexpr int SPECIAL_COUNT = 5;
    static constexpr int SPECIAL_MONSTER = 930204;

    explicit FieldHunt(Server& server);

    void update(double dt) override;

    std::int64_t nextRefresh() const;
    int alive() const { return static_cast<int>(_specials.size()); }
    /// Brings the next special monsters now, in place of any still standing.
    void refresh();
    /// Today's drops of a character, empty on a new day.
    SC_DAILY_DROPS& dropsOf(Character& character);

private:
    void onDrops(Session& session, const CS_DAILY_DROPS&);
    void onKilled(Session& session, Actor& monster);
    void payDrops(Session& session, int tid, bool isSpecial);
    void tellEveryone();
    SC_BROADCAST_MON_POS positions() const;
    void addGmCommands();

    std::set<std::string> _specials;
    std::int64_t _lastPeriod = -1;
    std::int64_t _refreshes = 0;
};

}  // namespace dev
