/*
 * Takes the server's answers for the festival's activities, hands each to the data object that
 * keeps it, and tells the views through global events. The data is changed before the events are
 * fired, so that a listener reads the new state. Several handlers fire only when the data object
 * reports a real change or accepts the reply. The mall, the exchange, the lottery, the discount
 * shop, the revelry and the wheel share no data here, but many of them refresh the same red dot on
 * the activity tabs.
 */
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/tip/TipController.h"

void NewYearActivityModel::initData() {
    _mall.reset();
    _exchangeData.reset();
    _discountShopData.reset();
    initLotteryData();
    _revelryData.reset();
    // Unlike the others, the wheel is not emptied whole: its configuration and ranking stay.
    _happyRoll.forgetPlayer();
}

void NewYearActivityModel::initLotteryData() {
    _lottery.reset();
    // The delayed events of the lottery panel and of the revelry's configuration are both tied to
    // this owner, so replacing it concerns the two of them, not the lottery alone. It also has to
    // exist before either handler dereferences it.
    _dealDelay = std::make_unique<Owner>();
}

void NewYearActivityModel::initActivityShopInfo(const std::vector<FestivalShopItem>& list) {
    // A whole new list redraws the mall's view; the handler for changes below announces the items
    // instead. Both refresh the red dot, since prices and purchases decide it.
    _mall.init(list);
    fireGlobalEvent(Event::UpdateNewYearActivityMallView{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::updateActivityShopInfo(const std::vector<FestivalShopItem>& list) {
    _mall.update(list);
    fireGlobalEvent(Event::UpdateActivityShopInfoItem{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

std::int64_t NewYearActivityModel::getMainPlayerActivityScore() const {
    return MainPlayData::get().getFestivalShopScore();
}

void NewYearActivityModel::initExchangeInfo(const std::vector<FestivalExchangeRow>& rows) {
    _exchangeData.init(rows);
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::tryToUpdateRedOnExchange(const std::vector<std::int64_t>& itemIds) {
    // With the dot already lit there is nothing to add, and with the exchange open no dot is
    // raised. Leaving here also spares the bag lookups.
    if (_exchangeData.isRed() || game().ui().isOpened<FestivalExchangeView>()) return;
    std::vector<int> tids;
    for (const std::int64_t id : itemIds) {
        // The ids name single items in the bag, while rows are matched by template. An id that the
        // bag no longer holds is passed over.
        if (const auto item = BagController::getModel().getItemById(id)) tids.push_back(item->getTid());
    }
    if (!_exchangeData.completesRow(tids)) return;
    _exchangeData.setRed(true);
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::afterExchange(int index, int result, int times) {
    constexpr int GRANTED = 0;
    // Success is 0 for an exchange, but 1 for a discount shop purchase and for the revelry's
    // claims, so the checks cannot be shared.
    if (result != GRANTED) return;
    // The exchange is recorded first, and the row that comes back tells what one exchange gives.
    const auto row = _exchangeData.exchanged(index, times);
    if (!row) return log_warn("an exchange reply for the unknown row {}", index);
    // A copy, so that the multiplication below leaves the row's own awards as they are.
    std::vector<RewardRecord> gained = row->awards;
    // An award of 2 exchanged 3 times shows as 6. A negative count shows 0 rather than a negative
    // amount.
    for (RewardRecord& award : gained) award.num *= std::max(times, 0);
    TipController::get().showDCSortGiftResult(gained);
    fireGlobalEvent(Event::FestivalExchangeAfterExchange{});
}

void NewYearActivityModel::initFestivalLotteryPanelData(const SC_SEND_FESTIVAL_DRAW_PANEL& panel) {
    constexpr double NEW_DEAL_AFTER = 2;
    // The new deal is announced two seconds later, while the progress and the red dot are
    // refreshed at once.
    if (_lottery.initPanel(panel)) {
        game().timer().delayCallback(NEW_DEAL_AFTER, {*_dealDelay, [] { fireGlobalEvent(Event::ResetLotteryCard{}); }});
    }
    fireGlobalEvent(Event::UpdateLotteryProgress{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::resetLotteryAccAwardData(const std::vector<FestivalDrawAccAward>& awards) {
    // The latch is released before the events, so a listener that refreshes its claim buttons
    // finds no claim in flight.
    _lottery.claimLatch().release();
    _lottery.setAccAwards(awards);
    fireGlobalEvent(Event::UpdateLotteryProgress{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::lotterySuccessData(const SC_FESTIVAL_DRAW& draw) {
    // Released whether or not the card can be set; otherwise a draw that is turned down below
    // would block the next one.
    _lottery.drawLatch().release();
    if (_lottery.setCard(draw)) fireGlobalEvent(Event::LotterySuccess{.pos = draw.pos, .isHearsay = draw.isHearsay});
}

void NewYearActivityModel::showLotteryAwardData(const std::vector<RewardRecord>& pool) {
    _lottery.setPool(pool);
    fireGlobalEvent(Event::UpdateLotteryAward{});
}

void NewYearActivityModel::initFestivalLotteryLogsData(const std::vector<FestivalDrawLog>& personal,
                                                       const std::vector<FestivalDrawLog>& server) {
    // The merge tells whether there is something to announce; without it the record's view is left
    // alone.
    if (_lottery.mergeLogs(personal, server)) fireGlobalEvent(Event::UpdateLotteryRecord{});
}

void NewYearActivityModel::initDiscountShopInfo(const std::vector<DiscountShopGood>& goods,
                                                const std::vector<DiscountTier>& tiers) {
    _discountShopData.init(goods, tiers);
    fireGlobalEvent(Event::FestivalDiscountShopInfoInit{});
}

void NewYearActivityModel::initDiscountShopCart(const std::vector<DiscountCartEntry>& cart) {
    if (_discountShopData.initCart(cart)) fireGlobalEvent(Event::FestivalDiscountShopCartInfoInit{});
}

void NewYearActivityModel::afterDiscountShopBuy(int result, const std::vector<DiscountCartEntry>& bought) {
    constexpr int BOUGHT = 1;
    if (result != BOUGHT) return;
    const auto rewards = _discountShopData.afterBuy(bought);
    // A purchase without rewards shows no window, yet the event below still fires, as the purchase
    // itself went through.
    if (!rewards.empty()) TipController::get().showDCSortGiftResult(rewards);
    fireGlobalEvent(Event::FestivalDiscountAfterBuy{});
}

namespace {

std::int64_t today() {
    return Time::getZeroTime(GameData::get().getServerTime());
}

}  // namespace

bool NewYearActivityModel::getIsLookedInGame() const {
    // The stamp is compared for equality, so an earlier look counts only while today() gives the
    // value saved with it. The day comes from the server's time, not the device's clock.
    return game().preferences().getInt(FestivalDiscountCart::LOOKED_KEY) == today();
}

void NewYearActivityModel::setAlreadyLookedInGame() {
    game().preferences().setInt(FestivalDiscountCart::LOOKED_KEY, today());
}

void NewYearActivityModel::initRevelryConfig(const std::vector<RevelryAchieveRow>& rows,
                                             const std::vector<RevelryAccAward>& awards) {
    constexpr double RED_DOT_AFTER = 1;
    _revelryData.initConfig(rows, awards);
    // The configuration announces nothing at once; the red dot alone is refreshed, a second later.
    // The callback captures nothing, and the listeners read whatever state holds by then.
    game().timer().delayCallback(
        RED_DOT_AFTER, {*_dealDelay, [] { fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{}); }});
}

void NewYearActivityModel::updateRevelryInfo(const std::vector<RevelryProgress>& progress, std::int64_t value,
                                             const std::vector<int>& claimed) {
    const auto raised = _revelryData.update(progress, value, claimed);
    // Items and bar awards are announced apart, so a report that raises neither wakes no listener.
    if (raised.items) {
        fireGlobalEvent(Event::FestivalRevelryUpdateItems{});
        fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
    }
    if (raised.accAwards) fireGlobalEvent(Event::FestivalRevelryUpdateAccAwards{});
}

void NewYearActivityModel::afterRevelryGetAward(int index, int result) {
    const auto awards = _revelryData.afterGetAward(index, result);
    // Empty stands for an unknown row as well as for a refused claim; in both cases the state is
    // unchanged and there is nothing to show.
    if (!awards) return;
    // The awards travel with the event and their display is left to its listeners, whereas the
    // bar's award below is shown from here.
    fireGlobalEvent(Event::FestivalRevelryGetAward{.awards = *awards});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::afterRevelryGetAccAward(int index, int result) {
    const auto award = _revelryData.afterGetAccAward(index, result);
    if (!award) return;
    // A bar award is a single reward, wrapped in a list for the window that takes many.
    TipController::get().showDCSortGiftResult({*award});
    fireGlobalEvent(Event::FestivalRevelryGetAccAward{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

int NewYearActivityModel::getRevelryDays() const {
    return OperateActivityController::getModel().getActivityDays(OperateActivityDefine::TypeFestivalRevelry);
}

// The revelry's record does not know the date; its day queries take this value as their argument
// today.
int NewYearActivityModel::getRevelryCurDay() const {
    return OperateActivityController::getModel().getActivityCurDay(OperateActivityDefine::TypeFestivalRevelry);
}

void NewYearActivityModel::initRollPanelInfo(const SC_HAPPY_ROLL_CFG& cfg) {
    _happyRoll.initPanel(cfg);
    fireGlobalEvent(Event::HappyRollPanelUpdate{});
}

void NewYearActivityModel::initRollPlayerInfo(const SC_HAPPY_ROLL_INFO& info) {
    _happyRoll.initPlayer(info);
    fireGlobalEvent(Event::HappyRollPlayerInfoUpdate{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::initRollRanks(const std::vector<HappyRollRankEntry>& ranks) {
    _happyRoll.setRanks(ranks);
    fireGlobalEvent(Event::HappyRollRanksUpdate{});
}

void NewYearActivityModel::initRollLogs(const std::vector<HappyRollLog>& own, const std::vector<HappyRollLog>& server) {
    _happyRoll.appendLogs(own, server);
    fireGlobalEvent(Event::HappyRollLogUpdate{});
}

void NewYearActivityModel::rollAwardGet(const std::vector<RewardRecord>& items) {
    constexpr auto TITLE = "img_springSpinText02.png";
    // Comes before the check for an empty draw, so that such an answer does not leave the wheel
    // locked against the next roll.
    _happyRoll.rollLatch().release();
    if (items.empty()) return log_warn("a lucky wheel roll that drew nothing");
    // Kept before either path below, so the last draw can be read from the wheel whether its page
    // is open or not.
    _happyRoll.setAwardItems(items);
    // With the page open, the items go to it by event and the handler ends there. With it closed
    // there is no spin to wait for, so the request and the award window follow at once.
    if (game().ui().isOpened<FestivalHappyRollView>()) {
        fireGlobalEvent(Event::HappyRollAwardUpdate{.awardDataList = items});
        fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
        return;
    }
    OperateActivityController::get().csHappyRollGet();
    NewYearActivityController::get().openHappyRollAwardView({.titleUrl = TITLE, .awardDataList = items});
}

bool NewYearActivityModel::getRollAward(int need) {
    // Only a need that the configuration lists is marked as claimed; the result tells the caller
    // whether it was.
    if (!std::ranges::any_of(_happyRoll.activeAwards(),
                             [need](const HappyRollActiveAward& award) { return award.need_active == need; })) {
        log_warn("a claim reply for the lucky wheel's unknown award of {} rolls", need);
        return false;
    }
    _happyRoll.claim(need);
    return true;
}

bool NewYearActivityModel::isEnoughRoll(int count) const {
    const MainPlayData& player = MainPlayData::get();
    // The two balances are passed apart because the wheel never adds them up, and its money rule
    // may leave bound gold out.
    return _happyRoll.isEnoughRoll(count, player.getGold(), player.getBindGold());
}
