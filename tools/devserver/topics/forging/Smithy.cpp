/*
 * Answers client requests to compose, convert and make items and to read the log of makes, and
 * adds a GM command that hands out making materials. Each craft handler finds its row by the
 * requested id, checks the request, takes the cost, gives the result and replies. Makes pass
 * through record(), which puts the newest first in a log that all players share and, for a
 * player's make, in that character's own log as well. Bots add to the shared log once at
 * construction and then at intervals from update().
 */
#include "devserver/topics/forging/Smithy.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/item_trade.h"
#include "schema/player_combi_data.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;
// Both fee functions read these currency kinds, but they treat EITHER_GOLD differently: composing
// tries bound gold first, converting tries gold first.
constexpr int COPPER = 1;
constexpr int GOLD = 2;
constexpr int BIND_GOLD = 3;
constexpr int EITHER_GOLD = 4;
// The log types that a client asks for. OWN_LOG is also the argument under which record() and
// onLog() reach the character's kept log, so both must go on using the same value.
constexpr int OWN_LOG = 1;
constexpr int SERVER_LOG = 2;
constexpr double BOT_MAKE_SECONDS = 90;
/// The makers that stand for other players; one name carries markup, which clients must show as it is.
constexpr std::string_view BOT_MAKERS[] = {"铁匠阿福", "<font color='#ff0000'>夜枭</font>", "云游客"};

/// The attribute of a currency kind, and the amount that it charges.
using Fee = Purse::Price;

// Bound gold is preferred where either will do. When neither balance suffices, the bound gold fee
// comes back anyway, and it is left to the payment to refuse it. With both prices at 5 and a count
// of 3 the fee is 15: 10 bound gold and 20 gold give 15 gold, while 10 bound gold and 12 gold give
// 15 bound gold.
Fee composeFee(const PlayerCombiRow& row, std::int64_t gold, std::int64_t bindGold, std::int64_t count) {
    switch (row.currency) {
        case COPPER: return {UPDATE_COPPER, row.copper * count};
        case GOLD: return {UPDATE_GOLD, row.use_gold * count};
        case BIND_GOLD: return {UPDATE_BIND_GOLD, row.use_bind_gold * count};
        case EITHER_GOLD:
            // A row whose two prices differ yields the empty fee, and composePrices() leaves out a
            // fee whose amount is not above zero.
            if (row.use_gold != row.use_bind_gold) return {};
            return bindGold >= row.use_bind_gold * count ? Fee{UPDATE_BIND_GOLD, row.use_bind_gold * count}
                   : gold >= row.use_gold * count        ? Fee{UPDATE_GOLD, row.use_gold * count}
                                                         : Fee{UPDATE_BIND_GOLD, row.use_bind_gold * count};
        default: return {};
    }
}

/// A recipe with an appearance material makes one at a time.
bool makesOneAtATime(const PlayerCombiRow& row) {
    // A material without item data counts as an ordinary one.
    return std::ranges::any_of(row.materials, [](const RewardRecord& material) {
        const auto item = ConfigManager::getItemData(material.tid);
        return item && item->subtype == ForgingConst::ComposeSpecialType;
    });
}

/// A dress's fragments are offered to one sex only.
bool isOfferedTo(const PlayerCombiRow& row, int sex) {
    // The sex is compared on that one tab only; rows of other tabs pass for everybody.
    return row.class_ != ForgingConst::ComposeTabView::DressChipMaterial || row.is_male == sex;
}

// The two prices of EITHER_GOLD may differ here. At 10 gold or 12 bound gold and 2 times, a player
// with 20 gold pays 20 gold, and one with 19 gold is asked for 24 bound gold.
Fee convertFee(const ItemConvertRow& row, std::int64_t gold, std::int64_t times) {
    switch (row.currency_type) {
        case COPPER: return {UPDATE_COPPER, row.copper * times};
        case GOLD: return {UPDATE_GOLD, row.gold * times};
        case BIND_GOLD: return {UPDATE_BIND_GOLD, row.bind_gold * times};
        case EITHER_GOLD:
            return gold >= row.gold * times ? Fee{UPDATE_GOLD, row.gold * times}
                                            : Fee{UPDATE_BIND_GOLD, row.bind_gold * times};
        default: return {};
    }
}

}  // namespace

// The round of bot makes at the end lets the shared log hold entries before the first interval has
// passed, provided that the make table has rows.
Smithy::Smithy(Server& server) : Topic(server) {
    server.on(this, &Smithy::onCompose);
    server.on(this, &Smithy::onConvert);
    server.on(this, &Smithy::onMake);
    server.on(this, &Smithy::onLog);
    addGmCommands();
    botMakes();
}

void Smithy::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("锻造", "打造材料", "makestuff 30", [this](Session& session, const Gm::Arguments& arguments) {
        for (const int tid : {2280001, 2280002}) _server.topic<Bag>().give(session, tid, arguments.get(0, 30));
    });
}

