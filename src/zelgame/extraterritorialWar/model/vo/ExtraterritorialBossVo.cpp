/*
 * Keeps what the server reports about the field bosses and answers queries by joining it with the
 * region_boss table. Reports arrive through the update methods, which store first and then fire
 * global events, so a listener can read the new values back at once. State is keyed by dungeon id,
 * while table rows, tickets and prices are addressed by a position counted from 1; positionOf
 * leads from the id to the position. Ticket holdings, player level and server time are not stored
 * here but read afresh at each query.
 */
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialBossVo.h"

#include <algorithm>
#include <array>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "params/extraterritorialWar.h"
#include "platform/base/Numbers.h"
#include "protocol/DupProtocol.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr std::array BOSS_DIFFICULTY_DESC{text::DifficultyEasy, text::DifficultyNormal, text::DifficultyHard,
                                          text::DifficultyNightmare};

const std::vector<RegionBossRow>& bossRows() {
    return conf(table::region_boss).rows();
}

// Reads without inserting, unlike operator[], so the const getters can use it and a dungeon never
// reported gets the fallback.
template <class Value>
Value valueOr(const std::map<int, Value>& values, int key, Value fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

Ptr<const RegionBossRow> ExtraterritorialBossVo::getBossData(int position) const {
    return findNth(bossRows(), position);
}

int ExtraterritorialBossVo::getBossDifficulty(int dupId) const {
    const auto row = conf(table::region_boss).find(dupId);
    return row ? row->difficulty : 1;
}

std::string ExtraterritorialBossVo::getBossDifficultyDesc(int dupId) const {
    const auto text = findNth(BOSS_DIFFICULTY_DESC, getBossDifficulty(dupId));
    return text ? lang(*text) : std::string();
}

// The offset from the first row is 0-based, hence the + 1: a match in the third row gives 3.
std::optional<int> ExtraterritorialBossVo::positionOf(int dupId) const {
    const auto& rows = bossRows();
    const auto found = std::ranges::find(rows, dupId, &RegionBossRow::dup_id);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin()) + 1;
}

// Records are merged by dungeon id: a boss absent from this report keeps its former record. The
// single event follows once everything is stored.
void ExtraterritorialBossVo::updateBossMainViewData(std::int64_t nextTime,
                                                    const std::vector<BossParticipantsRecord>& records) {
    _nextBossRefreshTime = nextTime;
    for (const BossParticipantsRecord& record : records) _participantsDataList.insert_or_assign(record.id, record);
    fireGlobalEvent(Event::UpdateExtraterritorialBossMainView{});
}

void ExtraterritorialBossVo::updateBossData(const std::vector<BossParticipantsRecord>& records) {
    for (const BossParticipantsRecord& record : records) {
        _participantsDataList.insert_or_assign(record.id, record);
        // Fired inside the loop, so a listener sees this record stored but later ones of the same
        // report still old. A record whose dungeon has no row announces an empty position.
        fireGlobalEvent(Event::UpdateExtraterritorialBossData{positionOf(record.id)});
    }
}

bool ExtraterritorialBossVo::getBossStatus(int dupId) const {
    const auto record = getParticipantsData(dupId);
    return record && record->is_open == 1;
}

// Points into the map itself. A later report for the same dungeon assigns in place, so a pointer
// kept by a caller shows the new values.
Ptr<const BossParticipantsRecord> ExtraterritorialBossVo::getParticipantsData(int dupId) const {
    const auto found = _participantsDataList.find(dupId);
    return found == _participantsDataList.end() ? nullptr : Ptr(&found->second);
}

bool ExtraterritorialBossVo::getIsBossOpening() const {
    return std::ranges::any_of(_participantsDataList, [](const auto& entry) { return entry.second.is_open == 1; });
}

// With 20 places, 20 entered is full and 19 is not. A dungeon without a record counts as not full.
bool ExtraterritorialBossVo::getIsBossParticipantsFull(int dupId) const {
    const auto record = getParticipantsData(dupId);
    return record && record->max_num <= record->enter_num;
}

int ExtraterritorialBossVo::getParticipantsMaxCount() {
    return ConfigManager::getSystemParam(param::FieldBossPlaces);
}

int ExtraterritorialBossVo::getParticipantsExtraLimitCount() {
    return ConfigManager::getSystemParam(param::FieldBossNormalPlaces);
}

// With 30 places in all and 20 of them for tickets, 10 extra ones remain.
int ExtraterritorialBossVo::getParticipantsExtraMaxCount() {
    return getParticipantsMaxCount() - getParticipantsExtraLimitCount();
}

void ExtraterritorialBossVo::updateTicketBoughtData(const std::optional<std::vector<TicketBoughtRecord>>& bought,
                                                    const std::optional<std::vector<BossLimitTimeRecord>>& limits,
                                                    const std::optional<std::vector<BossEnteredRecord>>& entered) {
    // The bought counts are replaced as a whole: an empty list resets every dungeon to 0, a
    // missing one leaves the counts alone. Limits and entries below are merged by dungeon instead.
    if (bought) {
        _ticketBoughtCountList.clear();
        for (const TicketBoughtRecord& record : *bought) _ticketBoughtCountList[record.dup_id] = record.times;
    }
    for (const BossLimitTimeRecord& record : limits.value_or(std::vector<BossLimitTimeRecord>{})) {
        const auto stored = _bossLimitTimeList.find(record.dup_id);
        // An unchanged deadline is skipped, so repeated packets cause no event. A dungeon's first
        // deadline is announced whatever its value.
        if (stored != _bossLimitTimeList.end() && stored->second == record.timestamp) continue;
        _bossLimitTimeList[record.dup_id] = record.timestamp;
        fireGlobalEvent(Event::UpdateExtraterritorialBossLimitTime{positionOf(record.dup_id)});
    }
    for (const BossEnteredRecord& record : entered.value_or(std::vector<BossEnteredRecord>{}))
        _bossEnterStateList[record.dup_id] = record.is_entered;
}

