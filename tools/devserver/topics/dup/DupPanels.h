// The lobby panels of the exp, VIP and advance dungeons, answered from the character's saved dungeon state, and the
// VIP dungeon's reset for gold. The VIP page is sent again whenever the player's VIP level changes.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/DupProtocol.h"

namespace dev {

class Dungeons;

class DupPanels : public Topic {
public:
    explicit DupPanels(Server& server);

private:
    void onExpPanel(Session& session, const CS_DUP_EXP_PANEL&);
    void onVipPanel(Session& session, const CS_DUP_VIP_PANEL&);
    void onPushPanel(Session& session, const CS_DUP_PUSH_PANEL&);
    void onVipReset(Session& session, const CS_DUP_VIP_RESET& request);
    void sendPanelOf(Session& session, int type);

    Dungeons& _dungeons;
};

}  // namespace dev
