/*
 * Holds the player's dungeon state: one vo per dungeon kind, the dungeon entered now, and the
 * trace of the current run. The constructor builds the vos from the dungeon table; server packets
 * are then passed to the vo of their kind or to the trace, and the check methods answer from both.
 * A kind may have no vo, so code that looks one up tests it first. Several answers depend on the
 * entered id, which has to be set on entering and cleared after leaving.
 */
#include "zelgame/dup/model/DupModel.h"

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/tip/TipController.h"

DupModel::DupModel() {
    // Rows of one type share one vo: with ids 5 and 6 of the same type, the first makes the vo and
    // the second only adds its id. The test for makeVo comes before the map is indexed, since
    // indexing would leave an empty entry for a kind without a vo.
    for (const DupConfigRow& row : ConfigManager::getDupCfg().rows()) {
        const auto kind = DupDefine::typeRow(row.type);
        if (!kind || !kind->makeVo) continue;
        auto& vo = _vos[row.type];
        if (!vo) vo = kind->makeVo();
        vo->insertDupId(row.id);
    }
}

DupModel::~DupModel() = default;

Ptr<DupBaseVo> DupModel::getDupVo(int type) const {
    const auto found = _vos.find(type);
    return found == _vos.end() ? nullptr : found->second.get();
}

Ptr<const DupConfigRow> DupModel::getDupCfg(int dupId) const {
    const auto row = ConfigManager::getDupCfg(dupId);
    // 0 is no dungeon at all (a blank card, nothing entered yet), not a dungeon whose row is missing.
    if (!row && dupId != 0) log_warn("dungeon {} has no row", dupId);
    return row;
}

// Gives -1 both for id 0 and for an id without a row; only the latter is logged, by getDupCfg.
int DupModel::getDupTypeById(int dupId) const {
    const auto row = getDupCfg(dupId);
    return row ? row->type : -1;
}

// Empty for an unknown type as well as for a kind whose row names no controller, so callers must
// test the result.
Ptr<DupBaseController> DupModel::getDupController(int type) const {
    const auto kind = DupDefine::typeRow(type);
    return kind && kind->controller ? kind->controller() : nullptr;
}

// Only the map of a dungeon's first mission counts; a map used in a later mission is not found. If
// several dungeons start on the same map, the first in table order is returned. The test for an
// empty list must precede front(), which is undefined on an empty one.
std::optional<int> DupModel::getDupIDByMapId(int mapId) const {
    for (const DupConfigRow& row : ConfigManager::getDupCfg().rows()) {
        if (!row.mission_list.empty() && row.mission_list.front().map_id == mapId) return row.id;
    }
    return std::nullopt;
}

void DupModel::setEnterDupID(int dupId) {
    log_debug("entered dungeon {}", dupId);
    _enterId = dupId;
}

// The three fields are reset together, so no type or required id of the last run outlives its
// dungeon id. From here on the checks built on enteredRowType see no entered dungeon.
void DupModel::clearEntered() {
    _enterType = 0;
    _enterId = 0;
    _requireId = 0;
}

bool DupModel::checkMapInDup(int mapType) {
    using enum MapConsts::MapType;
    return mapType == MAP_TYPE_DUPLICATE || mapType == MAP_TYPE_CROSS_MUL_DUPLICATE ||
           mapType == MAP_TYPE_GUILD_DUPLICATE;
}

// Passing from one dungeon map type to another is neither an entry nor an exit, so a change
// between two stages triggers neither check.
bool DupModel::checkEnterDup(int oldType, int newType) {
    return checkMapInDup(newType) && !checkMapInDup(oldType);
}

bool DupModel::checkExitDup(int oldType, int newType) {
    return checkMapInDup(oldType) && !checkMapInDup(newType);
}

// Takes the type from the row of _enterId, not from _enterType, and skips the table while the id
// is 0.
int DupModel::enteredRowType() const {
    return _enterId == 0 ? -1 : getDupTypeById(_enterId);
}

// Equal map types alone would also fit a walk between two normal maps; the entered id is what ties
// the change to a stress dungeon, so it must still be set when this is asked.
bool DupModel::checkContinueStressDup(int oldType, int newType) const {
    return oldType == newType && enteredRowType() == DupDefine::StressType;
}

// The map types play no part: the answer is true for as long as a pressure dungeon is the entered
// one.
bool DupModel::checkEnterPressureDup(int /*oldType*/, int /*newType*/) const {
    return enteredRowType() == DupDefine::PressureType;
}

