/*
 * Stores one run of the boss dungeon from separate packets for the trace, the two damage rankings,
 * the final boss's health and the markers, firing an event after each so that views read the new
 * state. Percentages are worked out on request from the stored totals. All run data sits in one
 * struct: leaving clears part of it, and going back to the login replaces it whole.
 */
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneTables.h"

namespace {

/// A share in percent with one decimal; "0" where it has no meaning.
std::string percentOf(std::int64_t part, std::int64_t total) {
    if (part <= 0 || total <= 0) return "0";
    // The cast to double comes before the division, which would otherwise cut the share to 0: 1 of
    // 8 gives "12.5".
    return fmt::format("{:.1f}", static_cast<double>(part) / static_cast<double>(total) * 100);
}

template <class Entry>
void byDamage(std::vector<Entry>& ranking) {
    // Sorts highest damage first; entries with equal damage keep the order they came in.
    std::ranges::stable_sort(ranking, std::greater<>(), &Entry::hurt);
}

}  // namespace

void DupExtraterritorialBossVo::updateTraceData(const SC_DUP_REGION_MULTI_TRACE& trace) {
    _run.dupId = trace.dup_id;
    _run.endTime = trace.end_time;
    _run.waveIndex = trace.wave_index;
    _run.finalBossDataList = trace.final_boss;
    _run.normalBossDataList = trace.normal_boss;
    _run.waveCountDown = trace.wave_cd;
    // The sums start from zero for each trace, since the packet replaces the boss list. Bosses at
    // 1 of 2 and 3 of 3 give 4 killed of 5.
    _run.normalBossKilledCount = 0;
    _run.normalBossTotalCount = 0;
    for (const DupMonsterCount& boss : _run.normalBossDataList) {
        _run.normalBossKilledCount += boss.count;
        _run.normalBossTotalCount += boss.total;
    }
    fireGlobalEvent(Event::UpdateDupExtraterritorialBossData{});
}

void DupExtraterritorialBossVo::updatePersonHurtRankData(std::int64_t total, std::vector<DupPlayerHurt> ranking) {
    _run.personTotalHpValue = total;
    std::int64_t self = 0;
    const std::string& id = MainPlayData::get().getPlayerId();
    // The player id is held as text but the ranking uses numbers. If the text does not parse, self
    // stays 0.
    std::from_chars(id.data(), id.data() + id.size(), self);
    const auto mine = std::ranges::find(ranking, self, &DupPlayerHurt::player_id);
    // The damage is read before the sort and the move, after which the iterator would no longer
    // point at the player's entry. A player missing from the ranking keeps the value stored last.
    if (mine != ranking.end()) _run.myHurtValue = mine->hurt;
    byDamage(ranking);
    _run.personHurtRankDataList = std::move(ranking);
    fireGlobalEvent(Event::UpdateExtraterritorialBossPersonHurtRank{});
}

void DupExtraterritorialBossVo::updateGuildHurtRankData(std::int64_t total, std::vector<DupGuildHurt> ranking) {
    _run.guildTotalHpValue = total;
    byDamage(ranking);
    _run.guildHurtRankDataList = std::move(ranking);
    fireGlobalEvent(Event::UpdateExtraterritorialBossGuildHurtRank{});
}

void DupExtraterritorialBossVo::updateFinalBossHp(std::int64_t hp, std::int64_t maxHp) {
    _run.finalBossHpValue = hp;
    _run.finalBossMaxHpValue = maxHp;
    fireGlobalEvent(Event::UpdateExtraterritorialFinalBossHp{});
}

void DupExtraterritorialBossVo::addBossPositionData(const std::vector<DupBossMarker>& markers) {
    for (const DupBossMarker& marker : markers) {
        // Only the first marker of a group fires the event, with its own position. Two markers of
        // a new group 2 give one event and two stored bosses; a later one for that group is just
        // added.
        auto [group, isNew] = _run.bossPositionDataList.try_emplace(marker.group);
        if (isNew) {
            fireGlobalEvent(Event::AddExtraterritorialBossPosition{
                marker.group, {static_cast<float>(marker.pos.x), static_cast<float>(marker.pos.y)}});
        }
        group->second.push_back(marker);
    }
}

void DupExtraterritorialBossVo::removeBossPositionData(const std::vector<DupBossMarker>& markers) {
    for (const DupBossMarker& marker : markers) {
        const auto group = _run.bossPositionDataList.find(marker.group);
        // An unknown group is skipped, so removing the same marker twice does nothing the second
        // time.
        if (group == _run.bossPositionDataList.end()) continue;
        std::erase_if(group->second, [&marker](const DupBossMarker& boss) { return boss.mon_id == marker.mon_id; });
        if (!group->second.empty()) continue;
        // The group is erased with its last boss, so that the next marker for it counts as new and
        // is announced again. The event takes the group number from the argument, as the iterator
        // is invalid by then.
        _run.bossPositionDataList.erase(group);
        fireGlobalEvent(Event::RemoveExtraterritorialBossPosition{marker.group});
    }
}

std::optional<DupFinalBoss> DupExtraterritorialBossVo::getFinalBossData() const {
    if (_run.finalBossDataList.empty()) return std::nullopt;
    return _run.finalBossDataList.front();
}

engine::Vec2 DupExtraterritorialBossVo::getFinalBossPosition() const {
    const auto boss = getFinalBossData();
    if (!boss) return {};
    return {static_cast<float>(boss->pos_x), static_cast<float>(boss->pos_y)};
}

std::string DupExtraterritorialBossVo::getNormalBossName() const {
    if (_run.normalBossDataList.empty()) return {};
    const auto monster = ConfigManager::findMonster(_run.normalBossDataList.front().tid);
    return monster ? monster->name : std::string();
}

bool DupExtraterritorialBossVo::getIsFinalBossWhetherBeKilled() const {
    const auto boss = getFinalBossData();
    // A state of 1 counts only once the wave index is above 4, so in wave 4 the answer is false
    // whatever the final boss list says.
    return getIsTheWaveOfFinalBoss() && boss && boss->state == 1;
}

std::string DupExtraterritorialBossVo::getMyHurtPercent() const {
    return percentOf(_run.myHurtValue, _run.personTotalHpValue);
}

std::string DupExtraterritorialBossVo::getHurtPercentByTabIdx(int tab, std::int64_t damage) const {
    // Tested before the tab, so an unknown tab gives "0" for no damage and an empty text
    // otherwise.
    if (damage <= 0) return "0";
    if (tab == PERSON_TAB) return percentOf(damage, _run.personTotalHpValue);
    if (tab == GUILD_TAB) return percentOf(damage, _run.guildTotalHpValue);
    return {};
}

void DupExtraterritorialBossVo::resetData() {
    _run.personHurtRankDataList.clear();
    _run.guildHurtRankDataList.clear();
    // Dropped without a removal event for each group.
    _run.bossPositionDataList.clear();
}

void DupExtraterritorialBossVo::backLogin() {
    _run = {};
    _resultAwardList.clear();
    _isPass = false;
}
