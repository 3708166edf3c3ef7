/*
 * Draws the discount shop tab, a goods grid beside a cart, and turns presses into edits of the
 * cart. The cart lives in the model's shop data, not in the view: a handler finds its line by the
 * good's index, edits it, redraws what changed and sends the server the line's new count. Shop
 * events rebuild goods and cart together, a cart event the cart alone. A held plus or minus edits
 * the line locally and sends its count when the hold ends. List positions count from 1 here,
 * widget indices from 0.
 */
#include "zelgame/newYearActivity/view/FestivalDiscountShopView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/FestivalDiscountCart.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using SaleGoodCell = layout::LaborDaySale::WtGood;
using SaleLineCell = layout::LaborDaySale::WtLine;

constexpr const char* SALE_COMMON_BANNER = "jpg/banner_commonAD1.jpg";
constexpr const char* SALE_THEMED_BANNER = "jpg/banner_springSale.jpg";
constexpr int SALE_SOLD_OUT_LOOK = 0;
constexpr int SALE_ADDABLE_LOOK = 1;
constexpr int SALE_BOTH_PRICES = 0;
constexpr int SALE_PLAIN_PRICE = 1;
// The number pad needs an upper bound, so a good without a limit of its own gets this one when its
// count is typed; plus is not bound by it.
constexpr int SALE_UNLIMITED_PAD = 999;
constexpr float SALE_FLIGHT_SCALE = 0.1F;
constexpr double SALE_FLIGHT_SECONDS = 0.2;

NewYearActivityModel& saleModel() {
    return NewYearActivityController::getModel();
}

FestivalDiscountData& shop() {
    return saleModel().getDiscountAllData();
}

// The index is the good's own and not the line's place in the cart. The result points into the
// cart's storage, so adding or removing a line can invalidate it: look the line up again after
// such a change. Null means that the good has no line.
Ptr<DiscountCartEntry> saleLineOf(int index) {
    auto& cart = shop().cartInfos;
    const auto found = std::ranges::find(cart, index, &DiscountCartEntry::index);
    return found != cart.end() ? &*found : nullptr;
}

std::string saleColouredName(const DiscountCartGood& good) {
    return QualityLooks::inNameColor(good.name, good.color);
}

/// Whole when the fraction is none, else as it stands.
std::string salePriceText(double price) {
    return fmt::format("{}", price);
}

}  // namespace

void FestivalDiscountShopView::onCreate() {
    _ui.pgv->setVisible(true);
    _ui.labCaption->setText(lang(text::FestivalDiscountCaption));
}

void FestivalDiscountShopView::bindAllEvents() {
    bindEvent(_ui.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.pgv, zel::ItemAdd, &FestivalDiscountShopView::onGoodAdd);
    bindEvent(_ui.btnBuy, &FestivalDiscountShopView::buy);
}

// A purchase or new shop data can change limits and sold-out looks, so the goods grid is rebuilt
// too; a cart message leaves the goods as they are drawn.
void FestivalDiscountShopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FestivalDiscountShopInfoInit, Event::FestivalDiscountAfterBuy>(
        &FestivalDiscountShopView::rebuildAll);
    addGlobalEventHandler<Event::FestivalDiscountShopCartInfoInit>([this] {
        rebuildCart();
        refreshTotals();
    });
}

void FestivalDiscountShopView::active(const FestivalPageData& data) {
    const bool isCommon = data.themeType == OperateActivityDefine::THEMME_TYPE_COMMON;
    _ui.imgBanner->setPictureName(isCommon ? SALE_COMMON_BANNER : SALE_THEMED_BANNER);
    if (!saleModel().getIsLookedInGame()) {
        // The flag is set before the event goes out, so that a handler reading it already finds
        // the tab looked at. Later showings skip both.
        saleModel().setAlreadyLookedInGame();
        fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
    }
    rebuildAll();
}

void FestivalDiscountShopView::deactive() {
    _holds.stop();
}

void FestivalDiscountShopView::rebuildAll() {
    // The copy is renewed before the grid is reset, since onGoodAdd() fills the cells from it.
    _goods = shop().goods;
    _ui.pgv->reset(countOf(_goods));
    rebuildCart();
    refreshTotals();
}

