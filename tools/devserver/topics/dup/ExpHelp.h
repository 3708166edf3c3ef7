// Help in the exp dungeon: a player asks another, who is told and answers; a helper earns the help award, which he
// takes once a day, and may give a few helps a day or refuse to be asked at all.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/DupProtocol.h"

namespace dev {

class ExpHelp : public Topic {
public:
    explicit ExpHelp(Server& server);

    void onEntry(Session& session) override;
    void onLeave(Session& session) override;

private:
    /// An open request: who asks, for which dungeon and wave.
    struct Ask {
        std::string askerId;
        int dupId = 0;
        int wave = 0;
    };

    void onList(Session& session, const CS_DUP_HELP_LIST&);
    void onApply(Session& session, const CS_DUP_HELP_APPLY& request);
    void onAgree(Session& session, const CS_DUP_HELP_AGREE& request);
    void onClose(Session& session, const CS_DUP_HELP_CLOSE&);
    void onRefuse(Session& session, const CS_DUP_HELP_CANEL& request);
    void onTakeAward(Session& session, const CS_DUP_EXP_GET_AWARD& request);

    DupSuccorRecord candidateOf(Session& asker, Session& other);
    bool mayBeAsked(Session& helper);
    void sendInfo(Session& session);
    Ptr<Session> onlinePlayer(const std::string& id);

    /// By the asked player's id.
    std::map<std::string, Ask> _asks;
    /// The wave of the help each helper has given and not yet been paid for, by the helper's id.
    std::map<std::string, int> _earned;
};

}  // namespace dev
