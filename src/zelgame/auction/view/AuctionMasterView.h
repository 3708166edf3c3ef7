// The auction window, a tab frame with one page a kind whose tabs cannot be switched, and that page: the lots with
// their bids, the state's count-down, the records and, for the guild auction, the player's dividend.
#pragma once

#include "layout/AreaWarAuction.h"
#include "zelgame/common/frames/TabFrame.h"

class auctionVo;

class AuctionMasterView : public FrameSmallTabView {
public:
    explicit AuctionMasterView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> kind = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
};

class AuctionView : public View<layout::AreaWarAuction> {
public:
    using View::View;

    void active(int kind = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshAll();
    void refreshLots();
    void showEmptyPanel();
    void refreshState();
    void refreshBouns();
    void onLotAdd(const zel::ItemEvent& event);
    void fillLot(Ptr<zel::Widget> cell, const auctionVo& lot);
    void onLotButton(int index, int button);

    int _kind = 0;
    bool _isOpen = false;
    TimerId _timer = 0;
};