void FestivalDiscountShopView::onGoodAdd(const zel::ItemEvent& event) {
    // The event counts cells from 0 and findNth() from 1, so cell 0 takes the first good. A cell
    // past the end of the copy is left as it is.
    const auto good = findNth(_goods, event.index + 1);
    if (!good) return;
    const SaleGoodCell cell{event.item};
    FestivalCells::show(cell.wtIcon,
                        {.tid = good->item_tid, .num = good->num, .bind = good->bind, .deadline = good->deadline});
    cell.labName->setText(qualityColoredItemName(good->item_tid));
    // A discount price of 0 means no reduction. A good at 100 with a discount price of 80 shows
    // both numbers, and with 0 it shows the plain 100.
    const bool isReduced = good->discount_price > 0;
    cell.scDiscount->setState(isReduced ? SALE_BOTH_PRICES : SALE_PLAIN_PRICE);
    cell.scDiscount.wtBoth.labPrice->setText(std::to_string(good->price));
    cell.scDiscount.wtBoth.labDiscount->setText(std::to_string(good->discount_price));
    cell.scDiscount.wtPlain.labPrice->setText(std::to_string(good->price));
    // A max_buy of 0 stands for no limit and hides the label; with a limit of 5 and 2 bought it
    // reads 2/5.
    cell.labLimit->setVisible(good->max_buy > 0);
    cell.labLimit->setText(fmt::format("限购：{}/{}", good->cur_buy, good->max_buy));
    const std::string tag = FestivalDiscountCart::tagPicture(good->tag);
    cell.imgTag->setVisible(!tag.empty());
    if (!tag.empty()) cell.imgTag->setPictureName(tag);
    cell.wtBtn->setState(FestivalDiscountCart::isSoldOut(*good) ? SALE_SOLD_OUT_LOOK : SALE_ADDABLE_LOOK);
    // The button keeps the good's index and not the pointer, which would dangle once rebuildAll()
    // replaces _goods.
    bindEvent(cell.wtBtn.btnAdd,
              [this, index = good->index, icon = Ptr<zel::Widget>(cell.wtIcon)] { addToCart(index, icon); });
}

// The first press on a good makes a line of one unit and scrolls the cart to it; later presses go
// through step(), which holds the line to its limit. When step() refuses, nothing is sent and no
// icon flies.
void FestivalDiscountShopView::addToCart(int index, Ptr<zel::Widget> icon) {
    if (!saleLineOf(index)) {
        shop().cartInfos.push_back({.index = index, .num = 1});
        rebuildCart(true);
        refreshTotals();
    } else if (!step(index, 1)) {
        return;
    }
    // The line is looked up afresh because push_back may have moved the cart's storage. The
    // message carries the whole count and not the difference: the third press on a good that was
    // not in the cart sends 3.
    NewYearActivityController::get().csDiscountShopChoose(index, saleLineOf(index)->num);
    flyIcon(icon);
}

// A copy of the icon flies to the cart's middle, fading to half and shrinking to a tenth, and goes.
void FestivalDiscountShopView::flyIcon(Ptr<zel::Widget> icon) {
    using namespace engine::action;
    constexpr int HALF_OPACITY = 128;
    const Ptr<zel::Widget> layer = game().scene().uiEffectLayer;
    const auto copy = icon->clone();
    layer->addChild(copy);
    copy->setSize(icon->getSize());
    // Icon and copy have different parents, so the place is carried over in derived coordinates;
    // the icon's local position would mean another spot on the layer.
    copy->setDerivedPosition(icon->getDerivedPosition());
    copy->setTouchEnabled(false);
    // moveTo takes the layer's own coordinates, so the cart's derived centre is converted first.
    const engine::Vec2 cart = layer->derivedToLocal(Ptr<zel::Widget>(_ui.pgvCart)->getDerivedRect().center());
    // The three changes run together, and the copy removes itself after them; without that last
    // action each press would leave a faded icon on the layer.
    copy->runAction(sequence({spawn({moveTo(SALE_FLIGHT_SECONDS, cart), fadeTo(SALE_FLIGHT_SECONDS, HALF_OPACITY),
                                     scaleTo(SALE_FLIGHT_SECONDS, SALE_FLIGHT_SCALE)}),
                              removeSelf()}));
}

