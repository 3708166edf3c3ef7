// The pet boss activity's window: the round's chain of stages five to a page, each with its boss, its recommended
// power against the formation's and its award preview; the extra awards of the round, the rank, the time left,
// the sweep and the fight.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/BeautyBoss.h"
#include "zelgame/common/ServerCountdown.h"

class PetBossView : public View<layout::BeautyBoss> {
public:
    using View::View;

    static constexpr int StagesPerPage = 5;

    void active();
    void deactive() override;
    int getCurrentPage() const { return _page; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onPageAdd(const zel::ItemEvent& event);
    void drawPage(const layout::BeautyBoss::Root::StagePage& page, int pageNumber);
    void onScrollEnded();
    void scrollTo(int page, double seconds);
    void refreshPageButtons();
    void refreshSweep();
    void removeSweepArrow();
    void refreshFight();
    void refreshRank();
    void refreshCountdown();
    void openPreview(int stage);
    void onStageChange();
    void onFight();
    void onSweep();
    int stageCount() const;
    int pageOfStage(int stage) const;

    int _page = 1;
    bool _scrolling = false;
    bool _firstRefresh = false;
    std::int64_t _lastPower = 0;
    ServerCountdown _countdown{*this};
};
