// The girl box and its super box: opens their five windows, sends their requests and takes their replies. A paid
// request goes out once until its answer, the server's error for it or a resume.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"

class BeautyLotteryModel;
struct DrawAwardEntry;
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
namespace Event {
struct NewFuncOpen;
}  // namespace Event

/// What the super box window is opened with.
struct SuperLotteryViewArgs {
    /// Its close button leads back to the girl box window.
    bool openBeautyLotteryView = false;
};

/// What the result window shows.
struct DrawAwardViewArgs {
    std::vector<DrawAwardEntry> awardDataList;
    std::string titleUrl;
    /// 1 the girl box, 2 the super box.
    int voType = 1;
};

class BeautyLotteryController : public Controller<BeautyLotteryController, BeautyLotteryModel> {
public:
    /// Box kinds of the result and log windows.
    static constexpr int GIRL_BOX = 1;
    static constexpr int SUPER_BOX = 2;

    BeautyLotteryController();
    void gameStartCallback() override;
    void backLogin() override;

    void openEnter() override;
    void openBeautyLotteryView();
    void openSuperLotteryView(std::optional<SuperLotteryViewArgs> args = {});
    void openDrawAwardView(const DrawAwardViewArgs& args);
    void openBeautyLotteryLogView(int logKind, std::optional<int> page = {});
    /// The girl box's open flag as the server last sent it; the tip tells when it is not.
    bool isBeautyLotteryFunctionOpen(bool tellsWhy = false) const;
    bool isSuperLotteryFunctionOpen(bool tellsWhy = false) const;

    void requestBeautyLotteryViewData();
    /// 0 one draw, 1 ten draws; false when a draw is already in flight.
    bool requestDrawBeautyLottery(int drawKind);
    /// Sends a draw whose latch the caller already holds, as a draw again chosen in the result window.
    void sendDrawBeautyLottery(int drawKind);
    void requestBeautyLotteryLogData(int logType);
    void requestSuperLotteryViewData();
    /// 1 or 10 draws; false when a draw is already in flight.
    bool requestDrawSuperLottery(int times);
    void sendDrawSuperLottery(int times);
    void requestSuperLotteryLogData(int logType);
    bool requestSuperLotteryPetRefresh();
    void requestBeautyLotteryCount();
    void requestActivateSuperLottery();

    void onSCBeautyBoxPanelReturn(const SC_BEAUTY_BOX_PANEL_RETURN& packet);
    void onSCBeautyBoxLotteryReturn(const SC_BEAUTY_BOX_LOTTERY_RETURN& packet);
    void onSCGetLotteryLogReturn(const SC_GET_LOTTERY_LOG_RETURN& packet);
    /// Nothing to do: the exchange shows in the bag.
    void onSCGetExchangeCfgReturn(const SC_GET_EXCHANGE_CFG_RETURN& /*packet*/) {}
    /// The exchange shows in the bag; the pet card exchange only learns that its request was answered.
    void onSCBeautyBoxExchangeReturn(const SC_BEAUTY_BOX_EXCHANGE_RETURN& packet);
    void onSCSuperBeautyBoxOverTime(const SC_SUPER_BEAUTY_BOX_OVER_TIME& packet);
    void onSCSuperBeautyBoxPanel(const SC_SUPER_BEAUTY_BOX_PANEL& packet);
    void onSCSuperBeautyBoxRand(const SC_SUPER_BEAUTY_BOX_RAND& packet);
    void onSCSuperBeautyBoxLogs(const SC_SUPER_BEAUTY_BOX_LOGS& packet);
    void onSCSuperBeautyBoxRefresh(const SC_SUPER_BEAUTY_BOX_REFRESH& packet);
    void onSCSuperBeautyBoxTimes(const SC_SUPER_BEAUTY_BOX_TIMES& packet);
    void onSCSuperBeautyBoxOpen(const SC_SUPER_BEAUTY_BOX_OPEN& packet);

private:
    void addAllGlobalEventHandler() override;
    void onNewFuncOpen(const Event::NewFuncOpen& event);
};
