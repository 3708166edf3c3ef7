// The player's finished market deals, in a sales tab and a purchases tab, newest first.
#pragma once

#include <vector>

#include "layout/MarketRecord.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/common/frames/FramedView.h"

class MarketRecordView : public UnFullScreenViewMaster<layout::MarketRecord> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    void selectTab(int position, bool isOpening);
    void markTab(int position, bool marked);
    void drawList();
    void onRowAdd(const zel::ItemEvent& event);

    int _selectedIndex = 1;
    std::vector<MarketDealRecord> _pgvDatas;
};
