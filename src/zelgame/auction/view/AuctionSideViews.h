// The windows around the auction page: the dividend, the territory war ranking behind it, the records of a kind and
// the preview of one territory's lots. All but the preview close once both auctions have ended.
#pragma once

#include "layout/AreaWarAuctionItemPreview.h"
#include "layout/AreaWarAuctionRankTips.h"
#include "layout/AreaWarAuctionRecord.h"
#include "layout/AreaWarAuctionTips.h"
#include "zelgame/common/frames/FramedView.h"

class AuctionBounsView : public UnFullScreenViewMaster<layout::AreaWarAuctionTips> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
};

class BounsRankView : public UnFullScreenViewMaster<layout::AreaWarAuctionRankTips> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void addAllGlobalEventHandler() override;
};

class AuctionRecordView : public UnFullScreenViewMaster<layout::AreaWarAuctionRecord> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// `type` is the auction kind whose records show.
    void active(int type = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void chooseTab(int type);
    void refreshTabs();
    void refreshList();
    void onLineAdd(const zel::ItemEvent& event);

    int _type = 0;
};

class AuctionPreviewView : public UnFullScreenViewMaster<layout::AreaWarAuctionItemPreview> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(int stationId = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void onGoClicked();
};
