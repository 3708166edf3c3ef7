// What comes with the levels: the functions of the game, and the player's skills.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

class Progress : public Topic {
public:
    explicit Progress(Server& server);

    void onEntry(Session& session) override;

    /// Opens a function ahead of its level, as a task's reward does.
    void openFunction(Session& session, int functionId);

private:
    void onLevelChanged(Session& session);
};

}  // namespace dev