// Keeps a line between 1 and the good's limit: with a limit of 5, a line at 4 goes to 5 and the
// next plus gets a hint instead. Minus stops at 1, as removing a line has its own button. Sending
// is left to the caller, since addToCart() sends at once and a hold waits for its end.
bool FestivalDiscountShopView::step(int index, int by) {
    const auto line = saleLineOf(index);
    if (!line) return false;
    if (by > 0) {
        // No value means that the good has no limit, and the count may then grow freely.
        const auto most = saleModel().discountShop().maxUnits(index);
        if (most && line->num >= *most) {
            TipController::get().showMsgOnNode("已是最大值");
            return false;
        }
    } else if (line->num <= 1) {
        TipController::get().showMsgOnNode("已是最小值");
        return false;
    }
    line->num += by;
    const auto& cart = shop().cartInfos;
    // showLine() takes places counted from 1, so the offset from the front gets one added: the
    // first line is 0 + 1.
    const auto position = std::ranges::find(cart, index, &DiscountCartEntry::index) - cart.begin() + 1;
    showLine(static_cast<int>(position));
    refreshTotals();
    return true;
}

// The rows are bound anew along with the redraw because their handlers carry a good's index. After
// a removal the lines below move up a row, and a row with its old handlers would change the wrong
// good.
void FestivalDiscountShopView::rebuildCart(bool toEnd) {
    const auto& cart = shop().cartInfos;
    _ui.pgvCart->setItemCount(countOf(cart));
    for (int position = 1; position <= countOf(cart); ++position) {
        showLine(position);
        bindLine(position, nth(cart, position).index);
    }
    _ui.labNoGoods->setVisible(cart.empty());
    if (toEnd && !cart.empty()) _ui.pgvCart->jumpToChildByIndex(countOf(cart) - 1);
}

void FestivalDiscountShopView::showLine(int position) {
    const DiscountCartEntry& line = nth(shop().cartInfos, position);
    const SaleLineCell cell{_ui.pgvCart->getItem(position - 1)};
    // The good's details may be missing; the row then shows its count with an empty name and a
    // price of 0. Otherwise a good at 30 with 4 units shows 120.
    const auto good = saleModel().getCartGoodInfo(line.index);
    cell.imgStripe->setVisible(position % 2 == 1);
    cell.labName->setText(good ? lang(text::FestivalDiscountLineName, saleColouredName(*good), good->num) : "");
    cell.ebNum->setText(std::to_string(line.num));
    cell.labPrice->setText(std::to_string(good ? good->price * line.num : 0));
}

// A press makes a step at once and another every 0.2 s; the server hears the count once, when the finger lifts.
void FestivalDiscountShopView::bindLine(int position, int index) {
    const SaleLineCell cell{_ui.pgvCart->getItem(position - 1)};
    // The rhythm ignores its argument, so the repeats keep one pace and do not speed up.
    const HoldRepeater::Options rhythm{.rhythm = [](double) { return REPEAT_SECONDS; }};
    for (const auto& [button, by] :
         {std::pair{Ptr<zel::Widget>(cell.btnAdd), 1}, std::pair{Ptr<zel::Widget>(cell.btnReduce), -1}}) {
        _holds.bind(
            button,
            [this, index, by = by](double) {
                // step() stands first in the expression so that it runs on each repeat; with the
                // flag first, one success would short-circuit the steps after it.
                _isChangedByHold = step(index, by) || _isChangedByHold;
                return true;
            },
            rhythm);
        // A finger can lift on the button or slide off it, and both end the hold. Should both
        // events come, the second finds the flag cleared and sends nothing.
        bindEvent(button, zel::TouchEnded, [this, index] { endHold(index); });
        bindEvent(button, zel::TouchLeaved, [this, index] { endHold(index); });
    }
    bindEvent(cell.ebNum, [this, index, field = Ptr<zel::Widget>(cell.ebNum)] { typeCount(index, field); });
    bindEvent(cell.btnDel, [this, index] { deleteLine(index); });
}

