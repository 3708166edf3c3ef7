// The world boss: in each of the hall's three world boss periods the period's boss stands on its own map for
// everyone. A player of the period's level enters while it runs and is sent back to where he came from when it
// ends; everyone who struck the boss is paid when it falls, and each player's deaths on its map are counted for the
// period.
#pragma once

#include <map>
#include <set>
#include <string>

#include "devserver/server/Interval.h"
#include "devserver/topics/world/World.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/WorldBossProtocol.h"

struct WorldBossRow;

namespace dev {

class WorldBosses : public Topic {
public:
    explicit WorldBosses(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    /// The period that runs now; 0 for none.
    int runningPeriod() const;
    /// Fells the running period's boss as a fight would, the player having struck it.
    void killFor(Session& session);

private:
    struct Boss {
        int period = 0;
        Weak<Actor> actor{};
        /// What each player has dealt it in this period, by player id.
        std::map<std::string, std::int64_t> damage;
        std::string lastStriker;
        std::int64_t lastToldHp = 0;
    };

    void addGmCommands();
    void onAsk(Session& session, const CS_WORLD_BOSS_INFO&);
    void onEnter(Session& session, const CS_ENTER_WORLD_BOSS&);
    void onLeaveMap(Session& session, const CS_LEAVE_WORLD_BOSS&);
    void onWounded(Actor& caster, Actor& target, std::int64_t damage);
    void onGone(Actor& monster);
    void onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report);
    void onMapEntered(Session& session);

    void begin(const WorldBossRow& period);
    /// The period is over: its boss goes if it still stands, and everyone on its map is sent back.
    void finish();
    void payStrikers(const WorldBossRow& period);
    void sendBack(Session& session);
    bool isOnBossMap(Session& session) const;

    /// The period that runs, else the next of the day that is still to come; 0 for none.
    int shownPeriod() const;
    SC_WORLD_BOSS_INFO infoFor(Session& session) const;
    void tellEveryone();
    void tellBossMap();

    World& _world;
    Boss _boss;
    /// The deaths on the boss's map in this period, and who has taken part in it, by player id.
    std::map<std::string, int> _deaths;
    std::set<std::string> _joined;
    Interval _lifeInterval;
};

}  // namespace dev
