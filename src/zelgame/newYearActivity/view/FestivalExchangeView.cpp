/*
 * Lists the festival's trades and lets the player choose how many times to make one. The rows are
 * a copy of the model's list, taken anew when the page opens, when the bag changes and after an
 * exchange. A row's order value decides its look and what a press does: a hint, or the number
 * window with a copy of that row. The window sends the row's index with the chosen count and
 * closes; the page catches up through the events.
 */
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using RowCell = layout::SpringExchange::WtItem;
using CostCell = layout::SpringExchange::WtItem::WtItem2;

constexpr const char* COMMON_BANNER = "png/img_springExchange.png";
constexpr const char* THEMED_BANNER = "png/img_springExchangeNewYear.png";
constexpr int EXCHANGE_GLOW = 70084;
constexpr const char* ENOUGH = "#00b011";
constexpr const char* SHORT = "#fc1b1b";
/// From this many costs on, a row's costs scroll.
constexpr int SCROLLING_COSTS = 3;
constexpr int STEP = 1;
constexpr int BIG_STEP = 10;

NewYearActivityModel& model() {
    return NewYearActivityController::getModel();
}

std::string colouredName(int tid) {
    const auto row = conf(table::item_data).find(tid);
    if (!row) return {};
    // The clamp comes before the cast because a negative colour would turn into a huge index; a
    // colour above the top quality gets the top one's colour.
    const auto quality = static_cast<std::size_t>(std::clamp(row->defaultcolor, 0, Quality::MaxTypeNumber));
    return lang(text::FestivalExchangeGives, Quality::PropNameColor.at(quality), row->name);
}

}  // namespace

void FestivalExchangeView::onCreate() {
    _ui.pgv->setVisible(true);
}

void FestivalExchangeView::bindAllEvents() {
    bindEvent(_ui.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.pgv, zel::ItemAdd, &FestivalExchangeView::onRowAdd);
}

void FestivalExchangeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FestivalExchangeAfterExchange, Event::BagRefresh>(&FestivalExchangeView::rebuild);
}

