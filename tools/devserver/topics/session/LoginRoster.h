// Keeps the web's roll of each account's character as characters come and go, so that the login screen's server
// chooser lists it.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

class LoginRoster : public Topic {
public:
    /// Rolls every saved character.
    explicit LoginRoster(Server& server);

    void onEntry(Session& session) override { note(*session.character); }
    void onLeave(Session& session) override { note(*session.character); }

private:
    void note(Character& character);
};

}  // namespace dev
