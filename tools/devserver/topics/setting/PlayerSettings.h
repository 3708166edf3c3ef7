// The settings window's requests that reach the server: the player's portrait, and his feedback.
#pragma once

#include <vector>

#include "devserver/server/Server.h"
#include "protocol/SettingProtocol.h"

namespace dev {

class PlayerSettings : public Topic {
public:
    explicit PlayerSettings(Server& server);

    /// The chooser's portraits that a player of that sex and VIP level may wear, in the table's order.
    static std::vector<int> portraitsFor(int sex, int vipLevel);

private:
    /// A portrait of the chooser, of the player's sex, whose VIP level he has reached.
    void onUpdateAvatar(Session& session, const CS_UPDATE_AVATAR& request);
    /// Kept in the server's log; at most one in each interval, of a known kind and a length that the window allows.
    void onSubmitAdvice(Session& session, const CS_SUBMIT_ADVICE& request);
};

}  // namespace dev
