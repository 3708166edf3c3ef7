// The state of the auction.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class AuctionModel : public BaseModel {
public:
    bool isAuctionEnd(int /*auction*/) const { return notYetBuilt(true); }
};
