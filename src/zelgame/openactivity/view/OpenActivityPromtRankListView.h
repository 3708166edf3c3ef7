// The server's rank list of one promotion rank activity, with tabs for the other ranked ones and the player's own
// row.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/OpenServerRanking.h"
#include "protocol/OpenActivityProtocol.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

class OpenActivityPromtRankListView : public UnFullScreenViewMaster<layout::OpenServerRanking> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(int rankType);
    int getLookType() const { return _lookType; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawTabs();
    void onTabClicked(int rankType);
    void drawList();
    void onRowAdd(const zel::ItemEvent& event);
    void drawOwnRow();

    int _lookType = 1;
    std::vector<int> _rankTableList;
    std::vector<RankActivityRankRow> _rankListData;
};
