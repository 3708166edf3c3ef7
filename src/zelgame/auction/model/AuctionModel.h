// The state of the auction.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class AuctionModel : public BaseModel {
public:
    bool isAuctionEnd(int /*auction*/) const { return notYetBuilt(true); }
};
