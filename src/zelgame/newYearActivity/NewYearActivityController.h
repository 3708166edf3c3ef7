// The controller of the festival activities: the festival window's entry, the festival theme that the level can
// change, the HUD's queries, and each tab's packets and requests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/common/frames/ActivityFrameSmallTabView.h"

class NewYearActivityModel;
struct HappyRollAwardArgs;
namespace Event {
struct UIOpen;
struct BagAdd;
}  // namespace Event
struct SC_SEND_FESTIVAL_DRAW_PANEL;
struct SC_SEND_FESTIVAL_DRAW_LOG;
struct SC_FESTIVAL_DRAW;
struct SC_SHOW_FESTIVAL_DRAW;
struct SC_FESTIVAL_DRAW_AWARD;
struct SC_SEND_SHOP_INFO;
struct SC_UPDATE_SHOP_INFO;
struct SC_DISCOUNT_SHOP_INFO;
struct SC_DISCOUNT_SHOP_CART;
struct SC_DISCOUNT_SHOP_BUY;
struct SC_AA_REVELRY_ACHIEVE_CFG;
struct SC_AA_REVELRY_ACHIEVE;
struct SC_AA_REVELRY_ACHIEVE_AWARD;
struct SC_AA_REVELRY_TARGET_AWARD;
struct SC_AA_EXCHANGE_INFO;
struct SC_AA_EXCHANGE;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
    NewYearActivityController();
    void backLogin() override;
    /// A new day of the festival may bring a red dot: the discount shop's daily one, the revelry's rows of the day.
    void onSysytemReset() override;

    /// Opens the festival window on the request's tab, or switches the open one to it; false when that tab is not
    /// open under the current theme, which the player is told.
    bool openFestivalActivityView(std::optional<int> index = {});
    bool openNewYearActivityView(std::optional<int> index = {}) { return openFestivalActivityView(index); }
    bool openLanternFestivalMainView(std::optional<int> index = {}) { return openFestivalActivityView(index); }
    /// Closes the festival window only while the theme it was opened under is still the current one.
    void closeNewYearActivityView(int theme);

    /// The fireworks panel over the HUD; opening it again keeps its selection.
    void openFireworksUseView();
    void closeFireworksUseView();

    /// A festival theme is current.
    bool getNewYearBtnIsShow() const;
    /// Some tab open under the current theme has something to do.
    bool getNewYearActivityBtnIsShowRed() const;
    /// Recomputes the theme; true only when it became another theme.
    bool checkActivityIsCanOpenLvl();
    /// The beast runs under the New Year theme.
    bool isNewYearBeastActivityOpen() const;
    /// The beast runs under whatever theme is current.
    bool isBeastActivityOpen() const;

    /// The mall's tab dot: festival points buy something not bought out, and the mall was not looked at since.
    bool isNewYearActivityMallIsShowRed() const;
    void onCSFesivalShopBuy(int index, std::optional<int> activityId);
    /// The card draw; a draw, or a claim, is sent while none waits for its answer.
    void csSendFestivalDrawLog();
    void csFestivalDraw(int position);
    void csFestivalDrawAward(int needTimes);
    void csShowFestivalDraw();
    void openShowLotteryAwardView();
    void openShowLotteryAccAwardView();
    void onSCSendFestivalDrawPanel(const SC_SEND_FESTIVAL_DRAW_PANEL& packet);
    void onSCSendFestivalDrawLog(const SC_SEND_FESTIVAL_DRAW_LOG& packet);
    void onSCFestivalDraw(const SC_FESTIVAL_DRAW& packet);
    void onSCShowFestivalDraw(const SC_SHOW_FESTIVAL_DRAW& packet);
    void onSCFestivalDrawAward(const SC_FESTIVAL_DRAW_AWARD& packet);
    void onSCSendShopInfo(const SC_SEND_SHOP_INFO& packet);
    void onSCUpdateShopInfo(const SC_UPDATE_SHOP_INFO& packet);
    /// The discount shop: every change of a cart line goes to the server, which buys its own copy of the cart.
    void csDiscountShopChoose(int index, int units);
    void csDiscountShopBuy();
    void onSCDiscountShopInfo(const SC_DISCOUNT_SHOP_INFO& packet);
    void onSCDiscountShopCart(const SC_DISCOUNT_SHOP_CART& packet);
    void onSCDiscountShopBuy(const SC_DISCOUNT_SHOP_BUY& packet);
    /// The revelry's claims; each is written to the debug log with its index.
    void csRevelryGetAward(int index);
    void csRevelryGetAccAward(int index);
    void onSCAaRevelryAchieveCfg(const SC_AA_REVELRY_ACHIEVE_CFG& packet);
    void onSCAaRevelryAchieve(const SC_AA_REVELRY_ACHIEVE& packet);
    void onSCAaRevelryAchieveAward(const SC_AA_REVELRY_ACHIEVE_AWARD& packet);
    void onSCAaRevelryTargetAward(const SC_AA_REVELRY_TARGET_AWARD& packet);
    /// The lucky wheel's award window, which shows a roll's items.
    void openHappyRollAwardView(const HappyRollAwardArgs& args);
    void csFestivalExchange(int index, int times);
    void onSCAaExchangeInfo(const SC_AA_EXCHANGE_INFO& packet);
    void onSCAaExchange(const SC_AA_EXCHANGE& packet);

private:
    void addAllGlobalEventHandler() override;
    void onPlayerLevelUpdate();
    void onUIOpen(const Event::UIOpen& event);
    void onUpdateFestivalShopScore();
    void onUpdateLanternFestivalScore();
    void onBagAdd(const Event::BagAdd& event);
};
