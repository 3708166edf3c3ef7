// The pet card exchange: a row's class material buys its pet card.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/DrawProtocol.h"

namespace dev {

class PetCardExchange : public Topic {
public:
    explicit PetCardExchange(Server& server);

private:
    void onExchange(Session& session, const CS_BEAUTY_BOX_EXCHANGE& request);
};

}  // namespace dev
