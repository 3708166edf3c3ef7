/*
 * Sells the goods read from shop_goods.json and keeps, for each character, a count of what it has
 * bought. A purchase comes by goods (onBuy), by item from the quick popup (onQuickBuy), or through
 * takeMadeUp, which buys the material another topic lacks. The last two plan first: splitOf
 * divides the units between bound gold and gold, pricesOf totals them, Purse takes the money, and
 * only then does countIn move the counts. Limits, day resets and chains of goods all read those
 * same counts through bought(). The goods records are shared by all players, so a change to one
 * shows in the next list and price for everyone.
 */
#include "devserver/topics/shop/Shop.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/GoodsChain.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/setting.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;
namespace PayType = ShopDefine::PayType;

// Length of the window that the shopdiscount command opens, counted from the second it is given.
constexpr std::int64_t DISCOUNT_SECONDS = 3600;
/// The most that the shop's windows buy at once.
constexpr int MOST_UNITS = 999;
constexpr const char* SHOP_DAY_KEY = "shop/day";
/// How many timed goods the last goods list sent to a character held.
constexpr const char* TIMED_TOLD_KEY = "shop/timedTold";

// Pay types that the shop can charge, with the player attribute holding each balance. A pay type
// without a row here makes attributeOf return 0, and pay then refuses the purchase.
constexpr std::pair<int, int> CURRENCY_ATTRIBUTES[] = {
    {PayType::Gold, UPDATE_GOLD},
    {PayType::BindGold, UPDATE_BIND_GOLD},
    {PayType::Fame, UPDATE_FAME},
    {PayType::Honor, UPDATE_HONOR},
    {PayType::Essence, UPDATE_ESSENCE},
    {PayType::GuildDonate, UPDATE_GUILD_DONATE},
    {PayType::Copper, UPDATE_COPPER},
    {PayType::XFChip, PET_SKILL_CHIP},
    {PayType::Feats, FEATS},
    {PayType::PetAwake, SOUL},
    {PayType::ForceFeats, FORCE_FEATS},
    {PayType::XianLing, XIAN_LING},
};

// A key absent from the row becomes 0 or an empty string, which elsewhere reads as no limit, no
// timed sale or no neighbour in a chain. A key present with the wrong type, such as text where a
// number belongs, throws instead.
ShopGoodsRecord recordOf(const nlohmann::json& row) {
    const auto number = [&](const char* key) { return row.value(key, std::int64_t{0}); };
    return {.id = static_cast<int>(number("id")),
            .item_id = row.value("item_id", std::string()),
            .order = static_cast<int>(number("order")),
            .desc = row.value("desc", std::string()),
            .pay_type = static_cast<int>(number("pay_type")),
            .state = static_cast<int>(number("state")),
            .price = number("price"),
            .is_bind = static_cast<int>(number("is_bind")),
            .max_buy = static_cast<int>(number("max_buy")),
            .is_reset = static_cast<int>(number("is_reset")),
            .category_id = static_cast<int>(number("category_id")),
            .discount_price = number("discount_price"),
            .start_time = number("start_time"),
            .end_time = number("end_time"),
            .limit_time = number("limit_time"),
            .forbid_buy = static_cast<int>(number("forbid_buy")),
            .buy_front = static_cast<int>(number("buy_front")),
            .buy_post = static_cast<int>(number("buy_post"))};
}

// Both buying requests pass through this bound before any price is multiplied, so a total is never
// built from a zero or negative count; 1 and 999 are accepted, 0 and 1000 are not.
bool isCountBought(int count) {
    return count > 0 && count <= MOST_UNITS;
}

// Goods 12 is counted under "shop/bought/12". Changing the form of the key would detach the counts
// already kept.
std::string boughtKey(int goodsId) {
    return "shop/bought/" + std::to_string(goodsId);
}

// An item id that does not parse as an integer becomes 0.
int itemOf(const ShopGoodsRecord& record) {
    return static_cast<int>(parseInteger(record.item_id).value_or(0));
}

}  // namespace

