// The dungeon model's updates from the story, exp, VIP and advance dungeons' packets, and of the result awards.
#include "core/base/EventBus.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupPushVo.h"
#include "zelgame/dup/model/vo/DupVipVo.h"

// Writes the trace record and fires no event itself, unlike the exp, VIP and advance traces below.
void DupModel::updateTyroTraceData(const SC_DUP_TYRO_TRACE& trace) {
    _trace.praseTyroTraceData(trace.end_time, trace.monster_list);
}

void DupModel::updateExpTraceData(const SC_DUP_EXP_TRACE& trace) {
    _trace.parseExpTraceServerData(trace.end_time, trace.midx, trace.exp, trace.kill_mons);
    // Help is asked for the wave being fought.
    if (const auto exp = getDupVoAs<DupExpVo>(DupDefine::ExpType)) exp->setNextWaveId(trace.midx);
    // The trace record and the wave are both written before the event, so a listener that reads
    // them finds the new values. It goes out even without an exp value object, since the record
    // has changed anyway.
    fireGlobalEvent(Event::UpdateExpTraceView{});
}

// Character and pet gains come apart from the exp trace, each with its own event, so a listener
// can tell which figure moved.
void DupModel::updateCharacterExp(std::int64_t gain) {
    _trace.parseCharacterExpServerData(gain);
    fireGlobalEvent(Event::UpdateExpTraceViewCharacterExp{});
}

void DupModel::updatePetExp(std::int64_t gain) {
    _trace.parsePetExpSeverData(gain);
    fireGlobalEvent(Event::UpdateExpTraceViewPetExp{});
}

void DupModel::updateDupExpData(const SC_DUP_EXP_PANEL& panel) {
    if (const auto exp = getDupVoAs<DupExpVo>(DupDefine::ExpType)) exp->parseViewData(panel);
    fireGlobalEvent(Event::UpdateExpView{});
}

void DupModel::updateDupVipData(const std::vector<DupVipState>& list) {
    if (const auto vip = getDupVoAs<DupVipVo>(DupDefine::VipType)) vip->parseViewData(list);
    fireGlobalEvent(Event::UpdateVipView{});
}

void DupModel::updateDupVipTraceData(const SC_DUP_VIP_TRACE& trace) {
    _trace.parseVipTraceData(trace.end_time, trace.is_pass, trace.boss_tid);
    fireGlobalEvent(Event::UpdateVipTraceView{});
}

void DupModel::updateDupPushData(const SC_DUP_PUSH_PANEL& panel) {
    if (const auto push = getDupVoAs<DupPushVo>(DupDefine::PushType)) push->parseViewData(panel);
    fireGlobalEvent(Event::UpdatePushView{});
    // The trace view is told as well, although this packet goes into the value object and leaves
    // the trace record alone.
    fireGlobalEvent(Event::UpdatePushTraceView{});
}

void DupModel::updateDupPushTraceData(const SC_DUP_PUSH_TRACE& trace) {
    _trace.parsePushTraceData(trace.count, trace.total, trace.award_list, trace.end_time);
    fireGlobalEvent(Event::UpdatePushTraceView{});
}

// The virtual call lets a kind do more than sort and store: the boss family also keeps the groups
// whole and sets its passed flag. An unknown type drops the awards.
void DupModel::updateResultAwardData(int type, const std::vector<DupAwardGroup>& groups) {
    if (const auto vo = getDupVo(type)) vo->parseResultAwardData(groups);
}

void DupModel::updateSweepAwardData(int type, const std::vector<DupSweepRecord>& records) {
    if (const auto vo = getDupVo(type)) vo->parseSweepAwardData(records);
    // Fired for whatever type was passed, including a kind whose base implementation ignored the
    // records.
    fireGlobalEvent(Event::UpdateExpSweepState{});
}
