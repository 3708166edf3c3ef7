// The VIP window's awards: each level's one-time award, once the player has reached that level, and the weekly award
// of his present level, once in each week from Monday's midnight.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"
#include "protocol/PlayerProtocol.h"

namespace dev {

class VipAwards : public Topic {
public:
    explicit VipAwards(Server& server);

    /// Writes into the VIP record which awards the character has collected.
    void fill(Character& character, SC_VIP_INFO& info);

private:
    void onOnce(Session& session, const CS_VIP_ONCE_AWARD& request);
    void onWeek(Session& session, const CS_VIP_WEEK_AWARD&);
    void onNewDay(std::int64_t day);
    /// The server time of this week's Monday midnight, which names the week.
    std::int64_t thisWeek() const;

    std::int64_t _lastWeek = 0;
};

}  // namespace dev
