/*
 * Answers the requests for the box ladder and the stone shop from two records kept on the
 * character: the panel with its stones, ladder and guided count, and the shop's offers. An opening
 * runs its refusals first, then pays, draws, credits the xinfa and chips, moves the ladder and
 * sends the panel. Super open shares the same draw but picks its boxes at random and leaves the
 * ladder where it stands. Handlers reach the records through panelOf and offersOf, which fill them
 * on first use and, for the offers, bring back the day's free buys.
 */
#include "devserver/topics/pet/SkillBoxes.h"

#include <algorithm>
#include <map>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "params/pet_control.h"
#include "schema/item_data.h"
#include "schema/pet_skill_box.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/petSkillBox.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;

constexpr int BOX_COUNT = 5;
constexpr int ADVANCE_BOX = 4;
constexpr int KEY_ITEM = 2220001;
constexpr int XINFA_ITEM_TYPE = 28;
// Counted by the panel's guide_index: openings with an index of 0 to 5 are guided, and from 6 on
// chance decides.
constexpr int NEWBIE_OPENINGS = 6;
constexpr int NEWBIE_TOP_BOX = 3;
constexpr int BOX_FUNCTION = 80;
constexpr std::int64_t STARTER_STONES = 150;
constexpr int STATE_CLOSED = 0;
constexpr int STATE_LEFT = 1;
constexpr int STATE_CURRENT = 2;
constexpr int MAX_COLOR = 5;
// Concerns the xinfa alone. Chips have their own roll, so an opening may win both, either one or
// neither.
constexpr double NOTHING_CHANCE = 0.08;
constexpr double CHIPS_CHANCE = 0.3;
constexpr double CLIMB_CHANCE = 0.55;
constexpr int SUPER_OPEN_DRAWS = 20;
constexpr const char* STONE_SHOP_DAY = "skillBox/stoneShop";
/// The xinfa experience that a colour turned into experience gives, per colour step.
constexpr std::int64_t EXP_PER_COLOR = 100;

/// The shop's three offers as a day starts.
const std::vector<StoneShopOffer> FRESH_OFFERS{
    {.id = 1, .stone_count = 100, .free_times = 1, .cost_gold = 50},
    {.id = 2, .stone_count = 3500, .free_times = 0, .cost_gold = 300},
    {.id = 3, .stone_count = 15000, .free_times = 0, .cost_gold = 1200},
};

// A depot at its limit already counts as full, so the last place can still be filled but not
// exceeded by a single xinfa.
bool isDepotFull(Session& session) {
    return PetStore::depotSize(session) >= ConfigManager::getSystemParam(param::XinfaDepotSize);
}

// A box without a configuration row costs 0.
std::int64_t costOf(int box) {
    const auto row = ConfigManager::getPetSkillBoxCfg(box);
    return row ? row->cost : 0;
}

/// The xinfa items of one colour.
std::vector<const ItemDataRow*> xinfaItemsOf(int color) {
    std::vector<const ItemDataRow*> items;
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        // The first effect parameter is the skill that the xinfa teaches, and draw reads it
        // without checking again, so items without one, or whose skill is not configured, are
        // dropped here. The test for emptiness has to stand before front(), which is undefined on
        // an empty list.
        if (item.type == XINFA_ITEM_TYPE && item.defaultcolor == color && !item.effect_param.empty() &&
            ConfigManager::getSkill(item.effect_param.front()))
            items.push_back(&item);
    }
    return items;
}

// Falls back to the first box when no record is marked as current.
int currentOf(const SC_PET_XINFA_BOX_PANEL& panel) {
    const auto found = std::ranges::find(panel.boxes, STATE_CURRENT, &SkillBoxRecord::state);
    return found == panel.boxes.end() ? 1 : found->index;
}

// Rebuilds the whole ladder from one number, so exactly one box is current for a value from 1 to
// 5. With current 3 the states of boxes 1 to 5 become 1, 1, 2, 0, 0.
void setCurrent(SC_PET_XINFA_BOX_PANEL& panel, int current) {
    panel.boxes.clear();
    for (int box = 1; box <= BOX_COUNT; ++box) {
        const int state = box == current ? STATE_CURRENT : box < current ? STATE_LEFT : STATE_CLOSED;
        panel.boxes.push_back({.index = box, .state = state});
    }
}

}  // namespace

