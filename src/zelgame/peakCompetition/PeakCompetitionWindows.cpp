// The controller's open and close operations, one line a window.
#include "zelgame/hud/HudController.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakViews.h"
#include "zelgame/peakCompetition/view/award/PeakCompetitionAwardViews.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"

namespace {

// Seconds handed over as the record's cd, shared by both announcements below.
constexpr int FORESHOW_SECONDS = 5;
constexpr auto BATTLE_BEGINS_TITLE = "img_dupbegin.png";
constexpr auto ALL_PK_TITLE = "img_typemengmianzhan.png";
/// A knockout match's result.
constexpr int WON = 1;
// Any result other than these two opens no result window.
constexpr int LOST = 2;

/// A panel of the HUD's trace slot, which closes the one it holds.
template <class V>
void showTrace() {
    // The slot is given the view's name rather than its type. A panel already open is left alone,
    // so a repeated report does not rebuild it.
    if (!game().ui().isOpened<V>()) HudController::get().showTraceView(viewName<V>());
}

}  // namespace

void PeakCompetitionController::openPrepareTraceView() {
    showTrace<PeakCompetitionPrepareTraceView>();
}

void PeakCompetitionController::openStageTraceView() {
    showTrace<PeakCompetitionStageTraceView>();
}

void PeakCompetitionController::openMultiCombatTraceView() {
    showTrace<PeakCompetitionMultiCombatTraceView>();
}

// Opening again while the circle panel shows does nothing, so this may be called for each report
// of the circle.
void PeakCompetitionController::openPoisonCircleView() {
    PeakViews::open<PeakCompetitionPoisonCircleView>();
}

void PeakCompetitionController::closePoisonCircleView() {
    PeakViews::close<PeakCompetitionPoisonCircleView>();
}

// A countdown already on the screen stays as it is: PeakViews::open then ignores the new record,
// so a different title needs the old window closed first.
void PeakCompetitionController::openPeakCompetitionForeshowView(const PeakCountdownRecord& record) {
    PeakViews::open<PeakCompetitionForeshowView>(record);
}

void PeakCompetitionController::closePeakCompetitionForeshowView() {
    PeakViews::close<PeakCompetitionForeshowView>();
}

void PeakCompetitionController::openBeginCutDownView() {
    // Uses the same window as the free-for-all notice and differs from it only in the title image,
    // here with a countdown of 5.
    openPeakCompetitionForeshowView({.cd = FORESHOW_SECONDS, .titleUrl = BATTLE_BEGINS_TITLE});
}

void PeakCompetitionController::openAllPKModeNoticeView() {
    openPeakCompetitionForeshowView({.cd = FORESHOW_SECONDS, .titleUrl = ALL_PK_TITLE});
}

// The page name is handed on unchecked and picks the page inside the award window; an award window
// that is already open keeps its page.
void PeakCompetitionController::openPeakCompetitionAwardView(const std::string& pageName) {
    PeakViews::open<PeakCompetitionAwardView>(pageName);
}

void PeakCompetitionController::closePeakCompetitionAwardView() {
    PeakViews::close<PeakCompetitionAwardView>();
}

// The tab counts only when the window opens. With the window open on tab 1, a call with 2 changes
// nothing.
void PeakCompetitionController::openPeakCompetitionRankView(int tab) {
    PeakViews::open<PeakCompetitionRankView>(tab);
}

void PeakCompetitionController::closePeakCompetitionRankView() {
    PeakViews::close<PeakCompetitionRankView>();
}

void PeakCompetitionController::openPeakCompetitionPreviewView() {
    PeakViews::open<PeakCompetitionAwardPreviewView>();
}

void PeakCompetitionController::closePeakCompetitionPreviewView() {
    PeakViews::close<PeakCompetitionAwardPreviewView>();
}

// Takes no data with it, unlike the windows that are opened with a record or a result.
void PeakCompetitionController::openPeakCompetitionBoxAwardView() {
    PeakViews::open<PeakCompetitionBoxAwardView>();
}

void PeakCompetitionController::closePeakCompetitionBoxAwardView() {
    PeakViews::close<PeakCompetitionBoxAwardView>();
}

