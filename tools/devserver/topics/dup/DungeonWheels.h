// The wheel that some dungeons offer at their pass: eight prizes from a file, one roll that the server draws, and the
// prize put in the bag exactly once, when the player asks for it, leaves the dungeon or goes away without asking.
// One dungeon's wheel always comes up empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "platform/base/Random.h"
#include "protocol/DupProtocol.h"

namespace dev {

struct DupRun;

class DungeonWheels : public Topic {
public:
    struct Wheel {
        int dupId = 0;
        std::vector<DupRollEntry> prizes;
        std::vector<int> weights;
        /// Its roll is always 0, which closes the wheel without a prize.
        bool isEmpty = false;
    };

    explicit DungeonWheels(Server& server);

    void onLeave(Session& session) override;

    void load();
    /// Offers the wheel: its prizes go to the client.
    void offer(Session& session, const Wheel& wheel);

private:
    /// A wheel offered to one player: its roll, 0 before it is drawn, and whether its prize is paid.
    struct Offer {
        Wheel wheel;
        int slot = 0;
        bool isRolled = false;
        bool isPaid = false;
    };

    /// Offers the run's wheel where its player can see it: at the pass, or with the report of a kind left at the pass.
    void onPassed(Session& session, const DupRun& run, bool isReported);
    void onRoll(Session& session, const CS_DUP_ROLL&);
    void onAward(Session& session, const CS_DUP_ROLL_AWARD&);
    void roll(Offer& offer);
    /// Pays an unpaid prize, drawing the roll first if the player never spun; also for a session that has ended.
    void settle(Session& session);

    std::vector<Wheel> _wheels;
    std::map<std::string, Offer> _offers;
    Random _random;
};

}  // namespace dev