// The goods are loaded once, in file order. Lookups and splits hand out pointers to elements of
// _goods, so adding or removing elements later would leave such pointers dangling.
Shop::Shop(Server& server) : Topic(server) {
    for (const nlohmann::json& row : readDataFile("shop_goods.json")) {
        _goods.push_back({recordOf(row), row.value("gm_discount", 0) == 1, row.value("rank", 0) == 1});
    }
    server.on(this, &Shop::onBuy);
    server.on(this, &Shop::onQuickBuy);
    server.topic<Days>().newDay.connect({this, &Shop::onNewDay});
    addGmCommands();
}

// Returns 0 for a pay type the table does not know; callers must test for it before charging.
int Shop::attributeOf(int payType) {
    for (const auto& [type, attribute] : CURRENCY_ATTRIBUTES) {
        if (type == payType) return attribute;
    }
    return 0;
}

void Shop::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // The switch is one for the whole server, so the lists are sent again to everybody: ranked
    // goods appear in them or vanish.
    gm.add("商城", "冲榜商城开关", "shoprank", [this](Session&, const Gm::Arguments&) {
        _isRankOpen = !_isRankOpen;
        tellGoods();
    });
    // Overwrites the sale window in the loaded records, replacing the one from the data file for
    // as long as the server runs. Given at second 1000, the discount holds through second 4599.
    gm.add("商城", "开启限时折扣", "shopdiscount", [this](Session&, const Gm::Arguments&) {
        SC_SHOP_DISCOUNT discounts;
        for (Goods& goods : _goods) {
            if (!goods.hasGmDiscount) continue;
            goods.record.start_time = _server.wholeNow();
            goods.record.end_time = _server.wholeNow() + DISCOUNT_SECONDS;
            const ShopGoodsRecord& record = goods.record;
            discounts.discounts.push_back(
                {record.id, record.discount_price, record.start_time, record.end_time, record.forbid_buy});
        }
        for (const Ptr<Session>& player : _server.players()) player->send(discounts);
    });
    const auto addCurrency = [&](const char* description, const char* example, int attribute) {
        // The attribute is captured by value because the command runs long after addCurrency's own
        // parameters are gone.
        gm.add("角色", description, example, [this, attribute](Session& session, const Gm::Arguments& arguments) {
            _server.topic<Players>().add(session, attribute, arguments.get(0, 0));
        });
    };
    addCurrency("增加声望", "fame 1000", UPDATE_FAME);
    addCurrency("增加荣誉", "honor 1000", UPDATE_HONOR);
    addCurrency("增加精华", "essence 1000", UPDATE_ESSENCE);
    addCurrency("增加帮贡", "guilddonate 1000", UPDATE_GUILD_DONATE);
    addCurrency("增加功勋", "feats 1000", FEATS);
    addCurrency("增加武勋", "forcefeats 1000", FORCE_FEATS);
    addCurrency("增加仙令", "xianling 100", XIAN_LING);
    addCurrency("增加心法碎片", "skillchip 1000", PET_SKILL_CHIP);
    addCurrency("增加魂玉", "soul 1000", SOUL);
}

// The day's reset comes before the lists, or the player would be told yesterday's counts.
void Shop::onEntry(Session& session) {
    catchUp(*session.character);
    tellGoodsTo(session);
}

void Shop::onResume(Session& session) {
    onEntry(session);
}

// A goods list starts every count at none: the counts follow it, or sold-out goods would show for sale.
void Shop::tellGoodsTo(Session& session) {
    // Besides building the list, shopData notes how many timed goods are on sale, which update
    // compares against.
    session.send(shopData(*session.character));
    session.send(boughtInfo(*session.character));
}

// The safety lock guards the shop's purchases: the client is asked for the password.
bool Shop::isLocked(Session& session) {
    return _server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ShopBuy);
}