// One banner serves all the warning types. PeakViews::open would drop the record while the banner
// is open, so this method asks for the state itself. Example: with type 3 showing, a record of
// type 4 goes out as an event, and the open banner shows type 4 instead.
void PeakCompetitionController::openPeakCompetitionWarningView(const PeakWarningRecord& record) {
    if (game().ui().isOpened<PeakCompetitionWarningView>()) {
        return fireGlobalEvent(Event::UpdatePeakCompetitionWarningView{record});
    }
    // The check above has already shown that the banner is closed, so the UI is called directly.
    game().ui().open<PeakCompetitionWarningView>(record);
}

void PeakCompetitionController::closePeakCompetitionWarningView() {
    PeakViews::close<PeakCompetitionWarningView>();
}

void PeakCompetitionController::openPeakCompetitionRebornView(int rebornCount, const std::string& killerId,
                                                              const std::string& killerName) {
    // The killer's id and name are passed at opening only; a second call while the window is open
    // leaves the first killer on it.
    PeakViews::open<PeakCompetitionRebornView>(rebornCount, killerId, killerName);
}

void PeakCompetitionController::closePeakCompetitionRebornView() {
    PeakViews::close<PeakCompetitionRebornView>();
}

// Eliminations can follow each other faster than the notices disappear, so one that comes while
// they are open is added by event instead of being ignored. The survivor count travels with each
// name, so each notice keeps the count of its own moment.
void PeakCompetitionController::openPeakCompetitionEliminationView(const std::string& playerName, int survivorCount) {
    if (game().ui().isOpened<PeakCompetitionEliminationView>()) {
        return fireGlobalEvent(Event::UpdatePeakCompetitionEliminationView{playerName, survivorCount});
    }
    game().ui().open<PeakCompetitionEliminationView>(playerName, survivorCount);
}

void PeakCompetitionController::closePeakCompetitionEliminationView() {
    PeakViews::close<PeakCompetitionEliminationView>();
}

void PeakCompetitionController::openMultiCombatResultView() {
    PeakViews::open<PeakCompetitionMultiCombatResultView>();
}

void PeakCompetitionController::closeMultiCombatResultView() {
    PeakViews::close<PeakCompetitionMultiCombatResultView>();
}

void PeakCompetitionController::openPeakCompetitionBuffView() {
    PeakViews::open<PeakCompetitionBuffListView>();
}

void PeakCompetitionController::closePeakCompetitionBuffView() {
    PeakViews::close<PeakCompetitionBuffListView>();
}

// Like the announcements, a running countdown is not restarted by a second record.
void PeakCompetitionController::openPeakCompetitionBeginCountDownView(const PeakCountdownRecord& record) {
    PeakViews::open<PeakCompetitionBeginCountDownView>(record);
}

void PeakCompetitionController::closePeakCompetitionBeginCountDownView() {
    PeakViews::close<PeakCompetitionBeginCountDownView>();
}

void PeakCompetitionController::openSingleCombatBattleView() {
    PeakViews::open<PeakCompetitionSingleCombatBattleView>();
}

void PeakCompetitionController::closeSingleCombatBattleView() {
    PeakViews::close<PeakCompetitionSingleCombatBattleView>();
}

void PeakCompetitionController::openSingleCombatKoView(int result) {
    // The callback keeps the result by value, since the animation ends after this call has
    // returned. It also holds this controller, which must therefore outlive the window. For result
    // 2 the animation plays first and the lost window follows.
    PeakViews::open<PeakCompetitionSingleCombatKoView>([this, result] { openSingleCombatResultView(result); });
}

void PeakCompetitionController::openSingleCombatResultView(int result) {
    if (result == WON) return PeakViews::open<PeakCompetitionSingleCombatSuccessView>();
    // Being the last test, this lets an unknown result, such as 0, fall through without a window.
    if (result == LOST) PeakViews::open<PeakCompetitionSingleCombatFailView>();
}

// Either window may be the one on the screen, so both are closed and the caller need not remember
// the result.
void PeakCompetitionController::closeSingleCombatResultView() {
    PeakViews::close<PeakCompetitionSingleCombatSuccessView>();
    PeakViews::close<PeakCompetitionSingleCombatFailView>();
}
