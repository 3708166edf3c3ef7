/*
 * Fills the mall tab from the model's shop list and sends purchases to the server. rebuild() sorts
 * the list, moves the grid to its start, derives the showcase items and hands them to the turner,
 * whose callback redraws the showcase; a shop info update redraws grid and showcase but leaves the
 * showcase items and the turner alone. Positions in both windows count from 1, with 0 for none,
 * while the grid's and the list's own indexes count from 0. The choose window gets copies of the
 * showcase's goods with a preselected position, and both windows run the same affordability check
 * before they send a request.
 */
#include "zelgame/newYearActivity/view/NewYearActivityMallView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

namespace {

using GoodCell = layout::SpringMall::WtItem;
using ChoiceCell = layout::ChooseGift::WtCell;

constexpr int PRICE_GOLD_LOOK = 0;
constexpr int PRICE_POINTS_LOOK = 1;
// Shared by the grid's buy button, the showcase's button and the cells of the choose window, so
// these three layouts must keep their states in the same order.
constexpr int BUYABLE_LOOK = 0;
constexpr int SOLD_OUT_LOOK = 1;
constexpr engine::Vec2 RICH_TIP_POINT{100, 20};
constexpr const char* SOLD_OUT_COLOUR = "#fc1b1b";
constexpr const char* LEFT_COLOUR = "#ffffff";
/// From this preselected position on, the choose window starts scrolled to its right end.
constexpr int SCROLLED_FROM = 3;

NewYearActivityModel& mallModel() {
    return NewYearActivityController::getModel();
}

// With a limit of 5, 4 bought still passes and 5 bought fails. A limit of 0 reads as sold out, not
// as unlimited.
bool canBuy(const FestivalShopItem& entry) {
    return entry.limit_times - entry.buy_times > 0;
}

/// A bare picture of the discount tags; a discount of 10 or more has none.
std::string discountTag(int discount) {
    // A discount of 8 gives img_discount008.png. A negative one gives the empty string too, on
    // which onItemAdd() hides the tag.
    return discount < FestivalMall::NO_DISCOUNT && discount >= 0 ? fmt::format("img_discount00{}.png", discount) : "";
}

}  // namespace

// Static, so that the choose window can run the same test. A balance equal to the price is enough,
// and a price type other than gold is taken as points. The refusal has shown its message by the
// time false comes back, so callers need only stop.
bool NewYearActivityMallView::checkAffordable(const FestivalShopItem& entry) {
    if (entry.price_type == FestivalMall::PRICE_GOLD) {
        if (MainPlayData::get().getGold() >= entry.new_price) return true;
        UIUtil::openGoldNotEnoughTipsView();
        return false;
    }
    if (mallModel().getMainPlayerActivityScore() >= entry.new_price) return true;
    TipController::get().showMsgOnNode("积分不足");
    TipController::get().showHowToBeRich(TipDefine::GoldType::NewYearPoints,
                                         TopCurrencyConst::GetWay(TipDefine::GoldType::NewYearPoints), RICH_TIP_POINT);
    return false;
}

void NewYearActivityMallView::onCreate() {
    _ui.pgv2->setVisible(true);
}

void NewYearActivityMallView::bindAllEvents() {
    bindEvent(_ui.wtRight.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.pgv2, zel::ItemAdd, &NewYearActivityMallView::onItemAdd);
    bindEvent(_ui.wtRight.wt6.btnBuy, &NewYearActivityMallView::chooseFromShowcase);
    bindEvent(_ui.wtRight.wtModel, &NewYearActivityMallView::showDressTip);
}

void NewYearActivityMallView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateNewYearActivityMallView>(&NewYearActivityMallView::rebuild);
    // Here only the counts are taken as changed: the showcase items and the turner's position
    // stay, so the player keeps looking at the same outfit.
    addGlobalEventHandler<Event::UpdateActivityShopInfoItem>([this] {
        refreshList();
        refreshShowcase();
    });
}

void NewYearActivityMallView::active(const FestivalPageData& /*data*/) {
    rebuild();
}

// active() starts the turner again by way of rebuild().
void NewYearActivityMallView::deactive() {
    _turner.stop();
}

void NewYearActivityMallView::rebuild() {
    refreshList();
    _ui.pgv2->jumpToChildByIndex(0);
    // The order matters: the showcase is derived from the list just refreshed, and the turner must
    // have its items before refreshShowcase() asks for its position.
    _showDatas = FestivalShowcase::of(_list);
    _turner.start(_showDatas);
    refreshShowcase();
}