SkillBoxes::SkillBoxes(Server& server) : Topic(server) {
    server.on(this, &SkillBoxes::onPanelAsked);
    server.on(this, &SkillBoxes::onOpen);
    server.on(this, &SkillBoxes::onSuperOpen);
    server.on(this, &SkillBoxes::onShopAsked);
    server.on(this, &SkillBoxes::onBuy);
    server.topic<Days>().newDay.connect({*this, [this](std::int64_t) { tellFreeBuys(); }});
    // The signal tells of any function that opens, so the others are filtered out here.
    server.topic<Progress>().functionOpened.connect({*this, [this](Session& session, int functionId) {
                                                         if (functionId == BOX_FUNCTION) giveStarterStones(session);
                                                     }});
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "灵玉（心法宝箱）", "stones 1000", [this](Session& session, const Gm::Arguments& arguments) {
        // A negative number takes stones away, down to zero at the lowest, because addStones
        // clamps.
        addStones(session, arguments.get(0, 0));
        sendPanel(session);
    });
    gm.add("美人", "心法宝箱钥匙", "boxkey 3", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Bag>().give(session, KEY_ITEM, arguments.get(0, 1));
    });
}

// An empty box list marks a panel that was never used, and it starts at the first box. The
// reference leads into the kept record, so what callers change through it stays.
SC_PET_XINFA_BOX_PANEL& SkillBoxes::panelOf(Character& character) {
    auto& panel = character.kept<SC_PET_XINFA_BOX_PANEL>();
    if (panel.boxes.empty()) setCurrent(panel, 1);
    return panel;
}

// The free buys come again with each of the character's days, whether or not he was on line at midnight.
std::vector<StoneShopOffer>& SkillBoxes::offersOf(Character& character) {
    auto& shop = character.kept<SC_PET_XINFA_STONE_SHOP_INFO>();
    if (shop.offers.empty()) shop.offers = FRESH_OFFERS;
    // Only the free buys are reset; stones and prices stay as stored. The count is set and not
    // added to, so an unused free buy does not pile up: offer 1 is back at 1, offers 2 and 3 at 0.
    if (_server.topic<Days>().isNewDay(character, STONE_SHOP_DAY)) {
        for (StoneShopOffer& offer : shop.offers) {
            const auto fresh = std::ranges::find(FRESH_OFFERS, offer.id, &StoneShopOffer::id);
            if (fresh != FRESH_OFFERS.end()) offer.free_times = fresh->free_times;
        }
    }
    return shop.offers;
}

void SkillBoxes::tellFreeBuys() {
    for (const auto& session : _server.players()) {
        // A session may not have a character yet, and onShopAsked dereferences it. The empty
        // request does no harm, as the handler never reads it.
        if (session->character) onShopAsked(*session, {});
    }
}

/// Enough for the guided openings, once a character.
void SkillBoxes::giveStarterStones(Session& session) {
    // The named number is held by reference and serves as the mark that the stones were given, so
    // a second signal for the same function adds nothing.
    std::int64_t& given = session.character->number("skillBoxStarterStones");
    if (given != 0) return;
    given = 1;
    addStones(session, STARTER_STONES);
    sendPanel(session);
}

void SkillBoxes::sendPanel(Session& session) {
    session.send(panelOf(*session.character));
}

// The total never falls below zero: 30 stones and a change of -50 leave 0.
void SkillBoxes::addStones(Session& session, std::int64_t stones) {
    panelOf(*session.character).stone_count =
        std::max<std::int64_t>(0, panelOf(*session.character).stone_count + stones);
}

void SkillBoxes::onPanelAsked(Session& session, const CS_PET_XINFA_BOX_PANEL&) {
    sendPanel(session);
}

void SkillBoxes::onShopAsked(Session& session, const CS_PET_XINFA_STONE_SHOP_INFO&) {
    session.send(SC_PET_XINFA_STONE_SHOP_INFO{.stone_count = panelOf(*session.character).stone_count,
                                              .offers = offersOf(*session.character)});
}

