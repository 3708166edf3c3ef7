/*
 * Keeps learned, war and PVP skills in separate maps, with lists that tell which ids sit at a bar
 * position. setSkillList() reads the tables for the player's job and fills the learned skills;
 * updateSkill() then changes or adds single ones. A cooldown has two parts, the skill's own end
 * time and that of its common group, and isSkillCd() checks both. Changes that others must see go
 * out as global events.
 */
#include "zelgame/skill/model/SkillModel.h"

#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/ActorRecords.h"
#include "schema/skill.h"
#include "schema/skill_up.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/skill/SkillEvents.h"

class PetObtainedSmallView;

namespace {

bool isKnownSkill(int skillId) {
    if (ConfigManager::getSkill(skillId)) return true;
    log_warn("skill {} has no row", skillId);
    return false;
}

}  // namespace

// MainPlayData must hold the player's job by now. Rows with job 0 suit all jobs, and position 0
// means off the bar.
void SkillModel::readTables() {
    const int job = MainPlayData::get().job;
    _localSkillPosList.clear();
    for (const SkillRow& row : ConfigManager::getSkill()) {
        if (row.pos != 0 && (row.job == job || row.job == 0)) _localSkillPosList[row.pos].push_back(row.id);
    }
    // getSkillIdByPos() takes the front of this list as the lowest id, so the order matters.
    for (auto& [position, ids] : _localSkillPosList) std::sort(ids.begin(), ids.end());
    for (const SkillUpRow& row : conf(table::skill_up)) _localSkillUpList[row.id][row.level] = &row;
}

// Erasing first keeps an id from standing twice: placing 3 into {5, 3} gives {3, 5}.
void SkillModel::placeOnBar(const SkillVo& skill) {
    if (skill.getPos() == 0) return;
    std::vector<int>& ids = _skillPosList[skill.getPos()];
    std::erase(ids, skill.getId());
    ids.insert(ids.begin(), skill.getId());
}

void SkillModel::setSkillList(const std::vector<PlayerSkillRecord>& list) {
    readTables();
    _skillPosList.clear();
    for (const PlayerSkillRecord& record : list) {
        if (!isKnownSkill(record.id)) continue;
        // An entry that is already there is kept, so its cooldown survives a new list. If it still
        // runs, it is reported below in milliseconds: 2.5 seconds left become 2500.
        SkillVo& skill = _skillList.try_emplace(record.id, record.id).first->second;
        skill.setLevel(record.level);
        placeOnBar(skill);
        if (skill.getIsCd()) {
            fireGlobalEvent(Event::MainPlayerSkillCd{record.id, toInt(std::round(skill.getCdLeft() * 1000))});
        }
    }
}

void SkillModel::updateSkill(const PlayerSkillRecord& record) {
    if (!isKnownSkill(record.id)) return;
    const auto [entry, isNew] = _skillList.try_emplace(record.id, record.id);
    SkillVo& skill = entry->second;
    skill.setLevel(record.level);
    skill.setExp(record.exp);
    // A known skill changes its level and experience and nothing else; placing and announcing are
    // for new ones.
    if (!isNew) return;

    placeOnBar(skill);
    if (!game().ui().isOpened<PetObtainedSmallView>()) {
        return fireGlobalEvent(Event::GetNewSkill{skill.getPos(), record.id});
    }
    // While the pet window is open no event is fired. The skill is remembered here until
    // initNewSkill() clears it or another new skill replaces it.
    _newSkillPos = skill.getPos();
    _newSkillIndex = record.id;
}

bool SkillModel::getHasSkill(int skillId) const {
    return _skillList.contains(skillId) || _warSkillList.contains(skillId);
}

Ptr<const SkillVo> SkillModel::getSkillVoByPos(int position) const {
    return findIn(_skillList, getSkillIdByPos(position));
}

