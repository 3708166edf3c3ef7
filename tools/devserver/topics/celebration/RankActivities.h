// The promotion rank activities of a server's first days: one rank type a day from the opening, each ranking every
// stored character, bot and added player by its measure, with award bands by rank and targets to reach, paid as a
// player stood when the type ended. A character's measure is what his play has reached (his pets' levels, the xinfa
// held and the levels of those worn, the pet dungeon's top stage, the gold spent, his fight power), or a game master's
// count where that is higher; bots' values grow with the server's days from the seed.
#pragma once

#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/OpenActivityProtocol.h"

namespace dev {

class RankActivities : public Topic {
public:
    explicit RankActivities(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    struct Standing {
        std::string id;
        std::string name;
        int vip = 0;
        std::int64_t value = 0;
    };

    void addGmCommands();
    std::vector<RankActivityStateRecord> states(Character& character) const;
    /// Best first; the bots grow by the asker's opening day, up to the type's own.
    std::vector<Standing> standings(int type, Character& asker);
    std::int64_t valueOf(Character& character, int type) const;
    SC_RANK_ACTIVITY_PANEL panelOf(Session& session, int type);
    void keepEndedStandings(Session& session, const std::vector<RankActivityStateRecord>& list);
    void sendAll();

    void onPanel(Session& session, const CS_RANK_ACTIVITY_PANEL& request);
    void onRank(Session& session, const CS_RANK_ACTIVITY_RANK& request);
    void onAward(Session& session, const CS_RANK_ACTIVITY_AWARD& request);

    /// Days that a game master has added to the bots' growth.
    int _botDays = 0;
};

}  // namespace dev
