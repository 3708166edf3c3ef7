// The state of the auction.
#pragma once

#include "core/mvc/BaseModel.h"

class AuctionModel : public BaseModel {
public:
};
