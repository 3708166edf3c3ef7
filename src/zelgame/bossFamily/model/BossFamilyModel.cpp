/*
 * Keeps what the server has told about the bosses, their health and award owners, and about the
 * player's stamina, follows and kill awards. From this and the floor tables in _floors it works
 * out which boss, map or purchase to offer. Live records are matched to the tables by the boss's
 * tid, and a boss can stand in the tables while no record of it has come. Many setters fire a
 * global event after the change, so listeners already read the new state.
 */
#include "zelgame/bossFamily/model/BossFamilyModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/boss_family_buy_config.h"
#include "schema/boss_family_config.h"
#include "schema/scene.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"

namespace {

template <class Range, class Value, class Projection = std::identity>
bool contains(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

constexpr int FOLLOW_NUM_MAX = BossFamilyConst::FOLLOW_NUM_MAX;
/// Below this VIP level the hint names what the second purchase needs.
constexpr int HINT_VIP_BELOW = 7;
// Serves both as the row to look up and as the number of purchases named in the hint.
constexpr int HINT_ROW = 2;

}  // namespace

Ptr<const FloorBoss> BossFamilyModel::getSuperBoss(int tid) const {
    for (const int mapId : _floors.mapIds()) {
        const auto& supers = _floors.superBosses(mapId);
        const auto found = std::ranges::find(supers, tid, [](const FloorBoss& boss) { return boss.row->tid; });
        if (found != supers.end()) return &*found;
    }
    return nullptr;
}

// Looks through the common bosses alone; getSuperBoss is the search among the others.
std::optional<int> BossFamilyModel::getMapIdByBossTid(int tid) const {
    for (const int mapId : _floors.mapIds()) {
        const auto& common = _floors.commonBosses(mapId);
        if (contains(common, tid, [](const FloorBoss& boss) { return boss.row->tid; })) return mapId;
    }
    return std::nullopt;
}

// An unknown tid gives 0.
int BossFamilyModel::getCfgByTid(int tid) const {
    const auto boss = _floors.byTid(tid);
    return boss ? boss->index : 0;
}

int BossFamilyModel::getBossNumPerFloor(int mapId) const {
    return static_cast<int>(_floors.commonBosses(mapId).size() + _floors.superBosses(mapId).size());
}

// Here n counts from 1. Bosses without a server record are left out; the living and the super
// bosses come first, the rest after them, each group in table order. With A alive, B dead and C a
// dead super boss, the order is A, C, B, so n = 2 gives C and n = 4 gives null.
Ptr<const FloorBoss> BossFamilyModel::getCfgByOrder(int mapId, int n) const {
    std::vector<FloorBoss> first;
    std::vector<FloorBoss> second;
    for (const FloorBoss& boss : _floors.rowsOf(mapId)) {
        const auto record = getBoss(boss.row->tid);
        if (!record) continue;
        const bool leads = record->is_live == BossFamilyConst::Alive || boss.row->super_boss == 1;
        (leads ? first : second).push_back(boss);
    }
    const auto position = static_cast<std::size_t>(n - 1);
    if (n < 1) return nullptr;
    // Both groups hold copies that end with this call, so the pointer returned is fetched from
    // _floors.
    if (position < first.size()) return _floors.byIndex(first.at(position).index);
    if (position - first.size() < second.size()) return _floors.byIndex(second.at(position - first.size()).index);
    return nullptr;
}

// Must leave out the same bosses as getCfgByOrder, since it tells how far n may run there.
int BossFamilyModel::countInOrder(int mapId) const {
    const auto rows = _floors.rowsOf(mapId);
    return static_cast<int>(std::ranges::count_if(
        rows, [this](const FloorBoss& boss) { return static_cast<bool>(getBoss(boss.row->tid)); }));
}

// Replaces all records. The event keeps its default of 0, so a full list announces no revival.
void BossFamilyModel::setBossList(const std::vector<BossFamilyBossRecord>& list) {
    _bossList.clear();
    _hasBossList = true;
    for (const BossFamilyBossRecord& record : list) _bossList[record.tid] = record;
    fireGlobalEvent(Event::UpdateBossFamilyBoss{});
}

Ptr<const BossFamilyBossRecord> BossFamilyModel::getBoss(int tid) const {
    const auto found = _bossList.find(tid);
    return found == _bossList.end() ? nullptr : &found->second;
}

bool BossFamilyModel::isBossAlive(int tid) const {
    const auto boss = getBoss(tid);
    return boss && boss->is_live == BossFamilyConst::Alive;
}

// Before the first full list only the health is kept, so _bossList doesn't fill with single
// bosses. A revival is a change from Dead to Alive seen here; a boss not known before reports 0
// even when alive.
void BossFamilyModel::updateBoss(const BossFamilyBossRecord& record) {
    int revived = 0;
    if (_hasBossList) {
        const auto before = getBoss(record.tid);
        if (before && before->is_live == BossFamilyConst::Dead && record.is_live == BossFamilyConst::Alive)
            revived = record.tid;
        // Must follow the comparison, because before points at this very entry.
        _bossList[record.tid] = record;
    }
    _bossHpList[record.tid] = record.hp;
    fireGlobalEvent(Event::UpdateBossFamilyBoss{.reliveBossID = revived});
}

bool BossFamilyModel::isBossDead() const {
    return std::ranges::any_of(_bossList,
                               [](const auto& boss) { return boss.second.is_live == BossFamilyConst::Dead; });
}

// Bosses missing from the list keep their last health. No event is fired, so a view has to ask for
// the value itself.
void BossFamilyModel::setBossHpList(const std::vector<BossHpEntry>& list) {
    for (const BossHpEntry& entry : list) _bossHpList[entry.tid] = entry.hp;
}

// No value means that no health was ever reported, which is not the same as a reported 0.
std::optional<std::int64_t> BossFamilyModel::getBossHp(int tid) const {
    const auto found = _bossHpList.find(tid);
    return found == _bossHpList.end() ? std::nullopt : std::optional(found->second);
}

void BossFamilyModel::setOwnerList(const std::vector<BossAwardOwnerRecord>& list) {
    for (const BossAwardOwnerRecord& record : list) _ownerList[record.tid] = record;
    fireGlobalEvent(Event::UpdateBossFamilyBossOwnerList{});
}

Ptr<const BossAwardOwnerRecord> BossFamilyModel::getOwner(int tid) const {
    const auto found = _ownerList.find(tid);
    return found == _ownerList.end() ? nullptr : &found->second;
}

// Empties the kill lists inside the boss records; the collected awards stay. A later
// sortAllKillBoss then finds 0 for every kill and leaves their order alone.
void BossFamilyModel::clearKillRecord() {
    for (auto& [tid, boss] : _bossList) boss.kill_record_list.clear();
}

void BossFamilyModel::setTimes(int times) {
    _times = times;
    fireGlobalEvent(Event::UpdateBossFamilyTimes{});
    // The number of times also decides isDupCanChallenge, so the button's dot is told as well.
    fireGlobalEvent(Event::DestinyBossFamilyIconRed{});
}

void BossFamilyModel::setBuyTimes(int times) {
    _buyTimes = times;
    fireGlobalEvent(Event::UpdateBossFamilyTimes{});
}

void BossFamilyModel::setFollowBossList(std::vector<int> tids) {
    _followBossList = std::move(tids);
    fireGlobalEvent(Event::UpdateBossFamilyFollow{});
}

bool BossFamilyModel::isFollowed(int tid) const {
    return contains(_followBossList, tid);
}

void BossFamilyModel::follow(int tid) {
    // A boss followed again moves to the end, as the server keeps it, and stays listed once.
    std::erase(_followBossList, tid);
    // A full list gives up its last entry. With a limit of 3 and 1, 2, 3 followed, adding 4 leaves
    // 1, 2, 4, while following 1 again gives 2, 3, 1, as the erase has already made room.
    if (std::ssize(_followBossList) >= FOLLOW_NUM_MAX) {
        _followBossList.back() = tid;
    } else {
        _followBossList.push_back(tid);
    }
    fireGlobalEvent(Event::UpdateBossFamilyFollow{});
}

void BossFamilyModel::cancelFollow(int tid) {
    if (const auto found = std::ranges::find(_followBossList, tid); found != _followBossList.end())
        _followBossList.erase(found);
    fireGlobalEvent(Event::UpdateBossFamilyFollow{});
}

// A row's number stands for a count of purchases. With rows 1 to 3 at VIP 0, 1 and 2, a player of
// VIP 1 who has bought once gets the price of row 2, 2 - 1 = 1 purchase left, and the hint that
// VIP 2 allows 3.
StaminaOffer BossFamilyModel::staminaOffer(int vipLevel) const {
    const auto& rows = ConfigManager::getBossFamilyBuyConfig();
    StaminaOffer offer;
    if (const auto next = rows.find(_buyTimes + 1)) offer.price = next->gold;
    int allowed = 0;
    std::optional<std::pair<int, int>> nextVip;
    for (const BossFamilyBuyRow& row : rows) {
        const int number = rows.positionOf(row);
        // When several rows share a level the last one wins, which is the highest number.
        if (row.vip_lv == vipLevel) allowed = number;
        if (row.vip_lv == vipLevel + 1) nextVip = std::pair(row.vip_lv, number);
    }
    // Above the last row's level no row matches in a table of rising levels, and the player would
    // otherwise be allowed none.
    if (!rows.empty() && vipLevel > rows.rows().back().vip_lv) allowed = rows.size();
    offer.left = std::max(allowed - _buyTimes, 0);
    if (nextVip) {
        offer.hint = nextVip;
    } else if (const auto second = rows.find(HINT_ROW); second && vipLevel < HINT_VIP_BELOW) {
        offer.hint = std::pair(second->vip_lv, HINT_ROW);
    }
    return offer;
}

// A kill already listed is added to, not listed twice: 2 of an item held and 3 more make 5. New
// kills and new items go to the front.
void BossFamilyModel::setAllKillBossAward(const std::string& killId, int bossTid,
                                          const std::vector<BossDropItem>& items, bool isNew) {
    if (!contains(_allKillBoss, killId, &BossKillRef::id)) _allKillBoss.insert(_allKillBoss.begin(), {killId, bossTid});
    auto& award = _allKillBossAward[killId];
    for (const BossDropItem& item : items) {
        const auto same = std::ranges::find(award, item.tid, &BossDropItem::tid);
        if (same != award.end()) {
            same->count += item.count;
        } else {
            award.insert(award.begin(), item);
        }
    }
    // Counts the entries of the packet, not their quantities, and includes items merged into
    // existing ones.
    _redNum += static_cast<int>(items.size());
    // With isNew false this also sets _redNum back to 0, including what earlier new drops had
    // added.
    setBtnViewDropRedPoint(isNew && _redNum > 0);
    fireGlobalEvent(Event::UpdateAllKillBossAward{});
}

void BossFamilyModel::clearAllKillBossAwardRecord() {
    _allKillBoss.clear();
    _allKillBossAward.clear();
    setBtnViewDropRedPoint(false);
}

// Latest kill first. A kill whose boss or entry isn't on record counts as time 0 and sinks to the
// end; equal times keep their order.
void BossFamilyModel::sortAllKillBoss() {
    const auto killTime = [this](const BossKillRef& kill) -> std::int64_t {
        const auto boss = getBoss(kill.tid);
        if (!boss) return 0;
        const auto entry = std::ranges::find(boss->kill_record_list, kill.id, &BossKillEntry::mon_id);
        return entry == boss->kill_record_list.end() ? 0 : entry->kill_time;
    };
    std::ranges::stable_sort(_allKillBoss, std::greater<>(), killTime);
}

const std::vector<BossDropItem>& BossFamilyModel::getKillAward(const std::string& killId) const {
    // Lets an unknown kill return a reference too, without adding an entry to the map.
    static const std::vector<BossDropItem> NONE;
    const auto found = _allKillBossAward.find(killId);
    return found == _allKillBossAward.end() ? NONE : found->second;
}

// Switching the point off also forgets the drops counted so far, so the next new ones start from
// 0.
void BossFamilyModel::setBtnViewDropRedPoint(bool on) {
    _isBtnDropRedPoint = on;
    if (!on) _redNum = 0;
    fireGlobalEvent(Event::UpdateViewDropRedPoint{});
}

void BossFamilyModel::addInBossRangeData(int tid) {
    if (!contains(_bossRangeData, tid)) _bossRangeData.push_back(tid);
}

void BossFamilyModel::removeInBossRangeData(int tid) {
    std::erase(_bossRangeData, tid);
}

bool BossFamilyModel::isInBossRangeByBossId(int tid) const {
    return contains(_bossRangeData, tid);
}

bool BossFamilyModel::isDupCanChallenge() const {
    return _times > 0 && BossFamilyController::get().isInActivityTime() && !_hasTouchTab;
}

// The sign tells the list and the number the place from 1: -3 is the third super boss, 2 the
// second common one. A followed super boss goes before a followed common one, then the first super
// boss, and only then the nearest living common boss.
int BossFamilyModel::getSelectBossIndex(int mapId, int playerLevel) const {
    const auto& supers = _floors.superBosses(mapId);
    const auto& common = _floors.commonBosses(mapId);
    const auto followed = [this](const FloorBoss& boss) { return isFollowed(boss.row->tid); };
    if (const auto super = std::ranges::find_if(supers, followed); super != supers.end())
        return -static_cast<int>(super - supers.begin()) - 1;
    if (const auto boss = std::ranges::find_if(common, followed); boss != common.end())
        return static_cast<int>(boss - common.begin()) + 1;
    if (!supers.empty()) return -1;
    return nearestAliveBoss(common, playerLevel);
}

// Searches outwards from the player's place and returns a place from 1. With levels 10, 20, 30, 40
// and a player of 25, mark is 2; the first step weighs 20 against 30, both 5 away, and the tie
// goes to the lower, giving 2 if that boss lives.
int BossFamilyModel::nearestAliveBoss(const std::vector<FloorBoss>& common, int playerLevel) const {
    // The list is by rising level; the player stands after every boss of the same level.
    const auto mark = static_cast<int>(
        std::ranges::count_if(common, [playerLevel](const FloorBoss& boss) { return boss.level <= playerLevel; }));
    const int count = static_cast<int>(common.size());
    const auto alive = [&](int place) { return isBossAlive(common.at(static_cast<std::size_t>(place)).row->tid); };
    // Bosses of one level are equally near, so the first living one in the list is taken, not
    // necessarily the one the step reached.
    const auto firstAliveOfLevel = [&](int place) -> std::optional<int> {
        const int level = common.at(static_cast<std::size_t>(place)).level;
        for (int other = 0; other < count; ++other) {
            if (common.at(static_cast<std::size_t>(other)).level == level && alive(other)) return other;
        }
        return std::nullopt;
    };
    // The condition holds while either side has a boss left, so the last branch below can rely on
    // lower being a valid place.
    for (int step = 1; mark - step >= 0 || mark + step - 1 < count; ++step) {
        const int lower = mark - step;
        const int upper = mark + step - 1;
        const bool hasLower = lower >= 0;
        const bool hasUpper = upper < count;
        std::optional<int> taken;
        if (hasLower && hasUpper) {
            const int below = playerLevel - common.at(static_cast<std::size_t>(lower)).level;
            const int above = common.at(static_cast<std::size_t>(upper)).level - playerLevel;
            if (below <= above) {
                taken = firstAliveOfLevel(lower);
                if (!taken && alive(upper)) taken = upper;
            } else if (alive(upper)) {
                taken = upper;
            } else if (alive(lower)) {
                taken = lower;
            }
        } else if (hasUpper) {
            if (alive(upper)) taken = upper;
        } else {
            taken = firstAliveOfLevel(lower);
        }
        if (taken) return *taken + 1;
    }
    // Reached when none is alive, and also for an empty list, so the answer doesn't prove that a
    // boss stands there.
    return 1;
}

// The last map whose level the player reaches wins: with minimum levels 50, 80 and 120, a player
// of 100 gets the second. Below them all the first map is given, and 0 when there are no maps.
int BossFamilyModel::defaultMapId(int playerLevel) const {
    const auto& maps = _floors.mapIds();
    if (maps.empty()) return 0;
    int chosen = maps.front();
    for (const int mapId : maps) {
        const auto scene = ConfigManager::getScene().find(mapId);
        if (scene && scene->min_level <= playerLevel) chosen = mapId;
    }
    return chosen;
}

void BossFamilyModel::clearData() {
    _ownerList.clear();
    _bossRangeData.clear();
    // Goes through the method rather than clearing the lists directly, so the red point and its
    // count are reset as well.
    clearAllKillBossAwardRecord();
}