// Null for an unknown id. The search is linear and gives the first match.
Ptr<const Shop::Goods> Shop::find(int goodsId) const {
    const auto found = std::ranges::find(_goods, goodsId, [](const Goods& goods) { return goods.record.id; });
    return found != _goods.end() ? &*found : nullptr;
}

// A timed sale runs its length from the server's opening.
std::int64_t Shop::saleLeftOf(Character& character, const Goods& goods) const {
    // Opened at 1000 with a limit_time of 600, a sale has 400 seconds left at 1200. The result
    // means nothing for goods whose limit_time is 0, so callers check that first.
    return _server.topic<ServerDays>().openTime(character) + goods.record.limit_time - _server.wholeNow();
}

// A limit_time of 0 marks goods without a timed sale. With exactly 0 seconds left, a timed sale is
// already over.
bool Shop::isOnSaleTo(Character& character, const Goods& goods) const {
    return isOffered(goods) && (goods.record.limit_time == 0 || saleLeftOf(character, goods) > 0);
}

bool Shop::isOffered(const Goods& goods) const {
    return goods.record.forbid_buy != 1 && (!goods.isRank || _isRankOpen);
}

// Takes no character, so goods with a purchase limit are passed over: what is left of a limit
// differs between characters. The first match in file order wins.
Ptr<const Shop::Goods> Shop::findForSale(int itemTid, int payType) const {
    for (const Goods& goods : _goods) {
        if (itemOf(goods.record) == itemTid && goods.record.pay_type == payType && isOffered(goods) &&
            goods.record.max_buy == 0)
            return &goods;
    }
    return nullptr;
}

// Gives the price of this moment, discount included. An empty result means that no suitable goods
// exist, which is different from a price of 0.
std::optional<std::int64_t> Shop::goldPriceOf(int itemTid) const {
    const auto goods = findForSale(itemTid, ShopDefine::PayType::Gold);
    if (!goods) return std::nullopt;
    return nowPrice(goods->record);
}

// Picks the lowest id, not the first in the file. Goods closed by forbid_buy still count as listed
// here, which matters to takeMadeUp: such an item does not fall back to the unlisted price.
Ptr<const Shop::Goods> Shop::firstListed(int itemTid, int payType) const {
    Ptr<const Goods> first;
    for (const Goods& goods : _goods) {
        const bool isListed = !goods.isRank || _isRankOpen;
        if (itemOf(goods.record) != itemTid || goods.record.pay_type != payType || !isListed) continue;
        if (!first || goods.record.id < first->record.id) first = &goods;
    }
    return first;
}

// Uses up the needed material, buying what the bag lacks if autoBuy allows it. Bought units never
// enter the bag: with 10 needed and 4 held, 6 are paid for and 4 are taken. Every refusal before
// the payment leaves money, counts and bag untouched.
MadeUp Shop::takeMadeUp(Session& session, int itemTid, std::int64_t needed, bool autoBuy, const MakeUpTerms& terms) {
    Bag& bag = _server.topic<Bag>();
    const std::int64_t held = std::min(bag.count(session, itemTid), needed);
    const std::int64_t missing = needed - held;
    if (missing > 0 && !autoBuy) return MadeUp::MaterialShort;
    std::vector<Purse::Price> prices = terms.alongside;
    std::optional<Split> split;
    const bool isUnlisted = !firstListed(itemTid, PayType::BindGold) && !firstListed(itemTid, PayType::Gold);
    // Only an item that the shop lists for neither gold nor bound gold is charged at the caller's
    // price: 6 missing at 5 each add 30 gold. No split is made, so no purchase count moves.
    if (missing > 0 && isUnlisted && terms.unlistedPrice > 0) {
        prices.push_back({UPDATE_GOLD, missing * terms.unlistedPrice});
    } else if (missing > 0) {
        split = splitOf(session, itemTid, missing, true);
        if (!split->fits) return unfitOf(session, itemTid, missing, *split);
        std::ranges::copy(pricesOf(*split), std::back_inserter(prices));
    }
    // The lock is asked about only when something is really to be bought and the limits allow it;
    // using material already held never prompts for the password.
    if (missing > 0 && terms.isGuarded && isLocked(session)) return MadeUp::Locked;
    // The caller's own prices and the shop's go into one payment, so they stand or fall together.
    // With nothing missing, the caller's prices are still charged.
    if (!_server.topic<Purse>().pay(session, prices, {}, 0)) return MadeUp::MoneyShort;
    // Counts move only after the payment has succeeded, and the client hears of them only if
    // limited goods were among those bought.
    if (split && !countIn(*session.character, *split).empty()) session.send(boughtInfo(*session.character));
    return held == 0 || bag.take(session, itemTid, held) ? MadeUp::Taken : MadeUp::MaterialShort;
}

