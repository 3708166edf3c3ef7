/*
 * Holds what the server reported about the dreamland boss and works out the windows' questions
 * about it. Most setters store first and fire a global event after, and that order matters: the
 * events are empty, so a listener reads the new value back from here. The percentage, the count of
 * won reports and the pet order are computed on each call and not kept.
 */
#include "zelgame/petDreamland/model/PetDreamlandModel.h"

#include <algorithm>
#include <tuple>

#include "core/base/EventBus.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"

namespace {

constexpr int WON = 1;
constexpr std::int64_t WHOLE = 100;

// Keying by rank sorts the entries whatever order they come in: ranks 4, 1, 2 give the keys 1, 2,
// 4 with nothing at 3.
PetDreamlandModel::RankMap rankMapOf(const std::vector<DreamlandRankEntry>& entries) {
    PetDreamlandModel::RankMap ranks;
    for (const DreamlandRankEntry& entry : entries) ranks[entry.rank] = entry;
    return ranks;
}

}  // namespace

void PetDreamlandModel::setFormation(std::vector<DreamlandFormationEntry> formation) {
    _formation = std::move(formation);
    fireGlobalEvent(Event::UpdatePetDreamlandFormation{});
}

void PetDreamlandModel::setBossHp(std::int64_t hp) {
    _bossHp = hp;
    fireGlobalEvent(Event::UpdatePetDreamlandBossHp{});
}

void PetDreamlandModel::setFightCD(std::int64_t endTime) {
    _fightCD = endTime;
    fireGlobalEvent(Event::UpdatePetDreamlandCD{});
}

// Only the cool-down is announced, through setFightCD; the reports and damage have no event of
// their own.
void PetDreamlandModel::setFight(const SC_FIGHT_INFO& fight) {
    _reportList = fight.report_list;
    _damageList = fight.damage_list;
    _myRank = fight.my_rank;
    setFightCD(fight.fight_cd);
    _awardDamage = fight.award_damage;
    _damage = fight.damage;
    _totalDamage = fight.total_damage;
}

void PetDreamlandModel::setRankList(const std::vector<DreamlandRankEntry>& entries) {
    _rankList = rankMapOf(entries);
    fireGlobalEvent(Event::UpdatePetDreamlandRank{});
}

void PetDreamlandModel::setTop10RankList(const std::vector<DreamlandRankEntry>& entries) {
    _top10RankList = rankMapOf(entries);
    fireGlobalEvent(Event::UpdatePetDreamlandTop10Rank{});
}

void PetDreamlandModel::setMyRankInfo(DreamlandRankEntry entry) {
    _myRankInfo = std::move(entry);
    fireGlobalEvent(Event::UpdatePetDreamlandMyRank{});
}

// Overwrites the rank and total damage that setFight also writes, so the getters give whichever
// call came last. Fires no event.
void PetDreamlandModel::setOverAward(const SC_OVER_AWARD& award) {
    _myRank = award.my_rank;
    _totalDamage = award.total_damage;
    _awardList = award.award_list;
}

void PetDreamlandModel::setForceHideRedDot(bool hidden) {
    _forceHideRedDot = hidden;
    fireGlobalEvent(Event::PetDreamlandForceHideRedDot{});
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
}

void PetDreamlandModel::clearData() {
    _formation.clear();
    _reportList.clear();
}

void PetDreamlandModel::reset() {
    clearData();
    _bossHp = 0;
    _bossHpMax = 1;
    _lastKillName.clear();
    _fightCD = 0;
    _damageList.clear();
    _myRank = 0;
    _damage = 0;
    _awardDamage = 0;
    _totalDamage = 0;
    _awardList.clear();
    _rankList.clear();
    _top10RankList.clear();
    _myRankInfo.reset();
    // Fired last, so that listeners redraw from the cleared values.
    fireGlobalEvent(Event::UpdatePetDreamlandBossHp{});
    fireGlobalEvent(Event::UpdatePetDreamlandFormation{});
}

std::optional<DreamlandFormationEntry> PetDreamlandModel::getFormationInfo(int position) const {
    // Positions count from 1 and the vector from 0: with three entries, position 3 reads index 2,
    // while 0 and 4 give none.
    if (position < 1 || position > static_cast<int>(_formation.size())) return std::nullopt;
    return _formation.at(static_cast<std::size_t>(position - 1));
}

int PetDreamlandModel::getBossHpPercent() const {
    if (_bossHpMax <= 0) return 0;
    // Wide enough that a boss of the largest hit points does not wrap when multiplied.
    const auto percent = static_cast<__int128>(_bossHp) * WHOLE / _bossHpMax;
    // The division drops the fraction, so 999 of 1000 gives 99 and 1 of 1000 gives 0. The clamp
    // covers hit points below zero or above the maximum, which is set by a separate call.
    return static_cast<int>(std::clamp<__int128>(percent, 0, WHOLE));
}

int PetDreamlandModel::getKillPartNum() const {
    return static_cast<int>(std::ranges::count(_reportList, WON, &PetBattleReport::result));
}

PetList PetDreamlandModel::getOrderPetInfoList() const {
    PetList pets = PetModel::get().getPetInfoListByFightOrder();
    const auto isIn = [this](const Pet& pet) {
        return std::ranges::find(_formation, pet->getId(), &DreamlandFormationEntry::id) != _formation.end();
    };
    // Tuples compare from the left and true ranks above false, so membership decides before fight,
    // quality and level. The sort is stable: full ties keep the order PetModel gave.
    std::ranges::stable_sort(pets, std::greater{}, [&](const Pet& pet) {
        return std::tuple{isIn(pet), pet->getTurnFight(), pet->getQuality(), pet->getLevel()};
    });
    return pets;
}