// Asks these three kinds alone and stops at the first that can be challenged. The multi-player
// dungeon's attempts are asked separately, through checkMultiDupTime.
bool DupModel::isDupCanChallenge() const {
    for (const int type : {DupDefine::VipType, DupDefine::ExpType, DupDefine::PressureType}) {
        const auto vo = getDupVo(type);
        if (vo && vo->isDupCanChallenge()) return true;
    }
    return false;
}

// A missing vo counts as no attempts left, and the message is shown for it too when tell is set.
bool DupModel::checkMultiDupTime(bool tell) const {
    const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType);
    if (multi && multi->getLeftCount() > 0) return true;
    if (tell) TipController::get().showMsgOnNode(lang(text::NoAttemptsLeft));
    return false;
}

void DupModel::updateMultiDupTraceServerData(const SC_DUP_MULTI_TRACE& trace) {
    _trace.parseMultiDupTraceServerData(trace.end_time, trace.is_first, trace.dup_boss);
}

// The packet carries no dungeon id here, so the entered one is added: setEnterDupID has to run
// before the trace arrives, or the trace is stored with id 0 or the previous dungeon's.
void DupModel::updateStressTraceData(const SC_DUP_STRESS_TRACE& trace) {
    _trace.updateStressTraceData(trace.end_time, trace.is_first, _enterId);
}

void DupModel::updateDupPressureTraceData(const SC_DUP_STRESS2_TRACE& trace) {
    _trace.parsePressureTraceData(trace.end_time, trace.is_first, _enterId);
    // Fired after the parsing, so that a listener reading the trace finds the new values.
    fireGlobalEvent(Event::UpdatePressureTraceView{});
}

void DupModel::updateDupLimitTraceData(const SC_DUP_LIMIT_TRACE& trace) {
    _trace.parseLimitTraceData(trace.start_time, trace.end_time, trace.is_first, _enterId);
}

void DupModel::updateRegionTraceData(const SC_DUP_REGION_TRACE& trace) {
    _trace.parseRegionTraceData(trace.end_time, trace.stage, trace.is_pass, trace.boss, trace.mon);
}

void DupModel::updateDupBossFamilyTraceData(const SC_BSFAMILY_HP& hp) {
    _trace.parsDupBossFamilyData(hp.cur_hp, hp.max_hp);
}

// Like the other panel updates below, this drops the packet silently when the kind has no vo.
void DupModel::updateStressInfo(const SC_DUP_STRESS_PANEL& panel) {
    if (const auto stress = getDupVoAs<DupStressVo>(DupDefine::StressType)) stress->parseViewData(panel);
}

void DupModel::updateDupPressureData(const SC_DUP_STRESS2_PANEL& panel) {
    if (const auto tower = getDupVoAs<DupPressureVo>(DupDefine::PressureType)) tower->parseViewData(panel);
}

void DupModel::updateDupLimitData(const SC_DUP_LIMIT_PANEL& panel) {
    if (const auto limit = getDupVoAs<DupLimitVo>(DupDefine::LimitType)) limit->parseViewData(panel);
}

void DupModel::updateLimitSweepAwardData(const std::vector<RewardRecord>& awards) {
    if (const auto limit = getDupVoAs<DupLimitVo>(DupDefine::LimitType)) limit->parseSweepAwards(awards);
}

void DupModel::updateMultiDupInfo(const SC_DUP_MULTI_PANEL& panel) {
    if (const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType)) multi->parseViewData(panel);
}

void DupModel::updateTeamInfo(const SC_MULTI_ROOM_INFO& room) {
    if (const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType)) {
        multi->upateTeamInfo({room.dup_id, room.room_id, room.members});
    }
}

void DupModel::updateTeamList(const SC_MULTI_ROOMS& rooms) {
    if (const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType))
        multi->updateTeamList({rooms.dup_id, rooms.rooms});
}

void DupModel::setMultiDupMatchState(int dupId, bool matched) {
    if (const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType)) multi->setMultiDupMatchState(dupId, matched);
}

// False without a vo; otherwise the vo decides, and its answer is passed on unchanged.
bool DupModel::updatePlayerInviteInfo(const SC_MULTI_INVITE& invite) {
    const auto multi = getDupVoAs<DupMultiVo>(DupDefine::MultiType);
    return multi && multi->updatePlayerInviteInfo({invite.player_id, invite.dup_id, invite.player_name, invite.room_id,
                                                   invite.fight, invite.vip});
}