// Tells why a split left units over. Gold legs ignore the balance, so with gold goods present only
// limits can be the cause. With bound gold alone the split is tried again with a boundless
// balance: if it then fits, money was the obstacle, otherwise the limit was.
MadeUp Shop::unfitOf(Session& session, int itemTid, std::int64_t missing, const Split& split) {
    if (!split.bound && !split.gold) return MadeUp::MaterialShort;
    if (split.gold) return MadeUp::SoldOut;
    const bool limitsAllow = splitOf(session, itemTid, missing, true, std::numeric_limits<std::int64_t>::max()).fits;
    return limitsAllow ? MadeUp::MoneyShort : MadeUp::SoldOut;
}

// Meant for failures: Taken would get the same text as MaterialShort.
int Shop::refusalOf(MadeUp result) {
    switch (result) {
        case MadeUp::SoldOut: return text::NoPurchasesLeft;
        case MadeUp::MoneyShort: return text::NotEnoughGold;
        case MadeUp::Locked: return text::LockMustBeOpened;
        case MadeUp::MaterialShort:
        case MadeUp::Taken: break;
    }
    return text::NotEnoughMaterial;
}

// The result has two entries at fixed places, bound gold at 0 and gold at 1, even when an amount
// is 0; onQuickBuy reads them by position. Three units at 10 bound gold and two at 8 gold give 30
// and 16.
std::vector<Purse::Price> Shop::pricesOf(const Split& split) const {
    std::vector<Purse::Price> prices{{UPDATE_BIND_GOLD, 0}, {UPDATE_GOLD, 0}};
    for (const Leg& leg : split.legs) {
        const bool isBound = leg.goods->record.pay_type == PayType::BindGold;
        prices.at(isBound ? 0 : 1).amount += leg.units * nowPrice(leg.goods->record);
    }
    return prices;
}

// The window includes its first second and excludes its last. Equal start and end times, such as
// two zeros, never open it.
std::int64_t Shop::nowPrice(const ShopGoodsRecord& record) const {
    const std::int64_t now = _server.wholeNow();
    const bool inWindow = record.start_time <= now && now < record.end_time;
    return inWindow ? record.discount_price : record.price;
}

// A timed goods tells the seconds left of its sale, and is not listed once it is over.
SC_SHOP_DATA Shop::shopData(Character& character) {
    SC_SHOP_DATA data;
    for (const Goods& goods : _goods) {
        if (goods.isRank && !_isRankOpen) continue;
        data.goods.push_back(goods.record);
        if (goods.record.limit_time == 0) continue;
        // Only the copy in the message is changed; the stored record keeps the full length, from
        // which the next list is worked out.
        data.goods.back().limit_time = saleLeftOf(character, goods);
        if (data.goods.back().limit_time <= 0) data.goods.pop_back();
    }
    // Remembered so that update can tell when this list has gone stale.
    character.number(TIMED_TOLD_KEY) = timedOnSale(character);
    return data;
}

std::int64_t Shop::timedOnSale(Character& character) const {
    return std::ranges::count_if(
        _goods, [&](const Goods& goods) { return goods.record.limit_time != 0 && saleLeftOf(character, goods) > 0; });
}

