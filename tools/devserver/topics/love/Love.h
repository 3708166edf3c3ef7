// The love track: the love value, the claimed stages and the task records, the two claims, and a GM line that
// advances a task of the four pet activities.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PlayerProtocol.h"

namespace dev {

class Love : public Topic {
public:
    explicit Love(Server& server);

    void onEntry(Session& session) override;

    /// Counts a task of the activity forward; at its target the task is done and its love value added.
    void advanceTask(Session& session, int type, int count);

private:
    void onAsked(Session& session, const CS_PLAYER_QINGYUAN&);
    void onTaskClaim(Session& session, const CS_PLAYER_QINGYUAN_AWARD& request);
    void onStageClaim(Session& session, const CS_QINGYUAN_STAGE_AWARD& request);
    void sendIfOpen(Session& session);
};

}  // namespace dev
