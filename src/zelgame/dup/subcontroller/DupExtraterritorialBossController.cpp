/*
 * Opens and closes the windows of the extraterritorial boss dungeon, and resets the run's record
 * on leaving. The count-down and the two previews share one rule, kept in openOnce: a window that
 * is already open is left alone. Leaving closes these three along with the trace panel.
 */
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"

namespace {

constexpr std::string_view WAVE_VIEW = "DupExtraterritorialBossTipsView";
constexpr std::string_view RANK_AWARD_VIEW = "DupExtraterritorialBossRankAwardView";
constexpr std::string_view DROP_AWARD_VIEW = "DupExtraterritorialBossDropAwardView";

}  // namespace

void DupExtraterritorialBossController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::ExtraterritorialBoss));
    closeWaveCountDownView();
    closeRankAwardPreviewView();
    closeDropAwardPreviewView();
    // The record may be absent, and then there is nothing to reset. Data kept past this point
    // would show up in the next run.
    if (const auto vo = getModel().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss)) {
        vo->resetData();
    }
}

void DupExtraterritorialBossController::showDupSuccessView(DupDefine::DupResultType /*resultType*/,
                                                           const DupResultData& data) {
    openWindow("DupExtraterritorialBossResultView", {data});
}

// A call for an open window is dropped together with its arguments. With the rank preview open for
// difficulty 1, a call for difficulty 2 changes nothing until that window has been closed.
void DupExtraterritorialBossController::openOnce(std::string_view name, const ViewArgs& args) {
    if (!game().ui().findView(name)) openWindow(name, args);
}

void DupExtraterritorialBossController::openWaveCountDownView(const DupWaveCountDownData& data) {
    openOnce(WAVE_VIEW, {data});
}
void DupExtraterritorialBossController::openRankAwardPreviewView(int bossDifficulty) {
    openOnce(RANK_AWARD_VIEW, {bossDifficulty});
}
void DupExtraterritorialBossController::openDropAwardPreviewView(int bossDifficulty) {
    openOnce(DROP_AWARD_VIEW, {bossDifficulty});
}
void DupExtraterritorialBossController::closeWaveCountDownView() {
    closeIfOpen(WAVE_VIEW);
}
void DupExtraterritorialBossController::closeRankAwardPreviewView() {
    closeIfOpen(RANK_AWARD_VIEW);
}
void DupExtraterritorialBossController::closeDropAwardPreviewView() {
    closeIfOpen(DROP_AWARD_VIEW);
}