void NewYearActivityMallView::refreshList() {
    // The list is replaced before the reset, because onItemAdd() fills the grid's cells from it.
    _list = FestivalMall::sorted(mallModel().getActivityShopList());
    _ui.pgv2->reset(countOf(_list));
}

void NewYearActivityMallView::onItemAdd(const zel::ItemEvent& event) {
    // The grid's index 0 is position 1 for findNth(). An index beyond the list finds nothing and
    // leaves the cell unfilled.
    const auto entry = findNth(_list, event.index + 1);
    if (!entry) return;
    const GoodCell cell{event.item};
    FestivalCells::show(cell.wtIcon, {.tid = entry->item_tid, .num = entry->num});
    cell.labName->setText(qualityColoredItemName(entry->item_tid));
    const std::string tag = discountTag(entry->discount);
    cell.imgDiscount->setVisible(!tag.empty());
    if (!tag.empty()) cell.imgDiscount->setPictureName(tag);
    cell.rlabLimit->setText(fmt::format("<font align=center>限购:{}/{}</font>", entry->buy_times, entry->limit_times));
    const bool isGold = entry->price_type == FestivalMall::PRICE_GOLD;
    cell.scPrice->setState(isGold ? PRICE_GOLD_LOOK : PRICE_POINTS_LOOK);
    // Both looks get their price whichever one is shown; only the gold look has room for the old
    // price.
    cell.scPrice.wtGold.labOld->setText(std::to_string(entry->old_price));
    cell.scPrice.wtGold.labNew->setText(std::to_string(entry->new_price));
    cell.scPrice.wtPoints.rlabPrice->setText(fmt::format("<font align=left>{}</font>", entry->new_price));
    cell.scBuy->setState(canBuy(*entry) ? BUYABLE_LOOK : SOLD_OUT_LOOK);
    // The handler keeps its own copy, since the local entry is gone when the button is pressed and
    // the list may have been replaced by then.
    const FestivalShopItem pressed = *entry;
    bindEvent(cell.scBuy.BtnBuy, [this, pressed] { buy(pressed); });
}

// The limit plays no part here: the counts change with the server's answer.
void NewYearActivityMallView::buy(const FestivalShopItem& entry) {
    if (!checkAffordable(entry)) return;
    // The shop's activity id is looked up by its type at the time of the purchase. The choose
    // window sends its purchase without one.
    const int activityId =
        OperateActivityController::getModel().getActivityTypeToID(OperateActivityDefine::TypeFestivalShop);
    NewYearActivityController::get().onCSFesivalShopBuy(entry.index, activityId);
}

// A showcase item carries the good as it was when the showcase was built, so its bought count
// grows old. The model is asked by the good's index instead, and the carried copy serves only when
// the model finds none.
FestivalShopItem NewYearActivityMallView::currentEntry(const FestivalShowcaseItem& item) const {
    const auto entry = mallModel().getActivityShopVo(item.v.index);
    return entry ? *entry : item.v;
}

void NewYearActivityMallView::refreshShowcase() {
    const auto shown = findNth(_showDatas, _turner.position());
    _ui.wtRight->setVisible(true);
    // Cleared ahead of the early return, so that an empty showcase does not keep the mark of the
    // item shown before.
    _ui.wtRight.imgSoldOut->setVisible(false);
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(_ui.wtRight.wtName), Ptr<zel::Widget>(_ui.wtRight.wt5),
                                        Ptr<zel::Widget>(_ui.wtRight.wtFight), Ptr<zel::Widget>(_ui.wtRight.wt6)})
        part->setVisible(static_cast<bool>(shown));
    if (!shown) return;
    const FestivalShopItem entry = currentEntry(*shown);
    _ui.wtRight.wtName.labDressName->setPictureName(shown->img);
    _ui.wtRight.wt5.rlabPoints->setText(fmt::format("<font align=left>{}</font>", entry.new_price));
    // A sold-out good says so, while the button may still offer the others.
    const bool isSoldOut = !canBuy(entry);
    _ui.wtRight.imgSoldOut->setVisible(isSoldOut);
    _ui.wtRight.wt5.rlab2limit->setText(fmt::format("<font align=left color={}>{}/{}</font>",
                                                    isSoldOut ? SOLD_OUT_COLOUR : LEFT_COLOUR, entry.buy_times,
                                                    entry.limit_times));
    _ui.wtRight.wtFight.fight->setText(std::to_string(shown->fight));
    // Judged over the whole showcase: with the shown good at 1/1 and another at 0/1, the sold-out
    // mark is up while the button keeps its buyable look.
    const bool isAnyLeft = std::ranges::any_of(
        _showDatas, [this](const FestivalShowcaseItem& item) { return canBuy(currentEntry(item)); });
    _ui.wtRight.wt6->setState(isAnyLeft ? BUYABLE_LOOK : SOLD_OUT_LOOK);
}

