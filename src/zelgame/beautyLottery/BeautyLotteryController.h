// The controller of the beauty lottery.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BeautyLotteryModel;
struct SC_BEAUTY_BOX_PANEL_RETURN;
struct SC_BEAUTY_BOX_LOTTERY_RETURN;
struct SC_GET_LOTTERY_LOG_RETURN;
struct SC_GET_EXCHANGE_CFG_RETURN;
struct SC_BEAUTY_BOX_EXCHANGE_RETURN;
struct SC_SUPER_BEAUTY_BOX_OVER_TIME;
struct SC_SUPER_BEAUTY_BOX_PANEL;
struct SC_SUPER_BEAUTY_BOX_RAND;
struct SC_SUPER_BEAUTY_BOX_LOGS;
struct SC_SUPER_BEAUTY_BOX_REFRESH;
struct SC_SUPER_BEAUTY_BOX_TIMES;
struct SC_SUPER_BEAUTY_BOX_OPEN;

class BeautyLotteryController : public Controller<BeautyLotteryController, BeautyLotteryModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void openBeautyLotteryView() { notYetBuilt(); }
    void openSuperLotteryView() { notYetBuilt(); }
    bool isBeautyLotteryFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
    void onSCBeautyBoxPanelReturn(const SC_BEAUTY_BOX_PANEL_RETURN& /*packet*/) { notYetBuilt(); }
    void onSCBeautyBoxLotteryReturn(const SC_BEAUTY_BOX_LOTTERY_RETURN& /*packet*/) { notYetBuilt(); }
    void onSCGetLotteryLogReturn(const SC_GET_LOTTERY_LOG_RETURN& /*packet*/) { notYetBuilt(); }
    /// Nothing to do: the exchange shows in the bag.
    void onSCGetExchangeCfgReturn(const SC_GET_EXCHANGE_CFG_RETURN& /*packet*/) {}
    /// Nothing to do: the exchange shows in the bag.
    void onSCBeautyBoxExchangeReturn(const SC_BEAUTY_BOX_EXCHANGE_RETURN& /*packet*/) {}
    void onSCSuperBeautyBoxOverTime(const SC_SUPER_BEAUTY_BOX_OVER_TIME& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxPanel(const SC_SUPER_BEAUTY_BOX_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxRand(const SC_SUPER_BEAUTY_BOX_RAND& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxLogs(const SC_SUPER_BEAUTY_BOX_LOGS& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxRefresh(const SC_SUPER_BEAUTY_BOX_REFRESH& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxTimes(const SC_SUPER_BEAUTY_BOX_TIMES& /*packet*/) { notYetBuilt(); }
    void onSCSuperBeautyBoxOpen(const SC_SUPER_BEAUTY_BOX_OPEN& /*packet*/) { notYetBuilt(); }
};
