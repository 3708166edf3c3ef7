/*
 * Registers the auction's controller, protocol and views with the module row. AuctionView is the
 * page the master view names for both its tabs and gets no style of its own here; the other
 * windows are modal.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/AuctionProtocol.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionMasterView.h"
#include "zelgame/auction/view/AuctionSideViews.h"

void defineAuctionModule(ModuleRow& row) {
    row.controller<AuctionController>().protocol<AuctionProtocol>();
    row.view<AuctionMasterView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<AuctionView>();
    row.view<AuctionBounsView>({.style = UIDefine::MODAL});
    row.view<BounsRankView>({.style = UIDefine::MODAL});
    row.view<AuctionRecordView>({.style = UIDefine::MODAL});
    row.view<AuctionPreviewView>({.style = UIDefine::MODAL});
}
