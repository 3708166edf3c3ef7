// The controller of the leaderboards.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class RankModel;

class RankController : public Controller<RankController, RankModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