void Shop::tellGoods() {
    for (const Ptr<Session>& player : _server.players()) tellGoodsTo(*player);
}

// The list comes again when a timed sale ends, or the server's opening moves.
void Shop::update(double) {
    for (const Ptr<Session>& player : _server.players()) {
        Character& character = *player->character;
        // A character told of 3 timed goods gets a new list once 2 remain; sending it stores the
        // 2, so the next update stays quiet.
        if (timedOnSale(character) != character.number(TIMED_TOLD_KEY)) tellGoodsTo(*player);
    }
}

// Returns a reference into the character's own numbers: assigning through it changes the stored
// count.
std::int64_t& Shop::bought(Character& character, int goodsId) {
    return character.number(boughtKey(goodsId));
}

SC_SHOP_BUY_INFO Shop::boughtInfo(Character& character) {
    SC_SHOP_BUY_INFO info;
    for (const Goods& goods : _goods) {
        if (const std::int64_t count = bought(character, goods.record.id))
            info.bought.push_back({goods.record.id, static_cast<int>(count)});
    }
    return info;
}

// Goods with is_reset at 0 are the ones that start over each day; any other value keeps the count.
// It runs at entry as well as at the change of day, so a character who was away is reset on coming
// back.
void Shop::catchUp(Character& character) {
    if (!_server.topic<Days>().isNewDay(character, SHOP_DAY_KEY)) return;
    for (const Goods& goods : _goods) {
        if (goods.record.is_reset == 0) bought(character, goods.record.id) = 0;
    }
}

void Shop::onNewDay(std::int64_t) {
    for (const Ptr<Session>& player : _server.players()) {
        catchUp(*player->character);
        player->send(boughtInfo(*player->character));
    }
}

void Shop::onBuy(Session& session, const CS_SHOP_BUY& request) {
    const auto goods = find(request.goods_id);
    const auto refuse = [&] { session.send(SC_SHOP_BUY{.goods_id = request.goods_id, .result = 0}); };
    if (isLocked(session)) return refuse();
    // The request names the item too: one that is not the goods' own is a client that knows another shop.
    if (!goods || !isOnSaleTo(*session.character, *goods) || !isCountBought(request.count) ||
        itemOf(goods->record) != request.item_id)
        return refuse();
    // Goods further along a chain stay closed until the stages before them are used up.
    if (!isReached(*session.character, *goods)) return refuse();
    const ShopGoodsRecord& record = goods->record;
    // Held by reference, so the addition after the payment goes straight into the character's
    // count.
    std::int64_t& count = bought(*session.character, record.id);
    // With a limit of 5 and 3 already bought, a request for 3 is refused whole rather than cut to
    // 2. A max_buy of 0 sets no limit.
    if (record.max_buy > 0 && count + request.count > record.max_buy) return refuse();
    const std::int64_t total = nowPrice(record) * request.count;
    if (!pay(session, record.pay_type, total, {.tid = itemOf(record), .num = request.count, .bind = record.is_bind}))
        return refuse();
    count += request.count;
    // Only gold and bound gold are passed as spent; for other currencies both amounts are 0, and
    // answer sends no spending notice.
    answer(session, *goods, request.count, record.pay_type == PayType::Gold ? total : 0,
           record.pay_type == PayType::BindGold ? total : 0);
}

