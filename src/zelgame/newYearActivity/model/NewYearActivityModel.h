// The state of every festival tab, one small class a tab, each with its own reset; a return to login resets them all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/newYearActivity/model/FestivalExchangeRows.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"

class NewYearActivityModel : public BaseModel {
public:
    NewYearActivityModel() { initData(); }
    /// Every tab as before the first packet.
    void initData();

    /// The festival mall.
    void initActivityShopInfo(const std::vector<FestivalShopItem>& list);
    void updateActivityShopInfo(const std::vector<FestivalShopItem>& list);
    const std::map<int, FestivalShopItem>& getActivityShopList() const { return _mall.entries(); }
    Ptr<const FestivalShopItem> getActivityShopVo(int index) const { return _mall.entry(index); }
    std::int64_t getMainPlayerActivityScore() const;
    bool getActivityShopViewIsOpen() const { return _mall.isViewed(); }
    void setActivityShopViewIsOpen(bool isViewed) { _mall.setViewed(isViewed); }
    const FestivalMall& mall() const { return _mall; }

    /// The card draw.
    void initFestivalLotteryPanelData(const SC_SEND_FESTIVAL_DRAW_PANEL& panel);
    void resetLotteryAccAwardData(const std::vector<FestivalDrawAccAward>& awards);
    void lotterySuccessData(const SC_FESTIVAL_DRAW& draw);
    void showLotteryAwardData(const std::vector<RewardRecord>& pool);
    void initFestivalLotteryLogsData(const std::vector<FestivalDrawLog>& personal,
                                     const std::vector<FestivalDrawLog>& server);
    bool isShowLotteryRedDot() const { return _lottery.isRed(); }
    FestivalLottery& lottery() { return _lottery; }

    /// The festival exchange.
    void initExchangeInfo(const std::vector<FestivalExchangeRow>& rows);
    const std::vector<FestivalExchangeItem>& getExchangeItemList(bool isRaising) { return _exchange.items(isRaising); }
    bool isRedOnExchange() const { return _exchange.isRed(); }
    void setIsRedOnExchange(bool isRed) { _exchange.setRed(isRed); }
    /// Items that grew in the bag, by item id: the dot rises when they complete a row while the page is closed.
    void tryToUpdateRedOnExchange(const std::vector<std::int64_t>& itemIds);
    /// A granted exchange shows its awards times the count; any other result changes nothing.
    void afterExchange(int index, int result, int times);

    /// The lucky wheel, whose packets the operating activities carry.
    void initRollPanelInfo(const SC_HAPPY_ROLL_CFG&) { notYetBuilt(); }
    void initRollPlayerInfo(const SC_HAPPY_ROLL_INFO&) { notYetBuilt(); }
    void initRollRanks(const std::vector<HappyRollRankEntry>&) { notYetBuilt(); }
    void initRollLogs(const std::vector<HappyRollLog>& /*own*/, const std::vector<HappyRollLog>& /*server*/) {
        notYetBuilt();
    }
    void rollAwardGet(const std::vector<RewardRecord>&) { notYetBuilt(); }
    void getRollAward(int /*index*/) { notYetBuilt(); }

private:
    FestivalMall _mall;
    FestivalExchangeRows _exchange;
    FestivalLottery _lottery;
    /// The new deal after an empty panel, which ends with the model at a return to login.
    std::unique_ptr<Owner> _dealDelay = std::make_unique<Owner>();
};
