// The competition's rank window: the battle royale's ranks and survivors of an area, and the knockout's bracket of an
// area with its champion and schedule.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionRankList.h"
#include "layout/PeakCompetitionSingleCombatRank.h"
#include "zelgame/common/frames/TabFrame.h"
#include "zelgame/peakCompetition/view/rank/PeakAreaPicker.h"

class PeakCompetitionRankView : public FrameSmallTabView {
public:
    explicit PeakCompetitionRankView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// Opens on the tab of that id.
    void active(int tab = 1);

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
};

class PeakCompetitionMultiCombatRankView : public PeakAreaRankPage<layout::PeakCompetitionRankList> {
public:
    using PeakAreaRankPage::PeakAreaRankPage;

    void active(int tabId = 0);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onMyRank();
    void onReport();
    void drawRankRow(const zel::ItemEvent& event);
    void drawSurvivorRow(const zel::ItemEvent& event);

    bool _isInRoyale = false;
};

class PeakCompetitionSingleCombatRankView : public PeakAreaRankPage<layout::PeakCompetitionSingleCombatRank> {
public:
    using PeakAreaRankPage::PeakAreaRankPage;

    void active(int tabId = 0);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onMyRank();
    void onReport();
    void drawMyPlace();
    void drawBracket();
    void drawSlot(int position);
    void drawChampion();
    void drawSchedule();
};