// Skill chips are the character's own and the time-limited ones in his bag, as the shop counts them; those of the bag
// go first, before they run out.
bool Shop::pay(Session& session, int payType, std::int64_t total, const RewardRecord& item) {
    const int attribute = attributeOf(payType);
    if (attribute == 0) return false;
    Purse& purse = _server.topic<Purse>();
    if (payType != PayType::XFChip) return purse.pay(session, {{attribute, total}}, {item}, 0);
    Bag& bag = _server.topic<Bag>();
    // For a total of 50 with 20 chips in the bag, 20 come from the bag and 30 from the account.
    const std::int64_t fromBag = std::min(total, bag.count(session, BagDefine::BAG_PETSKILLCHIP_ITEM_ID));
    const std::int64_t fromAccount = total - fromBag;
    // Checked before the bag gives anything, so a short account does not cost the player his bag
    // chips.
    if (_server.topic<Players>().get(session, attribute) < fromAccount) return false;
    if (fromBag > 0) bag.take(session, BagDefine::BAG_PETSKILLCHIP_ITEM_ID, fromBag);
    return purse.pay(session, {{attribute, fromAccount}}, {item}, 0);
}

// Units the character may still buy. Unlimited goods give the largest integer, so they never look
// used up; a count above the limit gives 0, not a negative number.
std::int64_t Shop::roomOf(Character& character, const Goods& goods) {
    if (goods.record.max_buy <= 0) return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, goods.record.max_buy - bought(character, goods.record.id));
}

// A chain that leads back on itself ends the walk at the goods asked for.
bool Shop::isReached(Character& character, const Goods& goods) {
    // True at the start, since goods with nothing before them are open to all. The walk goes
    // backwards through buy_front and stops at the first stage with units left: one with a limit
    // of 2 and 1 bought keeps the later goods closed.
    bool isReached = true;
    followChain(find(goods.record.buy_front), [&](const Goods& stage) -> Ptr<const Goods> {
        if (&stage == &goods) return nullptr;
        isReached = roomOf(character, stage) == 0;
        return isReached ? find(stage.record.buy_front) : nullptr;
    });
    return isReached;
}

// The goods that the client shows for the item, moved along its chain past the stages whose limit is used up, as the
// shop lists it.
Ptr<const Shop::Goods> Shop::quickGoods(Character& character, int itemTid, int payType) {
    Ptr<const Goods> goods;
    followChain(firstListed(itemTid, payType), [&](const Goods& stage) -> Ptr<const Goods> {
        // Remembers the last stage visited. If the final stage is used up too, it is still the one
        // returned, provided it is on sale, and a split then finds no room in it.
        goods = &stage;
        return stage.record.buy_post != 0 && roomOf(character, stage) == 0 ? find(stage.record.buy_post) : nullptr;
    });
    return goods && isOnSaleTo(character, *goods) ? goods : nullptr;
}

// Bound gold takes the units it can cover and gold the rest: for 10 units at 20 bound gold each
// and a balance of 70, 3 go to bound gold and 7 to gold. Nothing is charged or counted here.
Shop::Split Shop::splitOf(Session& session, int itemTid, std::int64_t count, bool alongChains,
                          std::optional<std::int64_t> bindGoldGiven) {
    Character& character = *session.character;
    Split split{.bound = quickGoods(character, itemTid, PayType::BindGold),
                .gold = quickGoods(character, itemTid, PayType::Gold)};
    if (count <= 0) return split;
    // unfitOf passes a balance of its own here to test the limits apart from the money.
    const std::int64_t bindGold = bindGoldGiven.value_or(_server.topic<Players>().get(session, UPDATE_BIND_GOLD));
    std::int64_t left = addLegs(character, split, split.bound, count, bindGold, alongChains);
    // The gold balance is deliberately left out of the plan; a shortage of gold shows when Purse
    // is asked to pay.
    left = addLegs(character, split, split.gold, left, std::numeric_limits<std::int64_t>::max(), alongChains);
    split.fits = left == 0;
    return split;
}

