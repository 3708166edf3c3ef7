#include "devserver/topics/forging/Exchanges.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "schema/item_trade.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {

Exchanges::Exchanges(Server& server) : Topic(server) {
    server.on(this, &Exchanges::onInfo);
    server.on(this, &Exchanges::onExchange);
}

ExchangeCount& Exchanges::countOf(Character& character, int id) {
    auto& list = character.kept<SC_EXCHANGE_INFO>().list;
    const auto found = std::ranges::find(list, id, &ExchangeCount::key);
    if (found != list.end()) return *found;
    return list.emplace_back(ExchangeCount{.key = id, .value = 0});
}

void Exchanges::onInfo(Session& session, const CS_EXCHANGE_INFO&) {
    session.send(session.character->kept<SC_EXCHANGE_INFO>());
}

// The count is the player's to choose, within the entry's times left and the materials held for all of them; an
// entry that takes nothing gives nothing.
void Exchanges::onExchange(Session& session, const CS_REQUEST_EXCHANGE& request) {
    if (Progress::refusesClosed(session, FuncId::Welfare_Exchange, CS_REQUEST_EXCHANGE::ID)) return;
    const auto row = conf(table::exchange).find(request.id);
    const int sex = baseData(session).sex;
    if (!row || row->item.empty() || row->material.empty() || request.count < 1 ||
        (row->gender != 0 && row->gender != sex))
        return;
    ExchangeCount& count = countOf(*session.character, request.id);
    if (row->limit_num > 0 && count.value + std::int64_t{request.count} > row->limit_num)
        return session.refuse(CS_REQUEST_EXCHANGE::ID, text::ExchangeNoTimes);
    Bag& bag = _server.topic<Bag>();
    // The bag counts and takes a currency as an item too, through the purse.
    if (!bag.takeAll(session, row->material, request.count))
        return session.refuse(CS_REQUEST_EXCHANGE::ID, text::NotEnoughMaterial);
    RewardRecord reward = row->item.front();
    reward.num *= request.count;
    bag.give(session, {reward}, BagDefine::SourceType::GM);
    count.value += request.count;
    session.send(SC_REQUEST_EXCHANGE{.id = request.id, .times = count.value});
}

}  // namespace dev
