// The love track: the love value, the claimed stages and the task records, the two claims, the deeds of the four pet
// activities that count for their tasks, and a GM line that advances a task.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PlayerProtocol.h"

namespace dev {

/// What the player does in the four pet activities that their love tasks count.
enum class LoveDeed {
    ArenaFight,
    ArenaWin,
    DungeonStage,
    DungeonAutoFight,
    GuildWarSignUp,
    GuildWarFight,
    TripDone,
    TripBox
};

class Love : public Topic {
public:
    explicit Love(Server& server);

    void onEntry(Session& session) override;
    /// The whole state again: a claim or a deed counted during the cut was never told.
    void onResume(Session& session) override { sendIfOpen(session); }

    /// Counts the first open task of the activity forward; at its target the task is done and its love value added.
    void advanceTask(Session& session, int type, int count);
    /// Counts the deed for every open task that counts it, while the love track is open to the player.
    void count(Session& session, LoveDeed deed);

private:
    void onAsked(Session& session, const CS_PLAYER_QINGYUAN&);
    void onTaskClaim(Session& session, const CS_PLAYER_QINGYUAN_AWARD& request);
    void onStageClaim(Session& session, const CS_QINGYUAN_STAGE_AWARD& request);
    void sendIfOpen(Session& session);
};

}  // namespace dev
