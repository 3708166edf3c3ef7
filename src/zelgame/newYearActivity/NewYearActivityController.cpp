/*
 * Links the festival pages to the server: requests go out through the cs methods, and replies are
 * handed to the model, which holds the state of mall, exchange, lottery, discount shop and
 * revelry. The current theme comes from the operating activities and decides whether the entrance
 * shows and which page data the window gets. Draws and award claims pass a latch in the model
 * before they are sent. Bag, level, score and window events keep the red dots and the entrance up
 * to date.
 */
#include "zelgame/newYearActivity/NewYearActivityController.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/newYearActivity/view/NewYearActivityFireworksView.h"
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace NewYearActivityDefine;

OperateActivityModel& operating() {
    return OperateActivityController::getModel();
}

int currentTheme() {
    return operating().getCurOpenedThemeType();
}

}  // namespace

void NewYearActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerLevel>(&NewYearActivityController::onPlayerLevelUpdate);
    addGlobalEventHandler(&NewYearActivityController::onUIOpen);
    addGlobalEventHandler<Event::UpdateFestivalShopScore>(&NewYearActivityController::onUpdateFestivalShopScore);
    addGlobalEventHandler<Event::UpdateLanternFestivalScore>(&NewYearActivityController::onUpdateLanternFestivalScore);
    addGlobalEventHandler(&NewYearActivityController::onBagAdd);
}

// A refused draw frees the cards again, a refused claim its button, and a refused roll or claim the wheel's; the
// operating activities carry the roll's packets. After a resume the pages redraw from what the server sends; nothing
// is drawn again by itself.
NewYearActivityController::NewYearActivityController() {
    // Each latch is tied to the id of the request it guards. A request sent under a latch that is
    // not listed with its id here would not have that latch freed on refusal.
    guardRequests(getModel().lottery().drawLatch(), {CS_FESTIVAL_DRAW::ID});
    guardRequests(getModel().lottery().claimLatch(), {CS_FESTIVAL_DRAW_AWARD::ID});
    guardRequests(getModel().happyRoll().rollLatch(), {CS_HAPPY_ROLL::ID});
    guardRequests(getModel().happyRoll().claimLatches(), {CS_HAPPY_ROLL_ACTIVE_AWARD::ID});
}

// Resets the model so that data of the previous login does not carry over to the next.
void NewYearActivityController::backLogin() {
    getModel().initData();
}

