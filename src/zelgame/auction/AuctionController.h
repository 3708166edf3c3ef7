// The controller of the auction.
#pragma once

#include "core/mvc/BaseController.h"

class AuctionModel;

class AuctionController : public Controller<AuctionController, AuctionModel> {
public:
};