void FestivalExchangeView::active(const FestivalPageData& data) {
    const bool isCommon = data.themeType == OperateActivityDefine::THEMME_TYPE_COMMON;
    _ui.imgBanner->setPictureName(isCommon ? COMMON_BANNER : THEMED_BANNER);
    rebuild();
    // Opening the page starts at the first row; the rebuilds that events cause do not ask for this
    // jump.
    _ui.pgv->jumpToChildByIndex(0);
    if (!model().isRedOnExchange()) return;
    // The mark is cleared before the event, so that tabs redrawn by it already read the new value.
    model().setIsRedOnExchange(false);
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void FestivalExchangeView::rebuild() {
    _items = model().getExchangeItemList(false);
    _ui.pgv->reset(countOf(_items));
}

void FestivalExchangeView::onRowAdd(const zel::ItemEvent& event) {
    const auto item = findNth(_items, event.index + 1);
    if (!item) return;
    const RowCell cell{event.item};
    const auto& costs = item->row.cost_awards;
    const auto& awards = item->row.awards;
    cell.rlabDesc->setText(awards.empty() ? "" : colouredName(awards.front().tid));

    const Ptr<zel::ListView> list = cell.pgv2;
    list->setItemCount(countOf(costs));
    for (int at = 0; at < countOf(costs); ++at) {
        const CostCell costCell{list->getItem(at)};
        const RewardRecord& cost = costs.at(static_cast<std::size_t>(at));
        // The icon shows 1 in place of the cost's amount, since the text below gives it: 3 held of
        // 5 needed reads 3/5 in the short colour, and 5/5 already has the enough one.
        FestivalCells::show(costCell.wtIcon, cost, {.count = 1});
        const std::int64_t held = FestivalExchangeRows::holding(cost);
        costCell.rlabNum->setText(fmt::format("<font align='right' color={}>{}/{}</font>",
                                              held >= cost.num ? ENOUGH : SHORT, held, cost.num));
        // This image stands between neighbouring costs, so the last cell hides it: of three costs,
        // the first two show it.
        costCell.img10->setVisible(at + 1 < countOf(costs));
    }
    list->setScrollEnabled(countOf(costs) >= SCROLLING_COSTS);

    if (!awards.empty()) FestivalCells::show(cell.wtGoal, awards.front());
    cell.rlabLimit->setText(
        item->hasLimit()
            ? "<font align='center'>" +
                  lang(text::FestivalExchangeTimesLeft, item->leftTimes(), item->row.max_exchange_times) + "</font>"
            : "");
    // A row at its limit swaps the button for the finished mark, and the times text written above
    // is blanked again.
    const bool isOver = item->order == FestivalExchangeItem::LIMIT_REACHED;
    cell.btnExchange->setVisible(!isOver);
    cell.imgOver->setVisible(isOver);
    if (isOver) cell.rlabLimit->setText("");
    setWidgetEnabled(cell.btnExchange, item->order == FestivalExchangeItem::CAN_EXCHANGE);
    // Cells are filled more than once, so an earlier glow is taken off first; otherwise it could
    // stay on a row that can no longer be exchanged, or be added twice.
    WidgetEffects::removeEffect(cell.btnExchange, EXCHANGE_GLOW);
    if (item->order == FestivalExchangeItem::CAN_EXCHANGE) WidgetEffects::addEffect(cell.btnExchange, EXCHANGE_GLOW);
    // The handlers keep a copy of the row, because item points into _items, which the next
    // rebuild() replaces.
    const FestivalExchangeItem pressed = *item;
    bindEvent(cell.btnExchange, [this, pressed] { press(pressed); });
    // The disabled button answers too, so that a player who lacks the costs learns why nothing
    // opens.
    bindEvent(cell.btnExchange, zel::DisabledClicked, [this, pressed] { press(pressed); });
}

// Missing costs give a hint and an exchangeable row opens the window; in any other state a press
// does nothing.
void FestivalExchangeView::press(const FestivalExchangeItem& item) {
    if (item.order == FestivalExchangeItem::COSTS_MISSING)
        return TipController::get().showMsgOnNode(lang(text::FestivalExchangeShort));
    if (item.order == FestivalExchangeItem::CAN_EXCHANGE) game().ui().open<SpringExchangeNumberView>(item);
}

void SpringExchangeNumberView::bindAllEvents() {
    bindEvent(_ui.wtStep.btnReduce, [this] { step(-STEP); });
    bindEvent(_ui.wtStep.btnMinus10, [this] { step(-BIG_STEP); });
    bindEvent(_ui.wtStep.btnAdd, [this] { step(STEP); });
    bindEvent(_ui.wtStep.btnPlus10, [this] { step(BIG_STEP); });
    bindEvent(_ui.btnExchange, &SpringExchangeNumberView::exchange);
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.wtStep.ebNum, [this] {
        TipController::get().showNumPad(
            _ui.wtStep.ebNum,
            {.onChange = {*this,
                          [this] {
                              // Text that does not parse falls back to the present number, and
                              // show() then writes that back into the field.
                              show(static_cast<int>(parseInteger(_ui.wtStep.ebNum->getText()).value_or(_number)));
                          }},
             .min = 1,
             .max = std::max(_item.canExchangeCount, 1)});
    });
}

// Works on its own copy of the row, so the bounds stay those of the moment the window opened. The
// count starts at the most the row allows, and at 1 if it allows none.
void SpringExchangeNumberView::active(const FestivalExchangeItem& item) {
    _item = item;
    const auto& awards = item.row.awards;
    // A row without awards is drawn from an empty record, so that front() is not called on an
    // empty list.
    const RewardRecord award = awards.empty() ? RewardRecord{} : awards.front();
    FestivalCells::show(_ui.wtIcon, award);
    _ui.rlabName->setText(qualityColoredItemName(award.tid, false));
    _ui.labHave->setText(fmt::format("拥有：{}", BagController::getModel().getCntByItemTId(award.tid)));
    _ui.labCan->setText(fmt::format("可兑换次数：{}", item.canExchangeCount));
    show(std::max(item.canExchangeCount, 1));
}

// The hints come only when the number already stands at an end; a big step that would overshoot is
// cut to the end instead. With 12 possible, 5 plus 10 gives 12, and 5 minus 10 gives 1.
void SpringExchangeNumberView::step(int by) {
    if (by < 0 && _number <= 1) return TipController::get().showMsgOnNode(lang(text::PickedCountAtMinimum));
    if (by > 0 && _number >= _item.canExchangeCount)
        return TipController::get().showMsgOnNode(lang(text::PickedCountAtMaximum));
    // The upper bound is raised to at least 1 because clamp needs its low bound not to exceed its
    // high one.
    show(std::clamp(_number + by, 1, std::max(_item.canExchangeCount, 1)));
}

void SpringExchangeNumberView::show(int number) {
    _number = number;
    _ui.wtStep.ebNum->setText(std::to_string(number));
}

void SpringExchangeNumberView::exchange() {
    NewYearActivityController::get().csFestivalExchange(_item.row.index, _number);
    close();
}
