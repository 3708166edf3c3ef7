// The buffs lying about a multi-player dungeon's copy: laid when the room's leader takes it in, told to each player
// who arrives there, and taken once, by the first who reaches one, who then wears it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/DupProtocol.h"

namespace dev {

struct DupRun;

class RoomBuffs : public Topic {
public:
    explicit RoomBuffs(Server& server);

    /// The leader's run begins on its copy: every buff lies at its place again.
    void lay(const DupRun& run);
    /// Tells the player the buffs still lying on his run's copy.
    void tell(Session& session, const DupRun& run) const;

private:
    struct Lying {
        DupMultiBuff buff;
        bool isTaken = false;
    };

    void onTake(Session& session, const CS_DUP_MULTI_ADD_BUFF& request);
    /// The untaken buff of that id at that place on the player's copy of his run; none otherwise.
    Lying* lyingFor(Session& session, const CS_DUP_MULTI_ADD_BUFF& request);
    bool isWithinReach(Session& session, const CS_DUP_MULTI_ADD_BUFF& request) const;

    /// By the owner of the copy.
    std::map<std::string, std::vector<Lying>> _lying;
};

}  // namespace dev
