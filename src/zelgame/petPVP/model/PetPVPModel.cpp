/*
 * Holds the arena's state and works out cool-down, prices and purchases from it and the purchase
 * table. Setters that change something shown store the value first and then fire an event, so a
 * listener reads the new state.
 */
#include "zelgame/petPVP/model/PetPVPModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/pet_pvp.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"

namespace {

// 60 * 2 = 120 seconds for each unit of the price.
constexpr std::int64_t SECONDS_PER_PRICE = 60 * PetPVPConst::PriceClearCD;

}  // namespace

void PetPVPModel::setRank(int rank) {
    _rank = rank;
    fireGlobalEvent(Event::UpdatePetPVPMyRank{});
}

void PetPVPModel::setFameReward(std::int64_t fame) {
    _fameReward = fame;
    fireGlobalEvent(Event::UpdatePetPVPFameReward{});
}

void PetPVPModel::setTargets(std::vector<PetPVPTarget> targets) {
    _targets = std::move(targets);
    fireGlobalEvent(Event::UpdatePetPVPTarget{});
}

void PetPVPModel::setFightTimes(int times) {
    _fightTimes = times;
    fireGlobalEvent(Event::UpdatePetPVPTotalTimes{});
}

void PetPVPModel::setTotalTimes(int times) {
    _totalTimes = times;
    fireGlobalEvent(Event::UpdatePetPVPTotalTimes{});
}

void PetPVPModel::setBuyTimes(int times) {
    _buyTimes = times;
    fireGlobalEvent(Event::UpdatePetPVPBuyTimes{});
}

void PetPVPModel::setAwardState(int state) {
    _awardState = state;
    fireGlobalEvent(Event::UpdatePetPVPAwardState{});
}

void PetPVPModel::setRecords(std::vector<PetPVPRecord> records) {
    _records = std::move(records);
    fireGlobalEvent(Event::UpdatePetPVPRecord{});
}

// The pointer leads into the stored list, so it must not be kept past the next setRecords or
// reset.
Ptr<const PetPVPRecord> PetPVPModel::getRecordByReportID(std::int64_t reportId) const {
    if (!_records) return nullptr;
    const auto found = std::ranges::find(*_records, reportId, &PetPVPRecord::report_id);
    return found != _records->end() ? &*found : nullptr;
}

void PetPVPModel::addRankRows(const std::vector<PetPVPRankRow>& rows) {
    for (const PetPVPRankRow& row : rows) _rankData[row.rank] = row;
    fireGlobalEvent(Event::UpdatePetPVPRank{});
}

// Stops at the first gap: ranks 1, 2 and 4 give two rows, and rank 4 shows up once 3 has come.
std::vector<PetPVPRankRow> PetPVPModel::getRankList() const {
    std::vector<PetPVPRankRow> list;
    for (int rank = 1;; ++rank) {
        const auto found = _rankData.find(rank);
        if (found == _rankData.end()) return list;
        list.push_back(found->second);
    }
}

void PetPVPModel::setFightResult(const PetPVPFightResult& result) {
    // Stored before setRank, whose event may make listeners read it.
    _fightResult = result;
    setRank(result.rank);
}

std::int64_t PetPVPModel::remainingCd(std::int64_t serverTime) const {
    return std::max<std::int64_t>(0, _cdTime - serverTime);
}

std::int64_t PetPVPModel::clearPrice(std::int64_t remainingSeconds) {
    // Rounds up: 120 seconds cost 1, 121 cost (121 + 119) / 120 = 2, and 0 cost 0.
    return (remainingSeconds + SECONDS_PER_PRICE - 1) / SECONDS_PER_PRICE;
}

// Counts the rows up to the first that needs a higher VIP level, so the table must be sorted by
// level. With levels 0, 0, 2 and a player at 1, two are allowed; after one purchase one is left.
std::optional<int> PetPVPModel::purchasesLeft(int vipLevel) const {
    if (!_buyTimes) return {};
    int allowed = 0;
    for (const Pet1v1BuyRow& row : conf(table::pet_1v1_buy)) {
        if (row.vip_lv > vipLevel) break;
        ++allowed;
    }
    return allowed - *_buyTimes;
}

std::int64_t PetPVPModel::nextPurchasePrice() const {
    // Rows are keyed by the purchase's number: after two purchases the third row gives the price.
    const auto row = conf(table::pet_1v1_buy).find(_buyTimes.value_or(0) + 1);
    return row ? row->gold : 0;
}

// Fires no events, so an open window would keep showing the old values.
void PetPVPModel::reset() {
    _rank.reset();
    _fameReward = 0;
    _targets.clear();
    _fightTimes = 0;
    _totalTimes = 0;
    _buyTimes.reset();
    _awardState = PetPVPConst::AwardState::No;
    _cdTime = 0;
    _canFight = true;
    _records.reset();
    _rankData.clear();
    _fightResult = {};
    _rankCache.reset();
}
