/*
 * Keeps a stock of goods on the character and sells from it, with payment and delivery left to
 * Purse. The stock is drawn when first needed and again at a refresh, while a new day only refills
 * the free refreshes. Both requests are refused until the awakening function is open to the
 * player.
 */
#include "devserver/topics/shop/AwakenShop.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using namespace AttributeConsts;

constexpr int FREE_A_DAY = 3;
constexpr std::int64_t REFRESH_GOLD = 50;
// The bounds of a stock's size; WARES must hold at least MOST entries for a draw to reach the
// upper one.
constexpr int FEWEST = 6;
constexpr int MOST = 9;
constexpr const char* AWAKEN_DAY_KEY = "awakenShop/day";

// Awakening price codes: 1 gold, 2 bound gold, 3 soul jade.
constexpr int GOLD = 1, BIND_GOLD = 2, SOUL_JADE = 3;
constexpr int BOUGHT = 0, CLOSED = 1, GOLD_SHORT = 4, SOUL_SHORT = 6;

struct Ware {
    int itemTid;
    int priceType;
    std::int64_t price;
    std::int64_t num;
};

// The same item may stand here under several currencies, each a ware of its own, so one stock can
// offer it more than once.
constexpr Ware WARES[] = {
    {12010001, GOLD, 60, 1},      {12010002, GOLD, 80, 1},      {12010003, GOLD, 120, 1},
    {12010001, BIND_GOLD, 50, 1}, {12010002, BIND_GOLD, 70, 1}, {2400001, BIND_GOLD, 30, 2},
    {12010001, SOUL_JADE, 20, 1}, {12010003, SOUL_JADE, 40, 1}, {2400001, SOUL_JADE, 10, 3},
    {2030001, BIND_GOLD, 20, 5},  {2020003, GOLD, 40, 2},
};

// What falls short is the gold where gold makes up the bound gold.
int shortageOf(int priceType) {
    return priceType == SOUL_JADE ? SOUL_SHORT : GOLD_SHORT;
}

}  // namespace

AwakenShop::AwakenShop(Server& server) : Topic(server) {
    server.on(this, &AwakenShop::onRefresh);
    server.on(this, &AwakenShop::onBuy);
    server.topic<Days>().newDay.connect({this, &AwakenShop::onNewDay});
}

// Go through here rather than to the kept record: a character new to the shop has no goods until
// this draws them.
SC_AWAKEN_SHOP_PANEL& AwakenShop::stockOf(Character& character) {
    SC_AWAKEN_SHOP_PANEL& stock = character.kept<SC_AWAKEN_SHOP_PANEL>();
    if (stock.goods.empty()) draw(stock);
    return stock;
}

// Replaces the goods, sold ones included, and numbers the new ones from 1. It leaves free_left
// alone, so that a refresh does not give back the free turn it has just used.
void AwakenShop::draw(SC_AWAKEN_SHOP_PANEL& stock) {
    stock.goods.clear();
    stock.free_total = FREE_A_DAY;
    stock.refresh_gold = REFRESH_GOLD;
    // A copy, since drawing works on the list itself and WARES is constant.
    std::vector<Ware> wares(std::begin(WARES), std::end(WARES));
    const int count = _server.random().between(FEWEST, MOST);
    for (int id = 1; id <= count && !wares.empty(); ++id) {
        const Ware ware = _server.random().take(wares);
        stock.goods.push_back({.id = id,
                               .item_id = ware.itemTid,
                               .price_type = ware.priceType,
                               .price = ware.price,
                               .is_bind = ware.priceType == GOLD ? 0 : 1,
                               .num = ware.num,
                               .status = 0});
    }
}

void AwakenShop::catchUp(Character& character) {
    // The day is tracked under the shop's own key, so a second entry on the same day does not
    // refill the free refreshes.
    if (!_server.topic<Days>().isNewDay(character, AWAKEN_DAY_KEY)) return;
    stockOf(character).free_left = FREE_A_DAY;
}

void AwakenShop::onEntry(Session& session) {
    // Before the stock is sent, so that the panel shows the refilled count.
    catchUp(*session.character);
    session.send(stockOf(*session.character));
}

void AwakenShop::onNewDay(std::int64_t) {
    // Reaches the players who are here; the others catch up when they enter.
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

// A free refresh first, then a token, then gold.
void AwakenShop::onRefresh(Session& session, const CS_AWAKEN_SHOP_REFRESH&) {
    // The shop sells only to those whose companions can awaken.
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetAwaken, CS_AWAKEN_SHOP_REFRESH::ID)) return;
    SC_AWAKEN_SHOP_PANEL& stock = stockOf(*session.character);
    Bag& bag = _server.topic<Bag>();
    if (stock.free_left > 0) {
        // The conditions below run in order and stop at the first that succeeds: gold is asked for
        // only when no token could be taken.
        --stock.free_left;
    } else if (!bag.take(session, REFRESH_TOKEN, 1) &&
               !_server.topic<Purse>().pay(session, {{UPDATE_GOLD, stock.refresh_gold}}, {}, 0)) {
        // A stock sent again would read as the refresh done.
        return session.refuse(CS_AWAKEN_SHOP_REFRESH::ID, text::NotEnoughGold);
    }
    draw(stock);
    session.send(stock);
}

// Bound gold pays what it covers, and gold the rest, as the window asks the player when the bound gold falls short.
std::vector<Purse::Price> AwakenShop::pricesOf(Session& session, const AwakenGoodsRecord& goods) {
    switch (goods.price_type) {
        case GOLD: return {{UPDATE_GOLD, goods.price}};
        case BIND_GOLD: return _server.topic<Purse>().boundGoldFirst(session, goods.price);
        default: return {{SOUL, goods.price}};
    }
}

void AwakenShop::onBuy(Session& session, const CS_AWAKEN_SHOP_BUY& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetAwaken, CS_AWAKEN_SHOP_BUY::ID)) return;
    SC_AWAKEN_SHOP_PANEL& stock = stockOf(*session.character);
    const auto found = std::ranges::find(stock.goods, request.goods_id, &AwakenGoodsRecord::id);
    // A good already bought and an id that the stock lacks get the same answer, and nothing is
    // charged.
    if (found == stock.goods.end() || found->status == 1)
        return session.send(SC_AWAKEN_SHOP_BUY{.result = CLOSED, .goods_id = request.goods_id});
    // Price and item come from the kept stock; the request names only the id. A ware of 50 bound
    // gold, bought with 30 bound, takes 20 gold as well.
    const bool paid = _server.topic<Purse>().pay(
        session, pricesOf(session, *found), {{.tid = found->item_id, .num = found->num, .bind = found->is_bind}}, 0);
    if (!paid) return session.send(SC_AWAKEN_SHOP_BUY{.result = shortageOf(found->price_type), .goods_id = found->id});
    // Marked only once paid, so a purchase that falls short leaves the good on sale. The mark
    // lasts until the next draw.
    found->status = 1;
    session.send(SC_AWAKEN_SHOP_BUY{.result = BOUGHT, .goods_id = found->id});
}

}  // namespace dev