// A price of 0 lets the balance cover every unit.
std::int64_t Shop::addLegs(Character& character, Split& split, Ptr<const Goods> from, std::int64_t count,
                           std::int64_t balance, bool alongChains) {
    // Returns the units still unplaced. For 10 units at 20 each, a balance of 150 and room for 5,
    // the first stage takes 5 and leaves 50; a next stage at the same price takes 2 more, and 3
    // are returned.
    followChain(from, [&](const Goods& goods) -> Ptr<const Goods> {
        if (count <= 0) return nullptr;
        const std::int64_t price = nowPrice(goods.record);
        const std::int64_t covered = price > 0 ? std::max<std::int64_t>(0, balance / price) : count;
        const std::int64_t room = roomOf(character, goods);
        const std::int64_t units = std::min({count, room, covered});
        if (units > 0) split.legs.push_back({&goods, units});
        count -= units;
        balance -= units * price;
        const auto next = find(goods.record.buy_post);
        // The next stage opens only when this one's limit is fully used. Units cut short by the
        // balance or by the count wanted end the walk, unless they happen to fill the limit
        // exactly.
        const bool goesOn =
            alongChains && units == room && goods.record.buy_post != 0 && next && isOnSaleTo(character, *next);
        return goesOn ? next : nullptr;
    });
    return count;
}

// To be called only once the split is paid. The returned goods keep the order of the legs, bound
// gold before gold, and goods without a limit are left out.
std::vector<Ptr<const Shop::Goods>> Shop::countIn(Character& character, const Split& split) {
    std::vector<Ptr<const Goods>> counted;
    for (const Leg& leg : split.legs) {
        if (leg.goods->record.max_buy <= 0) continue;
        bought(character, leg.goods->record.id) += leg.units;
        counted.push_back(leg.goods);
    }
    return counted;
}

// Bound gold pays for what it covers, and gold for the rest, each through the one goods that the popup shows; the
// reply names the limited goods whose count moved, the gold's first.
void Shop::onQuickBuy(Session& session, const CS_QUICK_SHOP_BUY& request) {
    if (isLocked(session) || !isCountBought(request.count)) return session.send(SC_SHOP_BUY{.result = 0});
    Character& character = *session.character;
    // Chains are not followed, so there is at most one leg for each currency and the price is that
    // of the goods on show.
    const Split split = splitOf(session, request.item_id, request.count, false);
    const auto shown = split.bound ? split.bound : split.gold;
    if (!shown) return session.send(SC_SHOP_BUY{.result = 0});
    const auto refuse = [&] { session.send(SC_SHOP_BUY{.goods_id = shown->record.id, .result = 0}); };
    if (!split.fits) return refuse();
    const std::vector<Purse::Price> prices = pricesOf(split);
    // The whole purchase is delivered in one record with the bind flag of the goods shown, even
    // when gold pays for part of it.
    const RewardRecord item{.tid = request.item_id, .num = request.count, .bind = shown->record.is_bind};
    if (!_server.topic<Purse>().pay(session, prices, {item}, 0)) return refuse();
    const std::vector<Ptr<const Goods>> counted = countIn(character, split);
    // The last counted goods is the gold's if that one is limited. When neither is limited, the
    // goods shown are named.
    answer(session, counted.empty() ? *shown : *counted.back(), request.count, prices.at(1).amount,
           prices.at(0).amount);
    // The reply carries the count of one goods only, so when both moved the full counts follow.
    if (counted.size() > 1) session.send(boughtInfo(character));
}

// Reads the count and the balances as they now stand, so it must come after both the payment and
// the counting.
void Shop::answer(Session& session, const Goods& goods, std::int64_t count, std::int64_t goldSpent,
                  std::int64_t bindGoldSpent) {
    const ShopGoodsRecord& record = goods.record;
    session.send(SC_SHOP_BUY{.goods_id = record.id,
                             .bought = static_cast<int>(bought(*session.character, record.id)),
                             .received = count,
                             .result = 1});
    if (goldSpent == 0 && bindGoldSpent == 0) return;
    Players& players = _server.topic<Players>();
    session.send(SC_BUY_ITEM_INFO{goldSpent, bindGoldSpent, players.get(session, UPDATE_GOLD),
                                  players.get(session, UPDATE_BIND_GOLD), itemOf(record), count});
}

}  // namespace dev
