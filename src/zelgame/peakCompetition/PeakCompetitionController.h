// The controller of the peak competition: its requests, the windows it opens for the server's reports and for
// other features, and what entering and leaving its three maps changes.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/view/notice/PeakCountdownRecord.h"

class PeakCompetitionModel;
namespace Event {
struct NewFuncOpen;
}

class PeakCompetitionController : public Controller<PeakCompetitionController, PeakCompetitionModel> {
public:
    /// The entry window, once the function is open and the window is not.
    void openEnter() override;
    void gameStartCallback() override;
    /// The next account starts from nothing; a reconnect keeps what was reported.
    void backLogin() override;

    // Requests.
    void requestEnterViewData();
    void requestEnterPrepare();
    void requestEnterCombat();
    void requestMultiCombatMyRankData();
    void requestMultiCombatReportData(int area = 0);
    void requestQuitWar();
    void requestSingleCombatMyRankData();
    void requestSingleCombatReportData(int area = 0);

    // The windows, each opened only when it is not open and closed only when it is.
    void openPrepareTraceView();
    void openStageTraceView();
    void openMultiCombatTraceView();
    void openPoisonCircleView();
    void closePoisonCircleView();
    void openPeakCompetitionForeshowView(const PeakCountdownRecord& record);
    void closePeakCompetitionForeshowView();
    /// The battle royale begins.
    void openBeginCutDownView();
    /// The free-for-all is announced.
    void openAllPKModeNoticeView();
    void openPeakCompetitionAwardView(const std::string& pageName = "PeakCompetitionSingleCombatAwardView");
    void closePeakCompetitionAwardView();
    /// Tab 1 the battle royale, 2 the knockout.
    void openPeakCompetitionRankView(int tab);
    void closePeakCompetitionRankView();
    void openPeakCompetitionPreviewView();
    void closePeakCompetitionPreviewView();
    void openPeakCompetitionBoxAwardView();
    void closePeakCompetitionBoxAwardView();
    /// Opens the banner, or hands the record to the open one.
    void openPeakCompetitionWarningView(const PeakWarningRecord& record);
    void closePeakCompetitionWarningView();
    void openPeakCompetitionRebornView(int rebornCount, const std::string& killerId, const std::string& killerName);
    void closePeakCompetitionRebornView();
    /// Opens the notices, or hands the elimination to the open ones.
    void openPeakCompetitionEliminationView(const std::string& playerName, int survivorCount);
    void closePeakCompetitionEliminationView();
    void openMultiCombatResultView();
    void closeMultiCombatResultView();
    /// The main player's war buffs.
    void openPeakCompetitionBuffView();
    void closePeakCompetitionBuffView();
    /// A knockout match begins in 1 to 5 seconds.
    void openPeakCompetitionBeginCountDownView(const PeakCountdownRecord& record);
    void closePeakCompetitionBeginCountDownView();
    void openSingleCombatBattleView();
    void closeSingleCombatBattleView();
    /// The knock-out animation, then the result window of the result.
    void openSingleCombatKoView(int result);
    /// 1 the won window, 2 the lost one; any other result opens nothing.
    void openSingleCombatResultView(int result);
    void closeSingleCombatResultView();

private:
    void addAllGlobalEventHandler() override;
    void onNewFuncOpen(const Event::NewFuncOpen& event);
};
