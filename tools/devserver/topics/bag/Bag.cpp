/*
 * Keeps the items of each character and moves rewards, costs and single items in and out. give()
 * sorts rewards into experience, currencies and items; store() puts items on matching stacks, then
 * into free slots, and what is left goes out by mail. Costs run the other way: count() and
 * holdsAll() check, take() and remove() deduct. topUp() settles for all of them what may share a
 * stack, and currencyAttributeOf() what is money and so takes no slot. The list that items()
 * returns is the stored one, so a change to it needs a packet to reach the client.
 */
#include "devserver/topics/bag/Bag.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "schema/player_combi_data.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

constexpr int BAG_CAPACITY = Bag::CAPACITY;

// The counter is kept with the character, so ids are unique within one character, not between two.
ItemId nextItemId(Character& character) {
    return ++character.number("lastItemId");
}
constexpr int STARTER_GIFT = 19010001;
// The two experiences that raise the companions' skills, paid like money: the xinfa experience that raises the xinfa,
// and the skill experience that raises their talents and gifts.
constexpr int XINFA_EXP_ITEM = 10038;
constexpr int SKILL_EXP_ITEM = 10039;
constexpr auto OVERFLOW_TITLE = "背包已满";
constexpr auto OVERFLOW_TEXT = "背包已满，放不下的物品已随邮件送达，请整理背包后领取附件。";

// No value means an ordinary item. give(), count(), take() and slotsNeededFor() all ask here, so a
// currency added to this list is handled alike in each of them.
std::optional<int> currencyAttributeOf(int tid) {
    using namespace AttributeConsts;
    using namespace BagDefine::VirtualItem;
    switch (tid) {
        case Gold: return UPDATE_GOLD;
        case BindGold: return UPDATE_BIND_GOLD;
        case Fame: return UPDATE_FAME;
        case Honor: return UPDATE_HONOR;
        case GuildDonate: return UPDATE_GUILD_DONATE;
        case Copper: return UPDATE_COPPER;
        case Essence: return UPDATE_ESSENCE;
        case XINFA_EXP_ITEM: return UPDATE_NIMBUS;
        case SKILL_EXP_ITEM: return EQUIP_SKILL_EXP;
        default: return std::nullopt;
    }
}

int firstFreeSlot(const std::vector<ItemRecord>& items) {
    std::set<int> taken;
    for (const ItemRecord& item : items) taken.insert(item.pos);
    // Slots count from 1 and gaps are filled first: with 1, 2 and 4 taken, the next item goes to
    // 3.
    int slot = 1;
    while (taken.contains(slot)) ++slot;
    return slot;
}

/// Adds as much as the stack has room for, and gives that amount.
std::int64_t topUp(ItemRecord& stack, int tid, int isBind, std::int64_t expiry, std::int64_t count) {
    const auto row = ConfigManager::getItemData(tid);
    // Bound and unbound pieces never share a stack, nor do pieces with different expiry times,
    // since a stack has one value of each.
    if (!row || stack.tid != tid || stack.is_bind != isBind || stack.expired_time != expiry) return 0;
    // With a maximum of 99 and 95 in the stack, 10 more add 4. The inner max keeps a stack that is
    // already over its maximum from giving a negative amount.
    const std::int64_t added = std::min(count, std::max<std::int64_t>(0, row->maxnum - stack.count));
    stack.count += added;
    return added;
}

/// Reborn companion equipment rolls some of its pool's attributes; other items every one they list.
Ptr<const PetEquipDropRow> luckyPoolOf(const ItemDataRow& item) {
    if (item.type != BagDefine::ItemType::PetRebornEquip) return nullptr;
    // Equipment without a row of its own has no pool either; rollFor() then rolls the attributes
    // the item lists.
    const auto base = ConfigManager::getPetEquipData(item.id);
    return base ? conf(table::pet_equip_drop_config).find(base->lucky_attr_index) : nullptr;
}

