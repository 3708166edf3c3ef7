// The girl box as the server shows it in the tests: its board, counts, super box and prizes.
#pragma once

#include <vector>

#include "protocol/DrawProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/global/GameData.h"

// Helpers hand state to the model as server messages, so a test passes through the same handlers
// as play does. Ten draws cost 1800 here, less than ten single ones at 200, so the two prices
// can't be mistaken for each other.
class GirlBoxTest : public InGame {
protected:
    static constexpr int CARD = 2190101;
    static constexpr int SUPER_CARD = 2190102;
    static constexpr int ONCE_GOLD = 200;
    static constexpr int TEN_GOLD = 1800;

    static BeautyLotteryModel& model() { return BeautyLotteryController::getModel(); }
    // Past fourteen entries the table starts over. Entry 12 repeats the tid of entry 0, so a full
    // board holds a duplicate.
    static std::vector<RewardRecord> board(int entries = 14) {
        static constexpr int tids[] = {2180001,  2180003,  2180004,  2180006, 2181005, 2181002, 11000213,
                                       11000211, 11000214, 11000212, 2050001, 2190101, 2180001, 11000106};
        std::vector<RewardRecord> records;
        for (int index = 0; index < entries; ++index) records.push_back({.tid = tids[index % 14], .num = 1});
        return records;
    }
    // Just the first prize is marked for the server's log, whatever the count; a count of 0 gives
    // an empty list.
    static std::vector<DrawAwardEntry> prizes(int count) {
        std::vector<DrawAwardEntry> list;
        for (int index = 0; index < count; ++index)
            list.push_back(
                {.item = {.tid = index == 0 ? 11000213 : 2050001, .num = 1}, .is_server_log = index == 0 ? 1 : 0});
        return list;
    }
    // One draw is free by default; tests about paying pass 0.
    void receivePanel(int freeDraws = 1, int entries = 14) {
        receive(SC_BEAUTY_BOX_PANEL_RETURN{.isOpen = 1,
                                           .onceFreeCount = freeDraws,
                                           .itemDataList = board(entries),
                                           .onceGoldCost = ONCE_GOLD,
                                           .tenTimesGoldCost = TEN_GOLD,
                                           .onceConsumeItemTid = CARD,
                                           .onceConsumeItemCount = 1});
    }
    void receiveSuperPanel(int freeDraws = 0, int canRefresh = 1) {
        SC_SUPER_BEAUTY_BOX_PANEL panel{.onceFreeCount = freeDraws,
                                        .petId = 231,
                                        .petItemTid1 = 2191001,
                                        .petItemTid2 = 2191002,
                                        .onceGoldCost = 300,
                                        .tenTimesGoldCost = 2800,
                                        .refreshGoldCost = 100,
                                        .onceConsumeItemTid = SUPER_CARD,
                                        .onceConsumeItemCount = 1,
                                        .canRefresh = canRefresh};
        // Integer division leaves the leading digits: 11000213 gives 11 and is featured, 2180001
        // gives 2 and is not. Four of these twelve are.
        for (const RewardRecord& item : board(12))
            panel.itemDataList.push_back({.item = item, .is_special_show = item.tid / 1000000 == 11});
        receive(panel);
    }
    // The end is an absolute server time, so the box runs out as a test advances its clock.
    void openSuperBox(std::int64_t secondsLeft = 3600) {
        receive(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = GameData::get().getServerTime() + secondsLeft});
        receiveSuperPanel();
    }
    // Replaces the bag's content; an empty list takes the cards away again.
    void holdItems(std::vector<ItemRecord> items) {
        receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 50, .items = std::move(items)});
    }
};