// Rolls the chips first and the xinfa after, so a draw that returns early without a xinfa still
// carries its chips. Their number is a multiple of the box, so box 3 pays them in threes.
SkillBoxes::Draw SkillBoxes::draw(int box, bool isGuided) {
    Random& random = _server.random();
    Draw result;
    if (random.chance(CHIPS_CHANCE)) result.chips = random.between(1, 3) * box;
    // A guided opening always wins a xinfa, which its guide then has the player take.
    if (random.chance(NOTHING_CHANCE) && !isGuided) return result;
    // The colour centres on one less than the box and shifts by the roll. Box 1 with a roll of -1
    // would give colour -1, which the clamp lifts to 0.
    int color = std::clamp(box - 1 + random.between(-1, 1), 0, MAX_COLOR);
    // A guided draw that finds no item of its colour tries the higher ones in turn, from 2 on to
    // 3, 4 and 5, and result.color then tells the colour really found. An ordinary draw does not
    // search on.
    auto items = xinfaItemsOf(color);
    while (isGuided && items.empty() && color < MAX_COLOR) items = xinfaItemsOf(++color);
    if (items.empty()) return result;
    const ItemDataRow& item = *random.pick(items);
    result.itemTid = item.id;
    // Relies on xinfaItemsOf having left out items without parameters.
    result.skillId = item.effect_param.front();
    result.color = color;
    return result;
}

void SkillBoxes::moveLadder(SC_PET_XINFA_BOX_PANEL& panel, int openedBox, bool isNewbie) {
    // The guided openings show the ladder both ways: up to the third box, then back to the first.
    const bool climbs = isNewbie ? openedBox < NEWBIE_TOP_BOX : _server.random().chance(CLIMB_CHANCE);
    // A climb goes up one box and a fall goes down two, held between 1 and 5: box 5 falls to 3,
    // box 2 to 1. The guided openings therefore run 1, 2, 3, 1, 2, 3 and leave the player at box
    // 1. After an advance the step counts from box 4, so it leads to 5 or 2.
    const int next = climbs ? std::min(openedBox + 1, BOX_COUNT) : std::max(openedBox - 2, 1);
    setCurrent(panel, next);
}

// The key is tried first and gold is spent only when no key could be taken. Without a row for the
// advance box there is no price, so the gold way fails before the purse is touched.
bool SkillBoxes::payAdvance(Session& session) {
    if (_server.topic<Bag>().take(session, KEY_ITEM, 1)) return true;
    const auto row = ConfigManager::getPetSkillBoxCfg(ADVANCE_BOX);
    return row && _server.topic<Purse>().spend(session, UPDATE_GOLD, row->cost_gold);
}

void SkillBoxes::onOpen(Session& session, const CS_PET_XINFA_BOX_OPEN& request) {
    auto& panel = panelOf(*session.character);
    const bool isAdvance = request.open_type == 1;
    // Read once, before guide_index goes up, so that the sixth opening, with index 5, is still
    // guided in its draw, its ladder move and its answer.
    const bool isNewbie = panel.guide_index < NEWBIE_OPENINGS;
    const int box = isAdvance ? ADVANCE_BOX : currentOf(panel);
    const std::int64_t cost = costOf(box);
    constexpr int ID = CS_PET_XINFA_BOX_OPEN::ID;
    if (Progress::refusesClosed(session, BOX_FUNCTION, ID)) return;
    // The guided openings climb by stones alone, and from the fourth box on there is nothing to advance to.
    if (isAdvance && (isNewbie || currentOf(panel) >= ADVANCE_BOX)) return session.refuse(ID, text::SystemError);
    // The depot first, so that an advance is never paid for with nowhere to put its xinfa.
    if (isDepotFull(session)) return session.refuse(ID, text::SkillBoxDepotFull);
    if (!isAdvance && panel.stone_count < cost) return session.refuse(ID, text::NotEnoughMaterial);
    // payAdvance takes the key or gold as part of the check, so it has to remain the last refusal;
    // any refusal after it would keep the payment.
    if (isAdvance && !payAdvance(session)) return session.refuse(ID, text::NotEnoughGold);
    if (!isAdvance) panel.stone_count -= cost;
    if (isNewbie) ++panel.guide_index;
    const Draw won = draw(box, isNewbie);
    // A skill id of 0 means that the draw won no xinfa, and then neither the depot nor the signal
    // is involved.
    if (won.skillId != 0) {
        PetStore::changeDepot(session, won.skillId, 1, 1);
        xinfaWon.emit(session, 1);
    }
    if (won.chips > 0) _server.topic<Players>().add(session, PET_SKILL_CHIP, won.chips);
    // Moves only after the draw, and from the box that was opened. The answer still names that
    // box, while the panel sent after it shows the new ladder.
    moveLadder(panel, box, isNewbie);
    session.send(SC_PET_XINFA_BOX_OPEN{.box_index = box,
                                       .award = {.tid = won.itemTid, .num = won.itemTid ? 1 : 0, .color = won.color},
                                       .chips = won.chips,
                                       .is_newbie = isNewbie ? 1 : 0});
    sendPanel(session);
}

