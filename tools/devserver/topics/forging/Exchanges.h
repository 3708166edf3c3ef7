// The material exchange: how often each entry was exchanged, and the exchanges themselves, which take materials
// and currencies and give the reward.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/ExchangeProtocol.h"

namespace dev {

class Exchanges : public Topic {
public:
    explicit Exchanges(Server& server);

private:
    void onInfo(Session& session, const CS_EXCHANGE_INFO& request);
    void onExchange(Session& session, const CS_REQUEST_EXCHANGE& request);
    static ExchangeCount& countOf(Character& character, int id);
};

}  // namespace dev
