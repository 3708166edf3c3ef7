/*
 * Folds the server's records into stored state and derives answers from it on demand. A panel that
 * names its tables rebuilds the box rows and skill groups, which the claim check and the cooldown
 * sums then read. Trace, cooldowns and monsters are stored without touching those tables. A
 * cooldown query can itself switch the skill table, so it is not a const read.
 */
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/goddess_fight.h"
#include "schema/guild_goddess.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/GoddessAwardTables.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace {

using namespace DefendGoddessDefine;

constexpr std::int64_t MILLISECONDS = 1000;

}  // namespace

// A panel without an award table name inherits all three names from the stored one, so the derived
// rows stay valid. They must be copied before `_panel` is overwritten.
void DefendGoddessModel::updatePanelInfo(const SC_PANEL_INFO& panel) {
    const bool namesTables = panel.awardCfgName.has_value();
    SC_PANEL_INFO kept = panel;
    if (!namesTables) {
        kept.awardCfgName = _panel.awardCfgName;
        kept.monsterCfgName = _panel.monsterCfgName;
        kept.skillCfgName = _panel.skillCfgName;
    }
    _panel = std::move(kept);
    if (!namesTables) return;
    rebuildBoxRows();
    _skillTable = _panel.skillCfgName.value_or("");
    initSkillCfg();
}

// `stage` counts rows without a box too: if only rows 2 and 4 have `award_list_2`, the indexes are
// 2 and 4.
void DefendGoddessModel::rebuildBoxRows() {
    _boxRows.clear();
    int stage = 0;
    for (const GuildGoddessRow& row : ConfigManager::getGoddessConfig(getAwardCfgName())) {
        ++stage;
        if (!row.award_list_2.empty()) _boxRows.push_back({.index = stage, .row = &row});
    }
}

void DefendGoddessModel::initSkillCfg() {
    _skills = _skillTable.empty() ? GoddessSkills::Groups{}
                                  : GoddessSkills::group(ConfigManager::getGoddessSkillConfig(_skillTable));
}

// The first trace has no earlier level to compare with, so it fires nothing. `_trace` is replaced
// before the event, so handlers read the new level.
GoddessTraceChange DefendGoddessModel::updateTraceInfo(const SC_TRACE_PANEL& trace) {
    const GoddessTraceChange change{.previousState = _trace.state, .previousPower = _trace.power};
    const int previousLevel = _trace.guardBoss.boss_lv;
    const bool knewLevel = _hasLevel;
    _trace = trace;
    _hasLevel = true;
    if (knewLevel && previousLevel != _trace.guardBoss.boss_lv) fireGlobalEvent(Event::DefendGoddessLvUP{});
    return change;
}

// Appends without looking for the stage, and `hasBoxToClaim` counts entries, so call it once per
// claimed stage.
void DefendGoddessModel::updateAwardInfo(int stage) {
    _panel.awardList.push_back({.id = stage, .state = 1});
}

void DefendGoddessModel::addMonster(const std::vector<GoddessMonsterRecord>& monsters) {
    for (const GoddessMonsterRecord& monster : monsters) {
        // `getMonsterList` dereferences the position, so a record without one is never stored; an
        // entry already held stays as it was.
        if (!monster.pos) continue;
        _monsters[monster.mon_id] = monster;
    }
}

void DefendGoddessModel::removeMonster(const std::vector<GoddessMonsterRecord>& monsters) {
    for (const GoddessMonsterRecord& monster : monsters) _monsters.erase(monster.mon_id);
}

std::vector<GoddessMapMonster> DefendGoddessModel::getMonsterList() const {
    std::vector<GoddessMapMonster> list;
    for (const auto& [id, monster] : _monsters) {
        list.push_back({.mon_id = id,
                        .mon_tid = monster.mon_tid,
                        .pos = {static_cast<float>(monster.pos->x), static_cast<float>(monster.pos->y)}});
    }
    return list;
}

void DefendGoddessModel::setSkillCDByIndex(int slot, std::int64_t time) {
    const auto skill = findNth(SKillId, slot);
    if (!skill) return;
    const auto entry = std::ranges::find(_cooldowns, *skill, &GoddessSkillCd::index);
    if (entry != _cooldowns.end()) {
        entry->time = time;
    } else {
        _cooldowns.push_back({.index = *skill, .time = time});
    }
}

std::int64_t DefendGoddessModel::getSkillCDByIndex(int slot) {
    const auto skill = findNth(SKillId, slot);
    if (!skill) return 0;
    const auto entry = std::ranges::find(_cooldowns, *skill, &GoddessSkillCd::index);
    const auto row = getSkillCfg(*skill);
    if (entry == _cooldowns.end() || !row) return 0;
    // With a stored time of 1000, a row time of 30000 and a server time of 1012, this gives 1000 +
    // 30 - 1012 = 18.
    return entry->time + row->time / MILLISECONDS - GameData::get().getServerTime();
}

Ptr<const GoddessSkillRow> DefendGoddessModel::getSkillCfg(int skill, int level) {
    // The switch replaces the whole table and lasts until a panel names tables again. The name
    // check keeps a skill missing from the fallback too from regrouping on every call.
    if (!_skills.contains(skill) && _skillTable != FallbackSkillTable) {
        _skillTable = FallbackSkillTable;
        initSkillCfg();
    }
    return GoddessSkills::nthRow(_skills, skill, level);
}

int DefendGoddessModel::getState() const {
    if (_panel.state == StateType::Fighting) return StateType::Fighting;
    if (LoopActivityController::get().checkIsClearing(LoopActivityDefine::TypeGuildDup)) return StateType::ActivityEnd;
    return StateType::NotFight;
}

// Compares counts, relying on box rows ascending by stage. With boxes at stages 2, 4 and 6 and
// current stage 5, two are reached: one award entry means a box waits, two mean none does.
bool DefendGoddessModel::hasBoxToClaim() const {
    int reached = 0;
    for (const GoddessBoxRow& box : _boxRows) {
        if (box.index > _panel.cur_stage) break;
        ++reached;
    }
    return reached != 0 && reached != countOf(_panel.awardList);
}

bool DefendGoddessModel::getAwardStage(int stage) const {
    return std::ranges::find(_panel.awardList, stage, &GoddessStageAward::id) != _panel.awardList.end();
}
