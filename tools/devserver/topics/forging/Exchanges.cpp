#include "devserver/topics/forging/Exchanges.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "schema/item_trade.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

/// The attribute that holds a currency given as an item; 0 for an item of the bag.
int currencyOf(int tid) {
    using namespace BagDefine::VirtualItem;
    using namespace AttributeConsts;
    switch (tid) {
        case Gold: return UPDATE_GOLD;
        case BindGold: return UPDATE_BIND_GOLD;
        case Copper: return UPDATE_COPPER;
        case Honor: return UPDATE_HONOR;
        default: return 0;
    }
}

}  // namespace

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
    Players& players = _server.topic<Players>();
    Purse& purse = _server.topic<Purse>();
    const bool isEnough = std::ranges::all_of(row->material, [&](const RewardRecord& material) {
        const int currency = currencyOf(material.tid);
        return (currency ? players.get(session, currency) : bag.count(session, material.tid)) >= material.num;
    });
    if (!isEnough) return session.refuse(CS_REQUEST_EXCHANGE::ID, text::NotEnoughMaterial);
    for (const RewardRecord& material : row->material) {
        if (const int currency = currencyOf(material.tid)) {
            purse.spend(session, currency, material.num);
        } else {
            bag.take(session, material.tid, material.num);
        }
    }
    bag.give(session, {row->item.front()}, BagDefine::SourceType::GM);
    ++count.value;
    session.send(SC_REQUEST_EXCHANGE{.id = request.id, .times = count.value});
}

}  // namespace dev