// With the player's leave, what is missing of the last material is paid at the recipe's price. The fee and the
// make-up are taken together, so that a purse which covers each alone but not both, when they are of one currency,
// is refused before anything is taken. The safety lock guards composing.
void Smithy::onCompose(Session& session, const CS_REQUEST_COMBI& request) {
    // Composing opens together with strengthening, which tests the same function id.
    if (Progress::refusesClosed(session, FuncId::Forge_Strength, CS_REQUEST_COMBI::ID)) return;
    const auto row = conf(table::player_combi_data).find(request.tid);
    // These requests are dropped without a reply. The test for empty materials must stay ahead of
    // the code below, which takes end() - 1 and back() of that list.
    if (!row || request.count < 1 || row->materials.empty() || !isOfferedTo(*row, baseData(session).sex)) return;
    if (request.count > 1 && makesOneAtATime(*row))
        return session.refuse(CS_REQUEST_COMBI::ID, text::ComposeAppearanceOnce);
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ComposeProp)) return;
    Bag& bag = _server.topic<Bag>();
    const std::vector<RewardRecord> others(row->materials.begin(), row->materials.end() - 1);
    const RewardRecord& last = row->materials.back();
    // With 3 per composition, a count of 4 and 10 in the bag, 12 are needed, 10 are held and 2 are
    // to be paid for. Capping held at needed means that a bag of 50 gives 12, so nothing is
    // missing and no surplus is taken.
    const std::int64_t needed = last.num * request.count;
    const std::int64_t held = std::min(bag.count(session, last.tid), needed);
    const bool offersMakeUp = row->gold != 0 || row->bind_gold != 0;
    // Only the last material may be short, and only when the player agreed to pay and the recipe
    // sets a price for it. The others must be complete, which is settled here because nothing is
    // handed back after the payment.
    if ((held < needed && (request.use_gold != 1 || !offersMakeUp)) ||
        !_server.topic<Bag>().holdsAll(session, others, request.count))
        return session.refuse(CS_REQUEST_COMBI::ID, text::ComposeMaterialShort);
    // The payment is the last step that can refuse, so it stands after the checks and before any
    // material leaves the bag.
    if (!_server.topic<Purse>().pay(session, composePrices(session, *row, request.count, needed - held), {}, 0))
        return session.refuse(CS_REQUEST_COMBI::ID, text::NotEnoughGold);
    _server.topic<Bag>().takeAll(session, others, request.count);
    // When the whole of the last material is paid for, held is 0 and there is nothing to take.
    if (held > 0) bag.take(session, last.tid, held);
    bag.give(session, request.tid, request.count, BagDefine::SourceType::GM);
    session.send(SC_REQUEST_COMBI{.count = request.count, .tid = request.tid});
}

// A make-up priced in bound gold is paid in gold when the bound gold left beside the fee falls short.
std::vector<Purse::Price> Smithy::composePrices(Session& session, const PlayerCombiRow& row, std::int64_t count,
                                                std::int64_t missing) const {
    // The balances are read before anything is charged, so the fee must be subtracted by hand
    // below to see what remains for the make-up.
    const Players& players = _server.topic<Players>();
    const std::int64_t bindGold = players.get(session, UPDATE_BIND_GOLD);
    const Fee fee = composeFee(row, players.get(session, UPDATE_GOLD), bindGold, count);
    std::vector<Purse::Price> prices;
    if (fee.amount > 0) prices.push_back(fee);
    if (missing <= 0) return prices;
    // Without a bound gold price the make-up costs gold, whatever bound gold the player has.
    if (row.bind_gold == 0) {
        prices.push_back({UPDATE_GOLD, missing * row.gold});
        return prices;
    }
    const std::int64_t cost = missing * row.bind_gold;
    // With 100 bound gold, a fee of 60 in bound gold and 5 missing units at 10 each, 40 is left
    // against a cost of 50, so the 50 is charged in gold. With 4 missing units the cost is 40 and
    // bound gold still covers it.
    const std::int64_t bindGoldLeft = bindGold - (fee.attribute == UPDATE_BIND_GOLD ? fee.amount : 0);
    prices.push_back({bindGoldLeft >= cost ? UPDATE_BIND_GOLD : UPDATE_GOLD, cost});
    return prices;
}