// Offers the showcase's goods with their present counts. The shown good is preselected or, if it
// is sold out, the first one that can still be bought.
void NewYearActivityMallView::chooseFromShowcase() {
    if (_showDatas.empty()) return;
    std::vector<FestivalShopItem> entries;
    for (const FestivalShowcaseItem& item : _showDatas) entries.push_back(currentEntry(item));
    int preselected = _turner.position();
    // The entries run parallel to the showcase items, so the turner's position means the same good
    // in both.
    if (!canBuy(nth(entries, preselected))) {
        const auto first = std::ranges::find_if(entries, canBuy);
        // With nothing left to buy no window opens; the redraw brings the button to its sold-out
        // look.
        if (first == entries.end()) return refreshShowcase();
        // The distance counts from 0: if positions 1 and 2 are sold out and the third good is not,
        // the distance is 2 and the position 3.
        preselected = static_cast<int>(first - entries.begin()) + 1;
    }
    game().ui().open<NewYearMallSubView>(entries, preselected);
}

void NewYearActivityMallView::showDressTip() {
    if (const auto shown = findNth(_showDatas, _turner.position())) TipController::get().showDressTips(shown->itemTid);
}

void NewYearMallSubView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.btnBuy, &NewYearMallSubView::buy);
}

// Works on a copy of the goods, so counts that change while the window is open do not reach it.
// The item count has to be set before the cells are fetched and filled.
void NewYearMallSubView::active(const std::vector<FestivalShopItem>& datas, int index) {
    _datas = datas;
    _selected = index;
    _ui.lvGoods->setItemCount(countOf(_datas));
    for (int position = 1; position <= countOf(_datas); ++position) {
        const ChoiceCell cell{_ui.lvGoods->getItem(position - 1)};
        const FestivalShopItem& entry = nth(_datas, position);
        FestivalCells::show(cell.wtIcon, {.tid = entry.item_tid, .num = entry.num});
        cell.labName->setText(qualityColoredItemName(entry.item_tid));
        cell.scState->setState(entry.buy_times >= entry.limit_times ? SOLD_OUT_LOOK : BUYABLE_LOOK);
        bindEvent(cell.wtGou, [this, position] { toggle(position); });
    }
    showMarks();
    // Of five goods, a preselected position 3 scrolls to index 4, the last, while position 2 stays
    // at index 0.
    _ui.lvGoods->jumpToChildByIndex(index >= SCROLLED_FROM ? countOf(_datas) - 1 : 0);
}

// A press on the marked good takes the mark away: with 2 selected, pressing 2 gives 0 and pressing
// 3 gives 3. A sold-out good gets a message and leaves the selection as it was.
void NewYearMallSubView::toggle(int position) {
    const FestivalShopItem& entry = nth(_datas, position);
    if (entry.buy_times >= entry.limit_times) return TipController::get().showMsgOnNode("已售完");
    _selected = _selected == position ? 0 : position;
    showMarks();
}

// Redraws the marks from the one selected position, so no more than one good is marked; 0 matches
// no position and clears them.
void NewYearMallSubView::showMarks() {
    for (int position = 1; position <= countOf(_datas); ++position) {
        const ChoiceCell cell{_ui.lvGoods->getItem(position - 1)};
        cell.wtGou.imgGou->setVisible(position == _selected);
    }
}

// The window closes in each case: after a request, after a refusal for lack of gold or points, and
// when nothing was selected.
void NewYearMallSubView::buy() {
    const auto entry = findNth(_datas, _selected);
    if (entry && NewYearActivityMallView::checkAffordable(*entry))
        NewYearActivityController::get().onCSFesivalShopBuy(entry->index, std::nullopt);
    close();
}
