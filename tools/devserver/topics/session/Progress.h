// What comes with the levels: the functions of the game, and the player's skills.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/MapProtocol.h"

namespace dev {

/// A function opens when the player reaches its level. The client greets an opening with its show, one at a time,
/// each after the guide that follows the one before: of several that a rise earned at once, those without a show open
/// at once, and the first with a show too unless a guide of theirs comes before it; each next one opens when the
/// player walks on after the one before, or set out while it played, or when he has stood a while. A level set by a
/// game master opens them all at once, and too many for their shows as a list.
class Progress : public Topic {
public:
    explicit Progress(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    /// Whether the function is open to the character, by his level or ahead of it.
    static bool isOpen(Character& character, int functionId);
    /// Refuses the request, with "功能尚未开启", while the function is closed to the player: true when it did.
    static bool refusesClosed(Session& session, int functionId, int requestId);
    /// Opens a function ahead of its level, as a task's reward does, and presents it at once.
    void openFunction(Session& session, int functionId);
    /// While set, the function that a hand-in opens comes before the others that its awards' rise reaches: it is what
    /// the hand-in presents. 0 for none.
    void presentFirst(int functionId) { _presentedFirst = functionId; }

    /// A function was opened, by a level or a task.
    Signal<Session&, int> functionOpened;

private:
    /// The openings with a show of one character that wait for their turn.
    struct Turns {
        std::deque<int> waiting;
        /// When the last show, or an opening with a guide, was sent; none once the player has walked on after it.
        std::optional<double> presentedAt;
        /// He set out while that show held the screen: the next opens once it is over.
        bool hasWalkedOn = false;
        void presented(double now) {
            presentedAt = now;
            hasWalkedOn = false;
        }
    };

    void onLevelChanged(Session& session);
    void openAllDue(Session& session);
    void openInTurns(Session& session);
    void onWalk(Session& session, const CS_MAP_PLAYERMOVE& request);
    /// Opens the next that waits, unless a show is under way.
    void presentNext(Session& session, Turns& turns);
    void open(Session& session, int functionId);

    int _presentedFirst = 0;
    /// By character id.
    std::map<std::string, Turns> _turns;
};

}  // namespace dev