void Smithy::onConvert(Session& session, const CS_ITEM_CONVERT& request) {
    if (Progress::refusesClosed(session, FuncId::ForgingConvert, CS_ITEM_CONVERT::ID)) return;
    const auto row = conf(table::item_convert_cfg).find(request.tid);
    if (!row || request.times < 1) return;
    // The row's materials are the possible results of the conversion, not its cost. Looking the
    // target up there keeps a client from naming an item that the row does not offer.
    const auto target = std::ranges::find(row->materials, request.target_tid, &RewardRecord::tid);
    if (target == row->materials.end()) return session.send(SC_ITEM_CONVERT{.result = 0, .tid = request.tid});
    Players& players = _server.topic<Players>();
    Purse& purse = _server.topic<Purse>();
    const Fee fee = convertFee(*row, players.get(session, UPDATE_GOLD), request.times);
    // The balance is tested before takeAll(), and the || below skips the taking when it falls
    // short, so no items are lost to a conversion that cannot be paid. An empty fee has attribute
    // 0 and passes.
    const bool canPay = fee.attribute == 0 || players.get(session, fee.attribute) >= fee.amount;
    if (!canPay ||
        !_server.topic<Bag>().takeAll(session, {{.tid = row->item_tid, .num = row->item_num}}, request.times))
        return session.send(SC_ITEM_CONVERT{.result = 0, .tid = request.tid, .target_tid = request.target_tid});
    if (fee.amount > 0) purse.spend(session, fee.attribute, fee.amount);
    // The amount and the binding come from the row, not from the request: a target of 2 converted
    // 3 times gives 6.
    _server.topic<Bag>().give(session, {{.tid = target->tid, .num = target->num * request.times, .bind = target->bind}},
                              BagDefine::SourceType::GM);
    session.send(SC_ITEM_CONVERT{.result = 1, .tid = request.tid, .target_tid = request.target_tid});
}

// The forge makes from the level at which its page opens, which is pet reincarnation's; each piece takes the
// row's materials.
void Smithy::onMake(Session& session, const CS_REQUEST_DAZAO& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Reincarnation, CS_REQUEST_DAZAO::ID)) return;
    const auto row = conf(table::player_make_data).find(request.tid);
    // Taking the materials is the last operand, so it runs only for a known row and a positive
    // count. Every failure in this condition gets result 0, unlike in onCompose(), which ignores
    // an unknown row.
    if (!row || row->materials.empty() || request.count < 1 ||
        !_server.topic<Bag>().takeAll(session, row->materials, request.count))
        return session.send(SC_REQUEST_DAZAO{.result = 0});
    _server.topic<Bag>().give(session, request.tid, request.count, BagDefine::SourceType::GM);
    record({.name = baseData(session).name, .time = _server.wholeNow(), .num = request.count, .item_tid = request.tid},
           session.character);
    session.send(SC_REQUEST_DAZAO{.result = 1, .tid = request.tid});
}

// Both logs run from newest to oldest. A call adds one record, so removing one from the end is
// enough to hold the limit: 30 become 31 and then 30 again. A null maker means that the record
// belongs to the shared log only.
void Smithy::record(const DazaoLogRecord& made, Ptr<Character> maker) {
    _serverLog.push_front(made);
    if (_serverLog.size() > LOG_LENGTH) _serverLog.pop_back();
    if (!maker) return;
    auto& own = maker->kept<SC_REPONSE_DAZAO_LOG>(OWN_LOG).list;
    own.insert(own.begin(), made);
    if (own.size() > LOG_LENGTH) own.pop_back();
}

void Smithy::onLog(Session& session, const CS_REQUEST_DAZAO_LOG& request) {
    if (request.type == OWN_LOG) {
        // record() fills just the list of the kept message, so the type is set on a copy before
        // sending.
        SC_REPONSE_DAZAO_LOG reply = session.character->kept<SC_REPONSE_DAZAO_LOG>(OWN_LOG);
        reply.type = OWN_LOG;
        return session.send(reply);
    }
    // A type other than these two gets no reply.
    if (request.type == SERVER_LOG)
        session.send(SC_REPONSE_DAZAO_LOG{.type = SERVER_LOG, .list = {_serverLog.begin(), _serverLog.end()}});
}

void Smithy::update(double dt) {
    if (!_botMadeInterval.passed(dt, BOT_MAKE_SECONDS)) return;
    botMakes();
}

// Some of the makes come as the template's decimal text, as some servers send them.
void Smithy::botMakes() {
    const auto& rows = conf(table::player_make_data).rows();
    // Without rows the draw below would ask for an index between 0 and -1.
    if (rows.empty()) return;
    // Each round adds three records, so ten rounds without a player's make, 900 seconds of
    // updates, replace the whole shared log of 30.
    for (const std::string_view maker : BOT_MAKERS) {
        const PlayerMakeRow& made = rows.at(static_cast<std::size_t>(_server.random().between(0, countOf(rows) - 1)));
        DazaoLogRecord entry{.name = std::string(maker), .time = _server.wholeNow(), .num = 1};
        // Each entry fills one of the two id fields and leaves the other at its default, so a
        // client meets both forms in the same log.
        if (_server.random().chance(0.5)) {
            entry.item_tid = made.item_tid;
        } else {
            entry.item_tid_text = std::to_string(made.item_tid);
        }
        record(entry, nullptr);
    }
}

}  // namespace dev
