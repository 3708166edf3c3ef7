// The extraterritorial boss dungeon: its trace panel, result window, wave count-down and the two award previews.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

/// What the wave count-down window shows: a wave's count-down (1) or the final boss's (2).
struct DupWaveCountDownData {
    int tipsType = 1;
    int timeCount = 0;  // seconds
    int waveIndex = 0;
};

class DupExtraterritorialBossController
    : public SubController<DupExtraterritorialBossController, DupModel, DupBaseController> {
public:
    /// Also closes the tips windows and forgets the run's rankings and markers.
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;

    // An open window keeps its data.
    void openWaveCountDownView(const DupWaveCountDownData& data);
    void openRankAwardPreviewView(int bossDifficulty);
    void openDropAwardPreviewView(int bossDifficulty);
    void closeWaveCountDownView();
    void closeRankAwardPreviewView();
    void closeDropAwardPreviewView();

private:
    static void openOnce(std::string_view name, const ViewArgs& args);
};
