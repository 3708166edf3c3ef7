/*
 * Lets a player draw prizes from bond boxes in the bag, with each slot won at most once per box,
 * and trade what the draws bring. Slots, weights and prices are read from a data file when the
 * topic is built. Progress is kept in the character's numbers under the box's item id, while the
 * wish value is shared by all of a character's boxes. A draw checks the box, picks among the
 * undrawn slots and takes the payment, and only then records the result and copies the count onto
 * the item. Enough wish value buys a material, and enough materials buy a random card.
 */
#include "devserver/topics/draw/BondBoxes.h"

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/managers/SystemParam.h"
#include "devserver/server/DataFiles.h"
#include "devserver/server/Draws.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "params/bag.h"
#include "params/lotteryBox.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"

namespace dev {
namespace {

constexpr auto BOND_FILE_NAME = "bond_boxes.json";
constexpr int BOND_SOURCE = 151;
// The client's texts for refusals.
constexpr int BOX_GONE = 19909;
constexpr int ALL_DRAWS_DONE = 19918;
constexpr int NOTHING_UNDRAWN = 19906;
constexpr int WISH_SHORT = 19903;
constexpr int MATERIAL_SHORT = 19904;
constexpr int BOND_GOLD_SHORT = 19961;

// The item id is part of the key, so boxes do not share progress: box 42 keeps its drawn slots
// under "bond.42.drawn".
std::string boxKey(std::int64_t boxId, const char* what) {
    return "bond." + std::to_string(boxId) + "." + what;
}

}  // namespace

BondBoxes::BondBoxes(Server& server) : Topic(server), _random(server.options().seed) {
    load();
    server.on(this, &BondBoxes::onInfo);
    server.on(this, &BondBoxes::onDraw);
    server.on(this, &BondBoxes::onWishAward);
    server.on(this, &BondBoxes::onExchange);
    addGmCommands();
}

// A missing required field throws, while a slot without a weight gets 1. Slots and weights are
// filled together and must stay in the same order, because a draw uses one position for both.
void BondBoxes::load() {
    const auto data = readDataFile(BOND_FILE_NAME);
    _petCards = data.at("pet_cards").get<std::vector<int>>();
    _exchangeCards = data.at("exchange_cards").get<std::vector<int>>();
    _wishPerDraw = data.at("wish_per_draw").get<int>();
    _prices = data.at("prices").get<std::vector<std::int64_t>>();
    _slots.clear();
    _weights.clear();
    for (const auto& row : data.at("slots")) {
        _slots.push_back({.index = row.at("index").get<int>(), .reward_item = rewardOf(row, Binding::Bound)});
        _weights.push_back(row.value("weight", 1));
    }
    // The code further down relies on these rows: priceOf takes the list's size less one, and an
    // exchange picks one of the cards.
    ensure(!_slots.empty() && !_prices.empty() && !_exchangeCards.empty(), "the bond boxes' file lacks rows");
}

// A set of bits, where bit n is on once the slot with index n has been drawn. The reference lets
// callers write to it directly.
std::int64_t& BondBoxes::drawnOf(Character& character, std::int64_t boxId) {
    return character.number(boxKey(boxId, "drawn"));
}

std::int64_t& BondBoxes::drawsOf(Character& character, std::int64_t boxId) {
    return character.number(boxKey(boxId, "draws"));
}

std::int64_t& BondBoxes::wishOf(Character& character) {
    return character.number("bond.wish");
}

// The price follows the number of draws made, and the last price holds from then on: with three
// prices, draws 0, 1 and 2 take them in turn and a fifth draw still costs the third.
std::int64_t BondBoxes::priceOf(Character& character, std::int64_t boxId) {
    // A negative count would turn into a huge unsigned number, so it is raised to 0 first.
    const auto draws = static_cast<std::size_t>(std::max<std::int64_t>(drawsOf(character, boxId), 0));
    return _prices.at(std::min(draws, _prices.size() - 1));
}

// Looks only at the presence and kind of the item. Expiry and used draws are left to onDraw, so an
// expired box that is still in the bag can be shown.
bool BondBoxes::isUsableBox(Character& character, std::int64_t boxId) const {
    const auto box = Bag::find(character, boxId);
    return box && box->tid == LotteryBoxDefine::QINGYUAN_BOX_TID;
}

SC_TREASURE_BOX_INFO BondBoxes::boardOf(Character& character, std::int64_t boxId) {
    SC_TREASURE_BOX_INFO board{.item_id = 0, .pet_cards = _petCards, .wish = static_cast<int>(wishOf(character))};
    // A box that cannot be used is answered with item id 0 and no slots, but with the cards and
    // the wish value still filled in.
    if (!isUsableBox(character, boxId)) return board;
    board.item_id = boxId;
    const std::int64_t drawn = drawnOf(character, boxId);
    // Each slot is copied, because its state belongs to one box while _slots serves all players. A
    // drawn value of 5 marks slots 0 and 2.
    for (TreasureBoxSlotEntry slot : _slots) {
        slot.state = (drawn >> slot.index) & 1;
        board.slots.push_back(slot);
    }
    board.next_price = priceOf(character, boxId);
    board.next_wish = _wishPerDraw;
    board.last_index = static_cast<int>(character.number(boxKey(boxId, "last")));
    return board;
}

void BondBoxes::onInfo(Session& session, const CS_TREASURE_BOX_INFO& request) {
    session.send(boardOf(*session.character, request.item_id));
}

void BondBoxes::onDraw(Session& session, const CS_TREASURE_BOX_DRAW& request) {
    Character& character = *session.character;
    const auto box = Bag::find(character, request.item_id);
    // An expiry time of 0 means that the box does not expire. Otherwise it is gone from the very
    // second named.
    if (!box || box->tid != LotteryBoxDefine::QINGYUAN_BOX_TID ||
        (box->expired_time != 0 && box->expired_time <= _server.wholeNow()))
        return session.refuse(CS_TREASURE_BOX_DRAW::ID, BOX_GONE);
    if (drawsOf(character, request.item_id) >= ConfigManager::getSystemParam(param::BondBoxDraws))
        return session.refuse(CS_TREASURE_BOX_DRAW::ID, ALL_DRAWS_DONE);
    const std::int64_t drawn = drawnOf(character, request.item_id);
    std::vector<int> weights;
    // Drawn slots keep their place with weight 0 instead of being left out, so the position still
    // fits _slots. Weights 5, 3, 2 with only the second slot drawn become 5, 0, 2.
    for (std::size_t index = 0; index < _slots.size(); ++index)
        weights.push_back(((drawn >> _slots[index].index) & 1) == 0 ? _weights[index] : 0);
    const auto position = drawByWeight(_random, weights);
    if (!position) return session.refuse(CS_TREASURE_BOX_DRAW::ID, NOTHING_UNDRAWN);
    const TreasureBoxSlotEntry* picked = &nth(_slots, *position);
    // Read before the count rises, so this is the price of the present draw. The answer asks again
    // afterwards and gets the next one.
    const std::int64_t price = priceOf(character, request.item_id);
    Purse& purse = _server.topic<Purse>();
    // The prize is handed over together with the price, and the draw is recorded only when this
    // succeeds.
    if (!purse.pay(session, {purse.boundGoldOrGold(session, price)}, {picked->reward_item}, BOND_SOURCE))
        return session.refuse(CS_TREASURE_BOX_DRAW::ID, BOND_GOLD_SHORT);
    // The one is shifted as a 64-bit number, since a plain int could not reach slots above index
    // 30.
    drawnOf(character, request.item_id) |= std::int64_t{1} << picked->index;
    drawsOf(character, request.item_id) += 1;
    // This count runs over all boxes, apart from the count kept for each box.
    character.number("bond.draws") += 1;
    character.number(boxKey(request.item_id, "last")) = picked->index;
    wishOf(character) += _wishPerDraw;
    // Must follow the new count, which it copies onto the item.
    markBox(session, request.item_id);
    // Should the answer be lost, the next resume brings everything again instead of a second draw.
    _server.topic<Accounts>().requireFullResume(character);
    session.send(SC_TREASURE_BOX_DRAW{.index = picked->index,
                                      .added_wish = _wishPerDraw,
                                      .next_price = priceOf(character, request.item_id),
                                      .next_wish = _wishPerDraw});
}

// Takes the item out, changes it and puts it back. The box has to keep its id on the way, since
// its progress is stored under that id.
void BondBoxes::markBox(Session& session, std::int64_t boxId) {
    Character& character = *session.character;
    auto box = _server.topic<Bag>().remove(session, boxId);
    if (!box) return;
    const std::int64_t draws = drawsOf(character, boxId);
    box->treasure_box_times = static_cast<int>(draws);
    box->treasure_box_flag = draws >= ConfigManager::getSystemParam(param::BondBoxDraws)
                                 ? LotteryBoxDefine::BoxState::EMPTY
                                 : LotteryBoxDefine::BoxState::UNUSE;
    _server.topic<Bag>().put(session, *box);
}

void BondBoxes::onWishAward(Session& session, const CS_TREASURE_BOX_GET_WISH_AWARD&) {
    std::int64_t& wish = wishOf(*session.character);
    const int limit = ConfigManager::getSystemParam(param::BondWishLimit);
    // A limit of 0 or less is refused, as any wish value would reach it and each request would
    // bring a material for nothing.
    if (limit <= 0 || wish < limit) return session.refuse(CS_TREASURE_BOX_GET_WISH_AWARD::ID, WISH_SHORT);
    // The surplus stays: with a limit of 100, a value of 130 leaves 30. One request buys one
    // material, however high the value is.
    wish -= limit;
    _server.topic<Bag>().give(session, LotteryBoxDefine::QINGYUAN_MATERIAL_TID, 1, BOND_SOURCE);
    session.send(SC_TREASURE_BOX_GET_WISH_AWARD{.wish = static_cast<int>(wish)});
}

void BondBoxes::onExchange(Session& session, const CS_TREASURE_BOX_EXCHANGE_PET&) {
    const int needed = ConfigManager::getSystemParam(param::BondExchangeMaterials);
    Bag& bag = _server.topic<Bag>();
    // The materials are taken first, so a card is picked and given only when the full number was
    // there.
    if (!bag.take(session, LotteryBoxDefine::QINGYUAN_MATERIAL_TID, needed))
        return session.refuse(CS_TREASURE_BOX_EXCHANGE_PET::ID, MATERIAL_SHORT);
    const RewardRecord card{.tid = _random.pick(_exchangeCards), .num = 1, .bind = 1};
    bag.give(session, {card}, BOND_SOURCE);
    session.send(SC_TREASURE_BOX_EXCHANGE_PET{.card = card});
}

// The new box is found by comparing item ids before and after the gift, and is then stamped with
// its expiry and state. An expiresIn of 0 gives a box that does not expire.
void BondBoxes::giveBox(Session& session, std::int64_t expiresIn, bool isUsedUp) {
    Character& character = *session.character;
    std::set<std::int64_t> before;
    for (const ItemRecord& item : Bag::items(character)) before.insert(item.id);
    Bag& bag = _server.topic<Bag>();
    bag.give(session, LotteryBoxDefine::QINGYUAN_BOX_TID, 1);
    for (const ItemRecord& item : Bag::items(character)) {
        if (item.tid != LotteryBoxDefine::QINGYUAN_BOX_TID || before.contains(item.id)) continue;
        // The id is copied because the item is a reference into the bag, which the removal below
        // changes. The loop ends right after for the same reason.
        const std::int64_t boxId = item.id;
        // Set before the count is copied onto the item, so that the item and the stored progress
        // agree.
        if (isUsedUp) drawsOf(character, boxId) = ConfigManager::getSystemParam(param::BondBoxDraws);
        auto box = bag.remove(session, boxId);
        if (!box) return;
        box->expired_time = expiresIn > 0 ? _server.wholeNow() + expiresIn : 0;
        box->treasure_box_times = static_cast<int>(drawsOf(character, boxId));
        box->treasure_box_flag = isUsedUp ? LotteryBoxDefine::BoxState::EMPTY : LotteryBoxDefine::BoxState::UNUSE;
        bag.put(session, *box);
        return;
    }
}

void BondBoxes::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("抽奖", "情缘宝盒N个", "bondbox 1", [this](Session& session, const Gm::Arguments& arguments) {
        // At least one box and at most ten, whatever number is typed.
        for (int box = 0; box < std::clamp(arguments.get(0, 1), 1, 10); ++box) giveBox(session);
    });
    gm.add("抽奖", "快过期的情缘宝盒（N秒后）", "bondboxexpiring 120",
           [this](Session& session, const Gm::Arguments& arguments) {
               // Held at 1 or more, because 0 would make a box without expiry.
               giveBox(session, std::max(arguments.get(0, 120), 1));
           });
    gm.add("抽奖", "抽完的情缘宝盒", "bondboxused",
           [this](Session& session, const Gm::Arguments&) { giveBox(session, 0, true); });
    gm.add("抽奖", "情缘石N个", "bondmaterial 20", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Bag>().give(session, LotteryBoxDefine::QINGYUAN_MATERIAL_TID, std::max(arguments.get(0, 20), 1));
    });
    gm.add("抽奖", "情缘宝盒的心愿值设为N", "bondwish 100", [this](Session& session, const Gm::Arguments& arguments) {
        // A negative number becomes 0, so the wish value cannot be set below nothing.
        wishOf(*session.character) = std::max(arguments.get(0, 0), 0);
    });
}

}  // namespace dev
