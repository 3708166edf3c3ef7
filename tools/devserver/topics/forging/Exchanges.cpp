#include "devserver/topics/forging/Exchanges.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "schema/item_trade.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"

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

void Exchanges::onExchange(Session& session, const CS_REQUEST_EXCHANGE& request) {
    const auto row = conf(table::exchange).find(request.id);
    const int sex = baseData(session).sex;
    if (!row || row->item.empty() || (row->gender != 0 && row->gender != sex)) return;
    ExchangeCount& count = countOf(*session.character, request.id);
    if (row->limit_num > 0 && count.value >= row->limit_num) return;
    Bag& bag = _server.topic<Bag>();
    // The bag counts and takes a currency as an item too, through the purse.
    if (!bag.takeAll(session, row->material)) return session.refuse(CS_REQUEST_EXCHANGE::ID, text::NotEnoughMaterial);
    bag.give(session, {row->item.front()}, BagDefine::SourceType::GM);
    ++count.value;
    session.send(SC_REQUEST_EXCHANGE{.id = request.id, .times = count.value});
}

}  // namespace dev
