// The state of every festival tab, one small class a tab, each with its own reset; a return to login resets them all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/newYearActivity/model/FestivalDiscountCart.h"
#include "zelgame/newYearActivity/model/FestivalExchangeRows.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"
#include "zelgame/newYearActivity/model/FestivalRevelryRecord.h"
#include "zelgame/newYearActivity/model/FestivalWheel.h"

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

    /// The card draw; its reset also drops a pending new deal.
    void initLotteryData();
    void initFestivalLotteryPanelData(const SC_SEND_FESTIVAL_DRAW_PANEL& panel);
    void resetLotteryAccAwardData(const std::vector<FestivalDrawAccAward>& awards);
    void lotterySuccessData(const SC_FESTIVAL_DRAW& draw);
    void showLotteryAwardData(const std::vector<RewardRecord>& pool);
    void initFestivalLotteryLogsData(const std::vector<FestivalDrawLog>& personal,
                                     const std::vector<FestivalDrawLog>& server);
    bool isShowLotteryRedDot() const { return _lottery.isRed(); }
    int getLotteryTimes() const { return _lottery.drawsLeft(); }
    std::int64_t getLotteryCostGold() const { return _lottery.panel().gold; }
    std::int64_t getLotteryCostBindGold() const { return _lottery.panel().bind_gold; }
    std::int64_t getLotteryResetTime() const { return _lottery.panel().reset_time; }
    int getLotteryTotalDrawTimes() const { return _lottery.panel().total_draws; }
    std::int64_t getLotteryNeedGold() const { return _lottery.panel().gold_per_chance; }
    Ptr<const RewardRecord> getIsOpenedAndAwardByIndex(int position) const { return _lottery.card(position); }
    bool isResetCards() const { return _lottery.isResetCards(); }
    bool isAlreadyGotAward(int tid, std::int64_t num) const { return _lottery.isAlreadyGotAward(tid, num); }
    std::vector<RewardRecord> getLotteryAwardData() const { return _lottery.pool(); }
    std::vector<FestivalDrawAccAward> getLotteryTotalAwardData() const { return _lottery.accAwards(); }
    std::optional<FestivalDrawAccAward> getLotteryShowAccAwardData() const { return _lottery.shownAccAward(); }
    int getLotteryAccAwardStateByIndex(int position) const { return _lottery.accAwardState(position); }
    /// The bar's maximum and value.
    std::pair<int, int> getLotteryAccAwardBarInfo() const {
        return {FestivalLottery::BAR_MAXIMUM, _lottery.barValue()};
    }
    std::vector<FestivalDrawAccAward> getLotteryShowAccAwardViewData() const { return _lottery.accAwardWindowList(); }
    const std::vector<FestivalDrawLog>& getLotteryPersonalLog() const { return _lottery.personalLog(); }
    const std::vector<FestivalDrawLog>& getLotteryServerLog() const { return _lottery.serverLog(); }
    FestivalLottery& lottery() { return _lottery; }

    /// The discount shop.
    void initDiscountShopInfo(const std::vector<DiscountShopGood>& goods, const std::vector<DiscountTier>& tiers);
    void initDiscountShopCart(const std::vector<DiscountCartEntry>& cart);
    /// A granted purchase shows what it gave; any other result changes nothing.
    void afterDiscountShopBuy(int result, const std::vector<DiscountCartEntry>& bought);
    FestivalDiscountData& getDiscountAllData() { return _discountShopData.data(); }
    Ptr<const DiscountCartGood> getCartGoodInfo(int index) { return _discountShopData.cartGood(index); }
    DiscountDetail getDiscountDetailInfo() { return _discountShopData.detail(); }
    void removeGooodFromCart(int index) { _discountShopData.removeGood(index); }
    const FestivalDiscountCart& discountShop() const { return _discountShopData; }
    /// Once a day for the whole device, until the tab is opened.
    bool isRedOnDiscount() const { return !getIsLookedInGame(); }
    bool getIsLookedInGame() const;
    void setAlreadyLookedInGame();

    /// The revelry.
    void initRevelryConfig(const std::vector<RevelryAchieveRow>& rows, const std::vector<RevelryAccAward>& awards);
    void updateRevelryInfo(const std::vector<RevelryProgress>& progress, std::int64_t value,
                           const std::vector<int>& claimed);
    void afterRevelryGetAward(int index, int result);
    void afterRevelryGetAccAward(int index, int result);
    int getRevelryDays() const;
    int getRevelryCurDay() const;
    bool isHaveAwardOnRevelryByDay(int day) const { return _revelryData.isHaveAwardByDay(day, getRevelryCurDay()); }
    bool isHaveAwardOnRevelry() const { return _revelryData.isHaveAward(getRevelryCurDay()); }
    int getRevelryNextSelectedIndexSmart(int start = 1) const {
        return _revelryData.nextSelectedDay(start, getRevelryDays(), getRevelryCurDay());
    }
    std::vector<RevelryShownRow> getRevelryAwardDatasByDay(int day) const { return _revelryData.rowsOfDay(day); }
    const std::vector<FestivalShowcaseItem>& getRevelryShowDatas() { return _revelryData.showDatas(); }
    RevelryBar getRevelryAccAwardData() const { return _revelryData.bar(); }
    int getRevelryAccAwardDataNum() const { return _revelryData.accAwardCount(); }
    int getRevelryAccAwardState(int index) const { return _revelryData.accAwardState(index); }

    /// The festival exchange.
    void initExchangeInfo(const std::vector<FestivalExchangeRow>& rows);
    const std::vector<FestivalExchangeItem>& getExchangeItemList(bool isRaising) {
        return _exchangeData.items(isRaising);
    }
    bool isRedOnExchange() const { return _exchangeData.isRed(); }
    void setIsRedOnExchange(bool isRed) { _exchangeData.setRed(isRed); }
    /// Items that grew in the bag, by item id: the dot rises when they complete a row while the page is closed.
    void tryToUpdateRedOnExchange(const std::vector<std::int64_t>& itemIds);
    /// A granted exchange shows its awards times the count; any other result changes nothing.
    void afterExchange(int index, int result, int times);

    /// The lucky wheel, whose packets the operating activities carry.
    void initRollPanelInfo(const SC_HAPPY_ROLL_CFG& cfg);
    void initRollPlayerInfo(const SC_HAPPY_ROLL_INFO& info);
    void initRollRanks(const std::vector<HappyRollRankEntry>& ranks);
    void initRollLogs(const std::vector<HappyRollLog>& own, const std::vector<HappyRollLog>& server);
    /// A roll's items: the shown wheel turns to them; otherwise the award window shows them at once.
    void rollAwardGet(const std::vector<RewardRecord>& items);
    /// Marks the award of that need claimed; false, logged, for a need that no award has.
    bool getRollAward(int need);
    /// With the main player's gold and bound gold.
    bool isEnoughRoll(int count = FestivalWheel::ONCE) const;
    bool isRollActiveAwardCanGet(int need) const { return _happyRoll.isActiveAwardCanGet(need); }
    bool isRedOnHappyRoll() const { return _happyRoll.isRed(); }
    int getRollFreeTimes() const { return _happyRoll.freeTimes(); }
    std::int64_t getRollHappyValue() const { return _happyRoll.happyValue(); }
    const std::vector<HappyRollActiveAward>& getRollActiveAwards() const { return _happyRoll.activeAwards(); }
    FestivalWheel& happyRoll() { return _happyRoll; }

private:
    FestivalMall _mall;
    FestivalExchangeRows _exchangeData;
    FestivalDiscountCart _discountShopData;
    FestivalLottery _lottery;
    FestivalRevelryRecord _revelryData;
    FestivalWheel _happyRoll;
    /// The new deal after an empty panel, which ends with the model at a return to login.
    std::unique_ptr<Owner> _dealDelay = std::make_unique<Owner>();
};