std::vector<RandomAttr> rollFor(const ItemDataRow& item, Random& random) {
    std::vector<RandomAttr> rolled;
    const auto roll = [&](const LuckyAttrRow& row) {
        const int value = random.between(static_cast<int>(row.value.at(0)), static_cast<int>(row.value.at(1)));
        rolled.push_back({row.id, row.type, value});
    };
    if (const auto pool = luckyPoolOf(item)) {
        std::vector<int> ids = pool->list1;
        // Draws without putting back: each id picked is erased, so one entry can't be rolled
        // twice. When the pool asks for more than the list holds, the rolling ends with the list.
        for (int times = 0; times < pool->times && !ids.empty(); ++times) {
            const auto picked = ids.begin() + random.between(0, countOf(ids) - 1);
            roll(*ConfigManager::getPetEquipLuckyAttrData(*picked));
            ids.erase(picked);
        }
        return rolled;
    }
    for (const int id : item.destip) roll(*ConfigManager::getPetEquipLuckyAttrData(id));
    if (item.type != BagDefine::ItemType::PlayerEquip) return rolled;
    // Player equipment gets, besides its listed attributes, one roll for each row of its own
    // colour.
    for (const LuckyAttrRow& row : ConfigManager::getPlayerEquipLuckyAttrData()) {
        if (row.color == item.defaultcolor) roll(row);
    }
    return rolled;
}

}  // namespace

Bag::Bag(Server& server) : Topic(server) {
    server.on(this, &Bag::onTidy);
    server.on(this, &Bag::onDestroy);
    addGmCommands();
}

void Bag::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("背包", "获得道具", "item 26010004 1", [this](Session& session, const auto& arguments) {
        // An unknown item is refused here, because give() would pass over it without a word.
        if (!ConfigManager::getItemData(arguments.get(0, 0))) return _server.topic<Gm>().refuse("没有这种道具");
        give(session, arguments.get(0, 0), arguments.get(1, 1));
    });
    gm.add("背包", "获得限时道具（秒）", "timeditem 2230001 60", [this](Session& session, const auto& arguments) {
        // The deadline is a point in time, so the seconds given are added to the present one.
        const RewardRecord reward{
            .tid = arguments.get(0, 0), .num = 1, .deadline = _server.wholeNow() + arguments.get(1, 0)};
        give(session, std::vector{reward}, BagDefine::SourceType::GM);
    });
    // One of each kind of detail panel and of each dialog.
    for (const char* line : {"item 26010005", "item 26040004", "item 10010004", "item 36010001", "item 11010104",
                             "item 12010001", "item 31010001", "item 35010002 3", "item 19020001 3", "item 2030001 99"})
        gm.addToAll(line);
}

void Bag::onCreate(Character& character) {
    // Uses stock() instead of give(), as only the character is at hand here; onEntry() later sends
    // the bag with the gift in it.
    stock(character, {.tid = STARTER_GIFT, .num = 1, .bind = 1});
}

void Bag::onEntry(Session& session) {
    session.send(SC_BAG_DATA{WORN, BagDefine::PlayerEquipMaxNum, items(*session.character, WORN)});
    session.send(SC_BAG_DATA{BAG, BAG_CAPACITY, items(*session.character)});
}

std::vector<ItemRecord>& Bag::items(Character& character, int kind) {
    // The stored bag has the form of the packet, one for each kind. A reference is returned, so
    // changes through it last.
    return character.kept<SC_BAG_DATA>(kind).items;
}

Ptr<ItemRecord> Bag::find(Character& character, ItemId id, int kind) {
    auto& held = items(character, kind);
    const auto found = std::ranges::find(held, id, &ItemRecord::id);
    // Points into the stored vector, so adding or removing an item can make it invalid. Callers
    // that go on to change the bag copy the record first.
    return found == held.end() ? nullptr : &*found;
}

ItemRecord Bag::makeItem(Character& character, const ItemDataRow& row) {
    // Takes an id but doesn't add the item to the bag. Slot and id are meant for the next item
    // added, so push it before making another, or both get the same slot. The caller sets the
    // count, binding and expiry.
    return {.id = nextItemId(character),
            .tid = row.id,
            .pos = firstFreeSlot(items(character)),
            .color = row.defaultcolor,
            .level = row.minlv,
            .attr_list = rollFor(row, _server.random()),
            .create_name = row.type == BagDefine::ItemType::PetRebornEquip ? baseData(character).name : ""};
}

