// The timed buffs that items and modes put on a player, kept with the character until they run out.
#pragma once

#include <cstdint>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"

namespace dev {

class PlayerBuffs : public Topic {
public:
    explicit PlayerBuffs(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    /// Puts the buff on for its table time, or adds that time to a buff already on.
    void give(Session& session, int buffId);
    /// The buff is on and has not run out.
    bool has(Character& character, int buffId) const;

private:
    void removeExpired(Session& session);

    Interval _checkInterval;
};

}  // namespace dev
