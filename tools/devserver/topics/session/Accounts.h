// Account login, creating and selecting the character, entering the game and resuming a session.
#pragma once

#include "devserver/server/Server.h"
#include "platform/ui/filter/WordFilterUtil.h"
#include "protocol/AccountProtocol.h"
#include "protocol/PlayerProtocol.h"

struct CS_SYS_PING;

namespace dev {

class Accounts : public Topic {
public:
    explicit Accounts(Server& server);

    void onLeave(Session& session) override;

    /// Ends the session for good: it cannot be resumed.
    void kick(Session& session, int reason);
    /// Has the player's next resume bring all data again. A character without a ticket can only enter afresh, which
    /// brings all of it anyway.
    void requireFullResume(const Character& character);
    bool isNameTaken(const std::string& name) const;

    /// What the naming rule, which a new character's name and a new name of a character keep, finds wrong.
    enum class NameFault { NONE, WRONG_LENGTH, FORBIDDEN_WORD };
    NameFault findNameFault(const std::string& name) const;
    /// Whether a text holds a word of the client's own list of forbidden words.
    bool isForbidden(const std::string& text) const { return _words.filter(text).count > 0; }
    /// Whether a text holds a control character, which would lay it out as the sender likes wherever it is shown: a
    /// line break makes a row as tall as he wants.
    static bool hasControl(const std::string& text);

    /// The server's time and the day the character's server opened.
    void sendDate(Session& session);

    /// A character entered the game afresh, by selecting or creating it rather than by resuming; heard before its
    /// data is sent.
    Signal<Session&> entered;

private:
    struct Ticket {
        std::string key;
        double leftAt = 0;
        bool needsData = false;
        /// The client said it stands in the world; before that it may lack any part of the player's data.
        bool hasEntered = false;
        /// A resume that brought all data again is followed by what a plain resume sends, once the client has entered.
        bool resumesAtEntry = false;
    };

    void onPing(Session& session, const CS_SYS_PING&);
    void onLogin(Session& session, const CS_ACCOUNT_LOGIN& request);
    void onPlayerList(Session& session, const CS_ACCOUNT_PLAYERLIST&);
    void onSelect(Session& session, const CS_ACCOUNT_SELECTPLAYER& request);
    void onCreatePlayer(Session& session, const CS_CREATE_PLAYER& request);
    void onCreateInnerPlayer(Session& session, const CS_CREATE_INNER_PLAYER& request);
    void onRelogin(Session& session, const CS_ACCOUNT_RELOGIN& request);
    void onEntered(Session& session, const CS_PLAYER_ENTER_SCENE_SUCC&);

    Ptr<Session> findSessionOf(const Character& character) const;
    void enter(Session& session, Character& character);
    void sendAllData(Session& session);

    /// By character.
    std::map<std::string, Ticket> _tickets;
    zel::WordFilterUtil _words;
};

}  // namespace dev
