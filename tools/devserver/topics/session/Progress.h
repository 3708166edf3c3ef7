// What comes with the levels: the functions of the game, and the player's skills.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

class Progress : public Topic {
public:
    explicit Progress(Server& server);

    void onEntry(Session& session) override;

    /// Whether the function is open to the character, by his level or ahead of it.
    static bool isOpen(Character& character, int functionId);
    /// Refuses the request, with "功能尚未开启", while the function is closed to the player: true when it did.
    static bool refusesClosed(Session& session, int functionId, int requestId);
    /// Opens a function ahead of its level, as a task's reward does.
    void openFunction(Session& session, int functionId);
    /// While set, a rise that opens too many functions for their shows still presents this one: the function that a
    /// hand-in opens, whose awards may raise the player several levels at once. 0 presents none.
    void presentAmongMany(int functionId) { _presentedAmongMany = functionId; }

    /// A function was opened, by a level or a task.
    Signal<Session&, int> functionOpened;

private:
    void onLevelChanged(Session& session);

    int _presentedAmongMany = 0;
};

}  // namespace dev
