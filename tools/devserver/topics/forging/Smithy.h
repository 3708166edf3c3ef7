// The smithy's crafts: composing materials, converting items, making companion equipment, and the logs of makes,
// the player's own and the whole server's, where bots make things too.
#pragma once

#include <deque>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/session/Purse.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/player_combi_data.h"

namespace dev {

class Smithy : public Topic {
public:
    /// The most records a log keeps.
    static constexpr std::size_t LOG_LENGTH = 30;

    explicit Smithy(Server& server);

    void update(double dt) override;

private:
    void onCompose(Session& session, const CS_REQUEST_COMBI& request);
    void onConvert(Session& session, const CS_ITEM_CONVERT& request);
    void onMake(Session& session, const CS_REQUEST_DAZAO& request);
    void onLog(Session& session, const CS_REQUEST_DAZAO_LOG& request);
    void addGmCommands();
    /// The fee of the compositions and the price of the missing units of their last material.
    std::vector<Purse::Price> composePrices(Session& session, const PlayerCombiRow& row, std::int64_t count,
                                            std::int64_t missing) const;
    void record(const DazaoLogRecord& made, Ptr<Character> maker);
    void botMakes();

    std::deque<DazaoLogRecord> _serverLog;
    Interval _botMadeInterval;
};

}  // namespace dev