// With ids {12, 11} at the position and 12 cooling, it gives 11. When none is ready or none is
// learned, it falls back to NORMAL_ATTACK_ID.
int SkillModel::getCanUseNormalSkillId() const {
    if (const auto ids = findIn(_skillPosList, NORMAL_ATTACK_POS)) {
        for (const int id : *ids) {
            if (!isSkillCd(id)) return id;
        }
    }
    return NORMAL_ATTACK_ID;
}

int SkillModel::filterSkillId(int skillId) const {
    return skillId == SkillConsts::RushSkillId ? getCanUseNormalSkillId() : skillId;
}

int SkillModel::getSkillPosById(int skillId) {
    return SkillVo(skillId).getPos();
}

int SkillModel::getSkillIdByPos(int position) const {
    const auto ids = findIn(_localSkillPosList, position);
    return ids ? ids->front() : 0;
}

int SkillModel::getSkillCdByPos(int position) const {
    const auto row = ConfigManager::getSkill(getSkillIdByPos(position));
    return row ? row->cd : 0;
}

// Serves const and mutable callers alike. The fixed order, learned, PVP, war, makes reading and
// setting a cooldown meet the same copy when an id is in several maps.
template <class Self>
auto SkillModel::findSkill(Self& self, int skillId) {
    auto skill = findIn(self._skillList, skillId);
    if (!skill) skill = findIn(self._pvpSkillList, skillId);
    return skill ? skill : findIn(self._warSkillList, skillId);
}

bool SkillModel::isSkillCd(int skillId) const {
    const auto skill = findSkill(*this, skillId);
    if (!skill || skill->getIsCd()) return true;
    // A group that was never started has no entry and does not hold the skill back.
    const auto groupEnd = findIn(_skillPublicCdList, skill->getGcd());
    return groupEnd && *groupEnd > static_cast<double>(GameData::getDeviceTime());
}

void SkillModel::setSkillCd(int skillId) {
    const auto skill = findSkill(*this, skillId);
    if (!skill) return;
    // The row is there, because each way into the three maps checks isKnownSkill() first.
    const SkillRow& row = *skill->getConfig();
    skill->setCd(row.cd);
    // A skill of 5000 ms in a group of 1000 ms, used at second 100, is ready at 105; the rest of
    // its group is free at 101.
    if (const auto group = ConfigManager::getSkillCommoncd(row.gcd)) {
        _skillPublicCdList[row.gcd] = static_cast<double>(GameData::getDeviceTime()) + group->cd / 1000.0;
    }
    fireGlobalEvent(Event::MainPlayerSkillCd{skillId, row.cd});
}

void SkillModel::clearSkillCd(int skillId) {
    // A skill held as a war skill alone is left as it is, and no event is fired.
    if (!_skillList.contains(skillId) && !getHasPVPSkill(skillId)) return;
    findSkill(*this, skillId)->setCd(0);
    fireGlobalEvent(Event::MainPlayerSkillCd{skillId, 0});
}

void SkillModel::addWarSkill(int skillId, int level) {
    if (!isKnownSkill(skillId)) return;
    // A war skill already held keeps its cooldown and takes the new level.
    const auto [entry, isNew] = _warSkillList.try_emplace(skillId, skillId);
    entry->second.setLevel(level);
    if (isNew) return fireGlobalEvent(Event::MainPlayerAddWarSkill{skillId});
    fireGlobalEvent(Event::MainPlayerUpdateWarSkill{skillId});
}

void SkillModel::delWarSkill(int skillId) {
    _warSkillList.erase(skillId);
    fireGlobalEvent(Event::MainPlayerRemoveWarSkill{skillId});
}

void SkillModel::setPVPSkill(int skillId) {
    // Setting it again replaces the entry, so the skill starts over at level 1 with no cooldown.
    if (isKnownSkill(skillId)) _pvpSkillList.insert_or_assign(skillId, SkillVo(skillId)).first->second.setLevel(1);
}