Bag::Stored Bag::store(Character& character, const RewardRecord& reward) {
    auto& held = items(character);
    const ItemDataRow& row = *ConfigManager::getItemData(reward.tid);
    Stored stored{.left = reward.num};
    // Open stacks first, then new slots. With a maximum of 99, a stack of 95 and a reward of 200,
    // 4 go on the stack and 99 and 97 into two new slots. With only one slot free, 97 come back in
    // left.
    for (ItemRecord& stack : held) {
        const std::int64_t added = topUp(stack, reward.tid, reward.bind, reward.deadline, stored.left);
        if (added > 0) stored.changed.push_back(stack);
        stored.left -= added;
    }
    while (stored.left > 0 && countOf(held) < BAG_CAPACITY) {
        ItemRecord item = makeItem(character, row);
        item.is_bind = reward.bind;
        item.expired_time = reward.deadline;
        // A maximum below 1 counts as 1. Otherwise left would never shrink and the bag would fill
        // with empty items.
        item.count = std::min(stored.left, std::max<std::int64_t>(1, row.maxnum));
        stored.left -= item.count;
        held.push_back(item);
        stored.changed.push_back(item);
    }
    return stored;
}

bool Bag::hasRoomFor(Character& character, const RewardRecord& reward) {
    // An unknown item never has room, while a currency or experience needs no slot and passes.
    if (!ConfigManager::getItemData(reward.tid)) return false;
    return slotsNeededFor(character, {reward}) <= BAG_CAPACITY - countOf(items(character));
}

int Bag::slotsNeededFor(Character& character, const std::vector<RewardRecord>& rewards) {
    // A trial run on a copy. New stacks are added to it too, so later rewards can use their room:
    // two rewards of 60 with a maximum of 99 need 2 slots, the second filling up the first stack
    // with 39 and opening another for 21.
    std::vector<ItemRecord> held = items(character);
    int slots = 0;
    for (const RewardRecord& reward : rewards) {
        const auto row = ConfigManager::getItemData(reward.tid);
        // What give() turns into experience or money takes no slot, nor does a reward it would
        // pass over.
        if (!row || reward.num <= 0 || reward.tid == PropsDefine::IDItemExp || isCurrency(reward.tid)) continue;
        std::int64_t left = reward.num;
        for (ItemRecord& stack : held) left -= topUp(stack, reward.tid, reward.bind, reward.deadline, left);
        const std::int64_t perSlot = std::max<std::int64_t>(1, row->maxnum);
        for (; left > 0; left -= perSlot, ++slots) {
            held.push_back({.tid = reward.tid,
                            .count = std::min(left, perSlot),
                            .is_bind = reward.bind,
                            .expired_time = reward.deadline});
        }
    }
    return slots;
}

void Bag::mailOverflow(Character& character, const std::vector<RewardRecord>& overflow) {
    _server.topic<Mail>().join(character, OVERFLOW_TITLE, OVERFLOW_TEXT, Mail::attachmentsOf(overflow));
}

void Bag::stock(Character& character, const RewardRecord& reward) {
    // For a character without a session: no packet is sent and nothing is mailed.
    store(character, reward);
}

void Bag::give(Session& session, int tid, std::int64_t count, int source) {
    give(session, std::vector{RewardRecord{.tid = tid, .num = count}}, source);
}

void Bag::give(Session& session, const std::vector<RewardRecord>& rewards, int source,
               const std::vector<std::int64_t>& params) {
    Players& players = _server.topic<Players>();
    // Changes of all the rewards are gathered into one packet.
    SC_BAG_UPDATE update{BAG};
    std::vector<RewardRecord> overflow;
    for (const RewardRecord& reward : rewards) {
        if (reward.num <= 0 || !ConfigManager::getItemData(reward.tid)) continue;
        if (reward.tid == PropsDefine::IDItemExp) {
            players.addExp(session, reward.num);
        } else if (const auto attribute = currencyAttributeOf(reward.tid)) {
            players.add(session, *attribute, reward.num);
        } else {
            Stored stored = store(*session.character, reward);
            // These are copies of the stored items, so source and params travel in the packet but
            // aren't kept in the bag.
            for (ItemRecord& item : stored.changed) {
                item.source = source;
                item.params = params;
                update.updates.push_back(item);
            }
            if (stored.left > 0) {
                // Only the part that found no slot is mailed: the whole reward is copied for its
                // binding and deadline, then its number is cut down.
                overflow.push_back(reward);
                overflow.back().num = stored.left;
            }
        }
    }
    if (!update.updates.empty()) session.send(update);
    if (!overflow.empty()) mailOverflow(*session.character, overflow);
    // Listeners hear the full number of each reward, the mailed part included, and only once the
    // items are in place.
    for (const RewardRecord& reward : rewards) gained.emit(session, reward.tid, reward.num);
}

