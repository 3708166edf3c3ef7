// What each activity button opens, and when it asks for attention.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

class ActivityCatalogue {
public:
    /// For a button of a line, or a folder's son. So far only the auction's opens anything.
    void open(int btnId) {
        if (btnId == FuncOpenDefine::FuncBtn::Auction) return AuctionController::get().openEnter(0);
        notYetBuilt();
    }
    bool isSonRed(int /*btnId*/) const { return notYetBuilt(false); }
    bool isSonHighlighted(int /*btnId*/) const { return notYetBuilt(false); }
    /// The red dots of all buttons.
    void refreshBtnsState() { notYetBuilt(); }
    void refreshRechargeFolderEffect() { notYetBuilt(); }
};