int ExtraterritorialBossVo::getBossTicketBoughtCount(int dupId) const {
    return valueOr(_ticketBoughtCountList, dupId, 0);
}

int ExtraterritorialBossVo::getBossTicketBoughtMaxCount(int dupId) const {
    const auto row = conf(table::region_boss).find(dupId);
    return row ? countOf(row->price) : 0;
}

// Also true for a dungeon without a row or without prices, as 0 <= 0: nothing can be bought there.
bool ExtraterritorialBossVo::getIsBossTicketCountBoughtFull(int dupId) const {
    return getBossTicketBoughtMaxCount(dupId) <= getBossTicketBoughtCount(dupId);
}

std::int64_t ExtraterritorialBossVo::getBossLimitTime(int dupId) const {
    // The type is named because the literal 0 is an int and would clash with the map's 64-bit
    // values in deduction.
    return valueOr<std::int64_t>(_bossLimitTimeList, dupId, 0);
}

// The deadline must still lie ahead; at the very second it is reached this turns false.
bool ExtraterritorialBossVo::getIsAtTheBossLimitTime(int dupId) const {
    return getBossLimitTime(dupId) - GameData::get().getServerTime() > 0;
}

bool ExtraterritorialBossVo::getIsBossEntered(int dupId) const {
    return valueOr(_bossEnterStateList, dupId, 0) == 1;
}

// One entry a row in table order, so an item shared by two rows appears twice.
std::vector<int> ExtraterritorialBossVo::getBossTicketTidList() const {
    std::vector<int> tickets;
    for (const RegionBossRow& row : bossRows()) tickets.push_back(row.boss_key);
    return tickets;
}

std::int64_t ExtraterritorialBossVo::getBossTicketInBag(int itemId) {
    return BagController::getModel().getCntByItemTId(itemId);
}

bool ExtraterritorialBossVo::getIsBossTicketEnough(int position) const {
    const auto row = getBossData(position);
    return row && row->key_num <= getBossTicketInBag(row->boss_key);
}

std::int64_t ExtraterritorialBossVo::getEnterDupGoldCost(int position) const {
    const auto row = getBossData(position);
    if (!row) return 0;
    std::int64_t gold = row->extra_price;
    // With no price at all there is no ticket to buy, and the gold is the extra price alone.
    if (!getIsBossTicketEnough(position) && !row->price.empty()) {
        // Prices count from 1 and the last one repeats once all are used up. With prices 50, 80
        // and 120, one ticket bought leads to the second price; an extra price of 100 then makes
        // 180. After five bought, the third price still applies.
        const int next = std::min(getBossTicketBoughtCount(row->dup_id) + 1, countOf(row->price));
        gold += nth(row->price, next).cost;
    }
    return gold;
}

// Walks the whole table and lets later rows overwrite earlier ones, so "hardest" rests on the rows
// standing in rising difficulty. With levels 50, 60 and 70, a player of level 65 holding tickets
// for the first boss only gets fallback 2 but choice 1, and the result is 1.
int ExtraterritorialBossVo::getDefaultBossDifficultyIndex() const {
    int fallback = 1;
    std::optional<int> choice;
    for (int position = 1; const RegionBossRow& row : bossRows()) {
        if (row.level <= MainPlayData::get().level) {
            fallback = row.difficulty;
            if (getIsBossTicketEnough(position)) choice = row.difficulty;
        }
        // Counts the rows skipped for level too, since getIsBossTicketEnough needs the row's true
        // position in the table.
        ++position;
    }
    return choice.value_or(fallback);
}

// Takes the first row's level, which is the minimum only while the table starts with the lowest
// boss.
int ExtraterritorialBossVo::getMinBossOpenLevel() const {
    const auto first = getBossData(1);
    return first ? first->level : 0;
}

bool ExtraterritorialBossVo::checkIsBossNpc(int npcId) const {
    const auto first = getBossData(1);
    // An npc_id of 0 means the row names no NPC, so an npcId of 0 can't match by accident.
    return first && first->npc_id != 0 && first->npc_id == npcId;
}

std::optional<ExtraterritorialBossVo::NpcPlace> ExtraterritorialBossVo::getBossNpcData() const {
    const auto first = getBossData(1);
    if (!first) return std::nullopt;
    return NpcPlace{.mapId = first->sid, .x = first->tx, .y = first->ty};
}

std::vector<RewardRecord> ExtraterritorialBossVo::getBossAwardDataList(int position, std::optional<int> entry) const {
    const auto row = getBossData(position);
    if (!row) return {};
    if (!entry) return row->awards;
    // Entries count from 1; a number outside the awards yields an empty list, not the whole one.
    const auto one = findNth(row->awards, *entry);
    return one ? std::vector<RewardRecord>{*one} : std::vector<RewardRecord>{};
}