void Bag::giveMade(Session& session, const RewardRecord& reward, const std::vector<RandomAttr>& attributes,
                   int source) {
    const auto row = ConfigManager::getItemData(reward.tid);
    // Without attributes there is nothing special to make, and a currency can't carry any, so the
    // plain way is taken.
    if (attributes.empty() || !row || isCurrency(reward.tid)) return give(session, std::vector{reward}, source);
    Character& character = *session.character;
    SC_BAG_UPDATE update{BAG};
    std::int64_t left = reward.num;
    // Existing stacks aren't filled up here: topUp() doesn't compare attributes, so these items
    // would take on those of the stack they joined.
    while (left > 0 && countOf(items(character)) < BAG_CAPACITY) {
        ItemRecord item = makeItem(character, *row);
        item.is_bind = reward.bind;
        item.expired_time = reward.deadline;
        item.attr_list = attributes;
        item.source = source;
        item.count = std::min(left, std::max<std::int64_t>(1, row->maxnum));
        left -= item.count;
        items(character).push_back(item);
        update.updates.push_back(item);
    }
    if (!update.updates.empty()) session.send(update);
    if (left > 0) {
        // The attributes go along in the mail, so that what didn't fit arrives with the same ones.
        _server.topic<Mail>().join(character, OVERFLOW_TITLE, OVERFLOW_TEXT,
                                   {{.tid = reward.tid,
                                     .num = left,
                                     .bind = reward.bind,
                                     .deadline = reward.deadline,
                                     .attr_list = attributes}});
    }
    gained.emit(session, reward.tid, reward.num);
}

std::vector<RandomAttr> Bag::rollAttributes(int tid) {
    const auto row = ConfigManager::getItemData(tid);
    // Rolls without making an item, so the result can be handed to giveMade() later. An unknown
    // item gives an empty list.
    return row ? rollFor(*row, _server.random()) : std::vector<RandomAttr>{};
}

std::vector<RewardRecord> Bag::giveAward(Session& session, int awardId, int source) {
    std::vector<RewardRecord> items = awardItems(awardId);
    give(session, items, source);
    return items;
}

bool Bag::isCurrency(int tid) {
    return currencyAttributeOf(tid).has_value();
}

std::int64_t Bag::count(Session& session, int tid) const {
    if (const auto attribute = currencyAttributeOf(tid)) return _server.topic<Players>().get(session, *attribute);
    std::int64_t sum = 0;
    // Expired items don't count, in line with take(), which passes over them too.
    for (const ItemRecord& item : items(*session.character))
        sum += item.tid == tid && !isExpired(item) ? item.count : 0;
    return sum;
}

bool Bag::isExpired(const ItemRecord& item) const {
    // An expiry of 0 means that the item lasts for good. One that ends at second 1000 is already
    // expired at 1000.
    return item.expired_time > 0 && item.expired_time <= _server.wholeNow();
}

bool Bag::isExchangedOnceExpired(int tid) {
    return std::ranges::find(MountFlyUpDefine::flyUpTypeItemList, tid) != MountFlyUpDefine::flyUpTypeItemList.end();
}

Ptr<ItemRecord> Bag::findLasting(Character& character, int tid) const {
    for (ItemRecord& item : items(character)) {
        if (item.tid == tid && !isExpired(item)) return &item;
    }
    return nullptr;
}

bool Bag::holdsAll(Session& session, const std::vector<RewardRecord>& materials, std::int64_t times) const {
    std::map<int, std::int64_t> needs;
    // Needs are summed by item first. Listed twice with 3 and 4, an item needs 7; checked one by
    // one, a stock of 5 would wrongly pass both.
    for (const RewardRecord& material : materials) needs[material.tid] += material.num * times;
    return std::ranges::all_of(needs, [&](const auto& need) { return count(session, need.first) >= need.second; });
}

bool Bag::takeAll(Session& session, const std::vector<RewardRecord>& materials, std::int64_t times) {
    // Everything is checked before anything is taken, so a player short of one material loses none
    // of the others.
    if (!holdsAll(session, materials, times)) return false;
    for (const RewardRecord& material : materials) take(session, material.tid, material.num * times);
    return true;
}