// A hold that took a line from 1 to 11 sends one message with 11. Reading and clearing the flag in
// one go keeps a hold whose steps were all refused silent, and the line may be gone by now, hence
// the check.
void FestivalDiscountShopView::endHold(int index) {
    _holds.stop();
    if (!std::exchange(_isChangedByHold, false)) return;
    if (const auto line = saleLineOf(index)) NewYearActivityController::get().csDiscountShopChoose(index, line->num);
}

// A typed count becomes the line's count, as plus and minus would make it.
void FestivalDiscountShopView::typeCount(int index, Ptr<zel::Widget> field) {
    const auto most = saleModel().discountShop().maxUnits(index);
    TipController::get().showNumPad(
        field.as<zel::Label>(), {.onChange = {*this,
                                              [this, index, field] {
                                                  // This runs after the pad has opened, when the cart
                                                  // may have changed, so the line is found again. Text
                                                  // that is no integer, or the count the line already
                                                  // has, neither redraws nor sends.
                                                  const auto line = saleLineOf(index);
                                                  const auto typed = parseInteger(field.as<zel::Label>()->getText());
                                                  if (!line || !typed || *typed == line->num) return;
                                                  line->num = static_cast<int>(*typed);
                                                  rebuildCart();
                                                  refreshTotals();
                                                  NewYearActivityController::get().csDiscountShopChoose(index,
                                                                                                        line->num);
                                              }},
                                 .min = 1,
                                 .max = most.value_or(SALE_UNLIMITED_PAD)});
}

void FestivalDiscountShopView::deleteLine(int index) {
    // isShowTips sits in the shop data, so once the box's callback has cleared it, later deletions
    // go straight to removeLine() even from another view object.
    if (!shop().isShowTips) return removeLine(index);
    const auto good = saleModel().getCartGoodInfo(index);
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::FestivalDiscountRemoveAsk, good ? saleColouredName(*good) : ""),
        {*this, [this, index] { removeLine(index); }}, {}, {*this, [](bool) { shop().isShowTips = false; }},
        {.checkBoxText = lang(text::DoNotAskAgain)});
}

// The line leaves the model first, so that the redrawn rows and totals do without it; the server
// is told by a count of 0.
void FestivalDiscountShopView::removeLine(int index) {
    saleModel().removeGooodFromCart(index);
    rebuildCart();
    refreshTotals();
    NewYearActivityController::get().csDiscountShopChoose(index, 0);
}

void FestivalDiscountShopView::refreshTotals() {
    const DiscountDetail detail = saleModel().getDiscountDetailInfo();
    _ui.labMoney->setText(salePriceText(detail.totalPrice));
    _ui.rlabCurNice->setText(detail.curTips);
    _ui.rlabNxtNice->setText(detail.nxtTips);
    // A total of 0 is taken as an empty cart: the price and the buy button give way to the empty
    // label.
    const bool hasTotal = detail.totalPrice != 0;
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(_ui.labMoney), Ptr<zel::Widget>(_ui.labTotal),
                                        Ptr<zel::Widget>(_ui.imgMoneyIcon), Ptr<zel::Widget>(_ui.btnBuy)})
        part->setVisible(hasTotal);
    _ui.labEmpty->setVisible(!hasTotal);
}

// Only gold pays; bound gold does not count.
void FestivalDiscountShopView::buy() {
    // The total is worked out again at the press and compared as a double, since it can have a
    // fraction: 99 gold does not pay 99.5. The message itself names no goods, so it rests on the
    // line counts sent before.
    const double total = saleModel().getDiscountDetailInfo().totalPrice;
    if (total == 0) return TipController::get().showMsgOnNode(lang(text::FestivalDiscountEmptyCart));
    if (static_cast<double>(MainPlayData::get().getGold()) < total) return UIUtil::openGoldNotEnoughTipsView();
    NewYearActivityController::get().csDiscountShopBuy();
}