void NewYearActivityController::onSysytemReset() {
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

// Returns false only when the wanted tab is known and closed. Without an index the check is
// skipped, and an index that is not in the list passes through to the window as it is.
bool NewYearActivityController::openFestivalActivityView(std::optional<int> index) {
    if (index) {
        const auto tabs = tabViewList();
        const auto tab = std::ranges::find(tabs, *index, &FestivalTabEntry::index);
        // The end test must come first, since the iterator may not be dereferenced when no tab
        // matched.
        if (tab != tabs.end() && !tab->functionOpen(std::nullopt)) {
            TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
            return false;
        }
    }
    const ActivityOpenRequest request{.index = index, .data = FestivalPageData{.themeType = currentTheme()}};
    // A window that is already open is switched to the requested page instead of being opened a
    // second time; both paths get the same request.
    if (const auto frame = game().ui().getOpenedUI<FestivalActivityView>()) {
        frame->choosePageByData(request);
    } else {
        game().ui().open<FestivalActivityView>(request);
    }
    return true;
}

// A theme that is not the current one leaves the window alone, so the end of one festival does not
// close the window of another. The call has to come while the ending theme is still the current
// one.
void NewYearActivityController::closeNewYearActivityView(int theme) {
    if (theme == currentTheme()) game().ui().close<FestivalActivityView>();
}

void NewYearActivityController::openFireworksUseView() {
    if (!game().ui().isOpened<NewYearActivityFireworksView>()) game().ui().open<NewYearActivityFireworksView>();
}

void NewYearActivityController::closeFireworksUseView() {
    game().ui().close<NewYearActivityFireworksView>();
}

// Relies on the order of the theme numbers: the common theme and those above it show the button,
// lower values hide it.
bool NewYearActivityController::getNewYearBtnIsShow() const {
    return currentTheme() >= OperateActivityDefine::THEMME_TYPE_COMMON;
}

// A closed tab cannot light the button, whatever its red dot says. Tabs may have no red-dot
// function, so it is tested before it is called. The search ends at the first lit tab.
bool NewYearActivityController::getNewYearActivityBtnIsShowRed() const {
    return std::ranges::any_of(tabViewList(), [](const FestivalTabEntry& tab) {
        return tab.functionOpen(std::nullopt) && tab.redDotFunc && tab.redDotFunc(std::nullopt);
    });
}

// Goes through the theme's update call rather than getCurOpenedThemeType, so it is not a plain
// read; its result tells onPlayerLevelUpdate whether to announce anything.
bool NewYearActivityController::checkActivityIsCanOpenLvl() {
    return operating().updateCurOpenedThemeType();
}

// Asks about the beast activity under the New Year theme alone; isBeastActivityOpen passes no
// theme.
bool NewYearActivityController::isNewYearBeastActivityOpen() const {
    return operating().getActivityOpen(OperateActivityDefine::THEMME_TYPE_NEWYEAR,
                                       OperateActivityDefine::TypeMonsterName);
}

bool NewYearActivityController::isBeastActivityOpen() const {
    return operating().getActivityOpen(std::nullopt, OperateActivityDefine::TypeMonsterName);
}

// Most level changes need no redraw of the entrance, so both events wait for the update call to
// return true.
void NewYearActivityController::onPlayerLevelUpdate() {
    if (!checkActivityIsCanOpenLvl()) return;
    fireGlobalEvent(Event::OperateActivityEnterRed{});
    fireGlobalEvent(Event::OperateActivityEnterVisible{});
}

// The mall's answer depends on the player's present activity score, which is read anew on each
// call.
bool NewYearActivityController::isNewYearActivityMallIsShowRed() const {
    return getModel().mall().isRed(getModel().getMainPlayerActivityScore());
}

// The view is recognised by its name, so renaming it means changing this string too. The flag is
// set before the event goes out, so that a listener reading it finds the new value.
void NewYearActivityController::onUIOpen(const Event::UIOpen& event) {
    if (!event.view || event.view->getName() != "NewYearActivityMallView") return;
    getModel().setActivityShopViewIsOpen(true);
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

// Undoes what onUIOpen set: the mall counts as opened until the score next changes, then the tabs'
// red dots are worked out again.
void NewYearActivityController::onUpdateFestivalShopScore() {
    getModel().setActivityShopViewIsOpen(false);
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityController::onUpdateLanternFestivalScore() {
    onUpdateFestivalShopScore();
}

void NewYearActivityController::onCSFesivalShopBuy(int index, std::optional<int> activityId) {
    // The activity id travels as text, so 12 goes out as the characters 12.
    sendNetMsg(CS_FESIVAL_SHOP_BUY{.index = index, .activity_id = activityId ? std::to_string(*activityId) : ""});
}

void NewYearActivityController::onSCSendShopInfo(const SC_SEND_SHOP_INFO& packet) {
    getModel().initActivityShopInfo(packet.list);
}

void NewYearActivityController::onSCUpdateShopInfo(const SC_UPDATE_SHOP_INFO& packet) {
    getModel().updateActivityShopInfo(packet.list);
}

// The ids of the added items are passed on, since a new item may complete what an exchange asks
// for.
void NewYearActivityController::onBagAdd(const Event::BagAdd& event) {
    getModel().tryToUpdateRedOnExchange(event.ids);
}

void NewYearActivityController::openHappyRollAwardView(const HappyRollAwardArgs& args) {
    game().ui().open<HappyRollAwardGetView>(args);
}

void NewYearActivityController::csFestivalExchange(int index, int times) {
    sendNetMsg(CS_AA_EXCHANGE{.index = index, .times = times});
}

void NewYearActivityController::onSCAaExchangeInfo(const SC_AA_EXCHANGE_INFO& packet) {
    getModel().initExchangeInfo(packet.rows);
}

// The result is not judged here, so a failed exchange reaches the model as well, with its row and
// times.
void NewYearActivityController::onSCAaExchange(const SC_AA_EXCHANGE& packet) {
    getModel().afterExchange(packet.index, packet.result, packet.times);
}

void NewYearActivityController::csSendFestivalDrawLog() {
    sendNetMsg(CS_SEND_FESTIVAL_DRAW_LOG{});
}

void NewYearActivityController::csFestivalDraw(int position) {
    // The latch is taken before sending; when take gives false, the call ends without a packet.
    // This keeps a second tap from drawing again while a draw is pending.
    if (getModel().lottery().drawLatch().take()) sendNetMsg(CS_FESTIVAL_DRAW{.pos = position});
}

// Has a latch of its own, so a pending draw does not block a claim. The award is named by the
// number of draws it needs, not by a position.
void NewYearActivityController::csFestivalDrawAward(int needTimes) {
    if (getModel().lottery().claimLatch().take()) sendNetMsg(CS_FESTIVAL_DRAW_AWARD{.need_times = needTimes});
}

void NewYearActivityController::csShowFestivalDraw() {
    sendNetMsg(CS_SHOW_FESTIVAL_DRAW{});
}

void NewYearActivityController::openShowLotteryAwardView() {
    game().ui().open<ShowLotteryAwardView>();
}

void NewYearActivityController::openShowLotteryAccAwardView() {
    game().ui().open<ShowLotteryAccAwardView>();
}

void NewYearActivityController::onSCSendFestivalDrawPanel(const SC_SEND_FESTIVAL_DRAW_PANEL& packet) {
    getModel().initFestivalLotteryPanelData(packet);
}

void NewYearActivityController::onSCSendFestivalDrawLog(const SC_SEND_FESTIVAL_DRAW_LOG& packet) {
    getModel().initFestivalLotteryLogsData(packet.personal, packet.server);
}

// A draw's reply goes to the model whole, while the pool and accumulated-award replies pass on one
// field.
void NewYearActivityController::onSCFestivalDraw(const SC_FESTIVAL_DRAW& packet) {
    getModel().lotterySuccessData(packet);
}

void NewYearActivityController::onSCShowFestivalDraw(const SC_SHOW_FESTIVAL_DRAW& packet) {
    getModel().showLotteryAwardData(packet.pool);
}

void NewYearActivityController::onSCFestivalDrawAward(const SC_FESTIVAL_DRAW_AWARD& packet) {
    getModel().resetLotteryAccAwardData(packet.acc_awards);
}

void NewYearActivityController::csDiscountShopChoose(int index, int units) {
    sendNetMsg(CS_DISCOUNT_SHOP_CHOOSE{.index = index, .num = units});
}

// The packet names no goods: what is bought rests on the choices sent earlier through
// csDiscountShopChoose.
void NewYearActivityController::csDiscountShopBuy() {
    sendNetMsg(CS_DISCOUNT_SHOP_BUY{});
}

void NewYearActivityController::onSCDiscountShopInfo(const SC_DISCOUNT_SHOP_INFO& packet) {
    getModel().initDiscountShopInfo(packet.goods, packet.tiers);
}

void NewYearActivityController::onSCDiscountShopCart(const SC_DISCOUNT_SHOP_CART& packet) {
    getModel().initDiscountShopCart(packet.cart);
}

// The result goes along with the bought list, and the model tells success from failure.
void NewYearActivityController::onSCDiscountShopBuy(const SC_DISCOUNT_SHOP_BUY& packet) {
    getModel().afterDiscountShopBuy(packet.result, packet.bought);
}

// The row is claimed by its index, and the reply in onSCAaRevelryAchieveAward brings an index back
// with the result.
void NewYearActivityController::csRevelryGetAward(int index) {
    log_debug("the revelry row {} is claimed", index);
    sendNetMsg(CS_AA_REVELRY_ACHIEVE_AWARD{.index = index});
}

// Bar awards have their own packet and reply, so their indexes are separate from those of the
// rows.
void NewYearActivityController::csRevelryGetAccAward(int index) {
    log_debug("the revelry bar award {} is claimed", index);
    sendNetMsg(CS_AA_REVELRY_TARGET_AWARD{.index = index});
}

void NewYearActivityController::onSCAaRevelryAchieveCfg(const SC_AA_REVELRY_ACHIEVE_CFG& packet) {
    getModel().initRevelryConfig(packet.rows, packet.acc_awards);
}

// Progress, bar value and claims come apart from the rows and awards they refer to, which
// onSCAaRevelryAchieveCfg delivers.
void NewYearActivityController::onSCAaRevelryAchieve(const SC_AA_REVELRY_ACHIEVE& packet) {
    getModel().updateRevelryInfo(packet.progress, packet.acc_value, packet.claimed);
}

void NewYearActivityController::onSCAaRevelryAchieveAward(const SC_AA_REVELRY_ACHIEVE_AWARD& packet) {
    getModel().afterRevelryGetAward(packet.index, packet.result);
}

// Failure is passed on too; the model gets index and result and decides what changes.
void NewYearActivityController::onSCAaRevelryTargetAward(const SC_AA_REVELRY_TARGET_AWARD& packet) {
    getModel().afterRevelryGetAccAward(packet.index, packet.result);
}