bool Bag::take(Session& session, int tid, std::int64_t wanted) {
    if (const auto attribute = currencyAttributeOf(tid))
        return _server.topic<Purse>().spend(session, *attribute, wanted);
    // Guarantees that the loop below finds a stack each time round, which is why it uses the
    // result of findLasting() without a test.
    if (wanted < 0 || count(session, tid) < wanted) return false;
    while (wanted > 0) {
        // A copy, since remove() may erase the original and its count is still needed. Taking 5
        // from stacks of 3 and 4 removes the first, then lowers the second to 2; wanted goes from
        // 5 to 2 to -2, which ends the loop.
        const ItemRecord stack = *findLasting(*session.character, tid);
        remove(session, stack.id, wanted);
        wanted -= stack.count;
    }
    return true;
}

void Bag::handBack(Session& session, int tid, std::int64_t count) {
    // When the item comes from the one in use, what is given back has the same binding and
    // deadline, so using it can't turn a bound or timed item into a free one. Otherwise it is
    // unbound and lasting.
    const bool isLikeTheUsed = inUse && inUse->tid == tid;
    give(session,
         {{.tid = tid,
           .num = count,
           .bind = isLikeTheUsed ? inUse->is_bind : 0,
           .deadline = isLikeTheUsed ? inUse->expired_time : 0}},
         BagDefine::SourceType::GM);
}

std::optional<ItemRecord> Bag::remove(Session& session, ItemId id, std::optional<std::int64_t> count, int kind) {
    const auto item = find(*session.character, id, kind);
    if (!item) return std::nullopt;
    // Copied because the pointer doesn't outlive the erase. The returned record tells the count
    // before the removal, also when only a part was taken.
    const ItemRecord before = *item;
    // No count, or one that reaches the stack's, removes the whole item. Taking 3 of 3 erases it
    // instead of leaving an empty stack.
    if (count && *count < item->count) {
        item->count -= *count;
        session.send(SC_BAG_UPDATE{kind, {*item}});
    } else {
        std::erase(items(*session.character, kind), before);
        session.send(SC_BAG_UPDATE{kind, {}, {{id, before.tid, before.count}}});
    }
    return before;
}

void Bag::put(Session& session, ItemRecord item) {
    auto& held = items(*session.character);
    // A piece taken from a stack that is still held keeps that stack's id; it comes back as an item of its own.
    if (find(*session.character, item.id)) item.id = nextItemId(*session.character);
    // The old slot may have been taken since, so the item gets a new one. The capacity isn't
    // checked here, so the caller has to see to the room.
    item.pos = firstFreeSlot(held);
    held.push_back(item);
    session.send(SC_BAG_UPDATE{BAG, {item}});
}

// Expired items go, but for the jump items, which are still exchanged once they have expired.
void Bag::onTidy(Session& session, const CS_BAG_TIDY&) {
    std::vector<ItemRecord> tidied;
    for (ItemRecord item : items(*session.character)) {
        if (isExpired(item) && !isExchangedOnceExpired(item.tid)) continue;
        // Each item first fills the stacks already tidied; two of 60 with a maximum of 99 become
        // 99 and 21. An item used up by this has count 0 and is dropped below.
        for (ItemRecord& stack : tidied)
            item.count -= topUp(stack, item.tid, item.is_bind, item.expired_time, item.count);
        // The number of items kept so far gives slots from 1 without gaps. As any slot may change,
        // the whole bag is sent, not an update.
        item.pos = countOf(tidied) + 1;
        if (item.count > 0) tidied.push_back(item);
    }
    items(*session.character) = tidied;
    session.send(SC_BAG_DATA{BAG, BAG_CAPACITY, tidied});
}

void Bag::onDestroy(Session& session, const CS_BAG_DESTORY& request) {
    // The lock is asked before anything else, so a locked player learns of the lock whatever item
    // he names.
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::DropProp)) return;
    const auto held = find(*session.character, request.id);
    if (!held) return;
    const auto row = ConfigManager::getItemData(held->tid);
    if (!row || row->destroyable == 0) return session.refuse(CS_BAG_DESTORY::ID, text::ItemNotDestroyable);
    // Without a count the whole stack is destroyed.
    remove(session, request.id);
}

}  // namespace dev
