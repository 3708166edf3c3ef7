// The promotion rank activities' window: a tab a listed rank type, four featured companions taking turns, and for
// the shown type its time, the player's rank and values, the award rows and the ways to raise the measure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "layout/OpenServiceAtList.h"
#include "schema/rank_activity_cfg.h"
#include "zelgame/common/ShowcaseCarousel.h"
#include "zelgame/common/frames/NoTabFrames.h"

namespace zel {
struct ItemEvent;
}
namespace Event {
struct MapChange;
}
struct RankActivityPanelRecord;
struct RankActivityStateRecord;

class OpenActivityPromtRankContentView : public WelfareMasterNoTabView<layout::OpenServiceAtList> {
public:
    explicit OpenActivityPromtRankContentView(const ViewContext& context);

    void active(int rankType);
    void deactive() override;

    int getLookType() const { return _lookType; }

private:
    struct Tab {
        int rankType = 0;
        int sort = 0;
        RankActivityCfgRow row;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void buildTabs();
    void onTabAdd(const zel::ItemEvent& event);
    void onTabClicked(int rankType);
    void showPets();
    void turnPets();
    void showPetName();
    void drawPanel();
    void drawRightPanel(const RankActivityPanelRecord& panel, bool started, bool targetOnly);
    void drawTime(bool firstDrawing);
    void drawLinks(const RankActivityCfgRow& row);
    void onRowAdd(const zel::ItemEvent& event);
    /// Where a row stands among the award rows.
    struct MarkPlace {
        int index = 0;
        int awardIndex = 0;
        bool targetRow = false;
        bool started = false;
    };
    /// The row's claim mark and button for the state of its award.
    void showClaimMark(const layout::OpenServiceAtList::ListAward& cell, int state, const MarkPlace& place);
    void onLinkClicked(int linkId);
    void onMapChange(const Event::MapChange& event);
    void askWhenShown(int rankType);
    Ptr<const RankActivityCfgRow> shownRow() const;
    Ptr<const RankActivityStateRecord> shownState() const;
    bool hasStarted() const;
    const layout::RankRightPanel& rightPanel() const;

    int _lookType = 1;
    std::vector<Tab> _rankTableList;
    std::vector<int> _petIds;
    std::vector<int> _model;
    ShowcaseCarousel _carousel;
    TimerId _remainTimer = 0;
    TimerId _beautyMoveTimer = 0;
    bool _hasAwardCanGet = false;
    int _rowCount = 0;
};