void SkillBoxes::onSuperOpen(Session& session, const CS_PET_XINFA_BOX_SUPER_OPEN& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetSkillSuperOpen, CS_PET_XINFA_BOX_SUPER_OPEN::ID))
        return;
    auto& panel = panelOf(*session.character);
    // The price is twenty times that of box 1, whichever boxes the draws then land on.
    const std::int64_t cost = costOf(1) * SUPER_OPEN_DRAWS;
    if (isDepotFull(session)) return session.refuse(CS_PET_XINFA_BOX_SUPER_OPEN::ID, text::SuperOpenDepotFull);
    // Too few stones bring an empty answer and not a refusal, and nothing is taken.
    if (panel.stone_count < cost) return session.send(SC_PET_XINFA_BOX_SUPER_OPEN{});
    panel.stone_count -= cost;
    std::map<int, int> kept;
    SC_PET_XINFA_BOX_SUPER_OPEN answer;
    for (int i = 0; i < SUPER_OPEN_DRAWS; ++i) {
        // The box is picked anew for each draw, without guidance, so a draw may win nothing.
        const Draw won = draw(_server.random().between(1, BOX_COUNT));
        answer.add_xinfa_chip += won.chips;
        if (won.itemTid == 0) continue;
        // A colour the player set aside, or one that the full depot has no room for, is turned into experience.
        if (std::ranges::find(request.colors, won.color) != request.colors.end() || isDepotFull(session)) {
            // The added 1 gives colour 0 a worth too: colour 0 turns into 100 experience, colour 3
            // into 400.
            answer.add_xinfa_exp += EXP_PER_COLOR * (won.color + 1);
        } else {
            // Stored during the loop and not after it, because the fullness check of the following
            // draws depends on what is already in the depot.
            PetStore::changeDepot(session, won.skillId, 1, 1);
            ++kept[won.itemTid];
        }
    }
    int keptCount = 0;
    // Equal items become one entry with their count, so an item kept three times is listed once
    // with the value 3.
    for (const auto& [tid, count] : kept) {
        answer.xinfa_list.push_back({.key = tid, .value = std::to_string(count)});
        keptCount += count;
    }
    // The draws are reported together: one signal with the total of xinfa kept, leaving out those
    // turned into experience.
    if (keptCount > 0) xinfaWon.emit(session, keptCount);
    Players& players = _server.topic<Players>();
    if (answer.add_xinfa_exp > 0) players.add(session, UPDATE_NIMBUS, answer.add_xinfa_exp);
    if (answer.add_xinfa_chip > 0) players.add(session, PET_SKILL_CHIP, answer.add_xinfa_chip);
    session.send(answer);
    sendPanel(session);
}

void SkillBoxes::onBuy(Session& session, const CS_PET_XINFA_STONE_SHOP_BUY& request) {
    if (Progress::refusesClosed(session, BOX_FUNCTION, CS_PET_XINFA_STONE_SHOP_BUY::ID)) return;
    auto& offers = offersOf(*session.character);
    const auto offer = std::ranges::find(offers, request.id, &StoneShopOffer::id);
    if (offer == offers.end()) return session.refuse(CS_PET_XINFA_STONE_SHOP_BUY::ID, text::SystemError);
    // Free buys are used up before a price is asked, and they pass neither the safety lock nor the
    // purse. The count goes down in the kept record itself, so the answer below already shows it.
    if (offer->free_times > 0) {
        --offer->free_times;
    } else {
        // A paid buy is a shop purchase, which the safety lock guards.
        if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ShopBuy)) return;
        Purse& purse = _server.topic<Purse>();
        if (!purse.pay(session, purse.boundGoldFirst(session, offer->cost_gold), {}, 0))
            return session.refuse(CS_PET_XINFA_STONE_SHOP_BUY::ID, text::NotEnoughGold);
    }
    // Reached only after a free buy was counted or the gold was paid.
    addStones(session, offer->stone_count);
    session.send(SC_PET_XINFA_STONE_SHOP_BUY{.stone_count = panelOf(*session.character).stone_count, .offers = offers});
}

}  // namespace dev
