// The controller of the love track.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class LoveModel;
struct SC_PLAYER_QINGYUAN;
struct SC_PLAYER_QINGYUAN_AWARD;
struct SC_QINGYUAN_STAGE_AWARD;
struct SC_UPDATE_QINGYUAN_INFO;

class LoveController : public Controller<LoveController, LoveModel> {
public:
    void onSCPlayerQingyuan(const SC_PLAYER_QINGYUAN&) { notYetBuilt(); }
    void onSCPlayerQingyuanAward(const SC_PLAYER_QINGYUAN_AWARD&) { notYetBuilt(); }
    void onSCQingyuanStageAward(const SC_QINGYUAN_STAGE_AWARD&) { notYetBuilt(); }
    void onSCUpdateQingyuanInfo(const SC_UPDATE_QINGYUAN_INFO&) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
