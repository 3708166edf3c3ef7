/*
 * Turns a chosen source item into one of several targets, a number of conversions at a time, for a
 * fee. Opening the page picks a class and a source, builds the fold-out list and then fills the
 * convert area, where choosing a target leads to refreshState. There the count, the amounts, the
 * fee and the button's tag are set together, so the max button, the plus and minus buttons and the
 * number pad end in it too. Bag and money events refresh existing rows in place, and a source
 * missing from the open class has the list rebuilt.
 */
#include "zelgame/forging/view/ForgingConvertView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/FoldClassRow.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "schema/item_trade.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ForgingConst;
using SourceRow = layout::ItemTransform::WtSubItem;
constexpr double CONVERT_REPEAT_SECONDS = 0.1;
constexpr int MOST_CONVERSIONS = 999;
/// Targets stand in one row, as many lanes as there are of them up to this, so that a short row stands centred.
constexpr int TARGET_LANES = 4;
// These three are the values of the convert button's tag: refreshState stores one, and onConvert
// reads it to send the request or to say what is lacking.
constexpr int MAY_CONVERT = 0;
constexpr int FEE_SHORT = 1;
constexpr int SOURCE_SHORT = 2;
constexpr auto PAYABLE = "#00b011";
constexpr auto UNPAYABLE = "#fc1b1b";

ForgingModel& convertModel() {
    return ForgingController::getModel();
}

// Makes an item for display from the template and bind flag alone; the reward's num is not carried
// over, so amounts go into labels of their own.
Item convertItem(const RewardRecord& reward) {
    return PropsController::createPropsVo({.itemTid = reward.tid, .isBind = reward.bind == 1});
}

struct FeeLook {
    std::string_view icon;
    float x;
};

FeeLook feeLookOf(int kind) {
    switch (kind) {
        case ConvertNeedCopper: return {"<font align='center'><img src='img_money01.png'/></font>", 218};
        case ConvertNeedGold: return {"<font align='center'><img src='img_money.png'/></font>", 218};
        case ConvertNeedBGold: return {"<font align='center'><img src='img_money02.png'/></font>", 218};
        // Either currency will do here, so both icons stand with a slash between them, and the
        // amount starts further right, at 240 instead of 218.
        default: return {"<img src='img_money.png'/><font color='#95621f'>/</font><img src='img_money02.png'/>", 240};
    }
}

/// The fee shown for so many conversions, and whether it can be paid.
std::pair<std::int64_t, bool> feeOf(const ItemConvertRow& row, std::int64_t times) {
    const MainPlayData& player = MainPlayData::get();
    switch (row.currency_type) {
        case ConvertNeedCopper: return {row.copper * times, player.getCopper() >= row.copper * times};
        case ConvertNeedGold: return {row.gold * times, player.getGold() >= row.gold * times};
        case ConvertNeedBGold: return {row.bind_gold * times, player.getBindGold() >= row.bind_gold * times};
        // The whole fee has to come from one purse: with a price of 100 in each and 3 conversions,
        // 200 gold and 200 bound gold do not pay, while 300 of either does.
        default:
            return {row.gold * times,
                    player.getGold() >= row.gold * times || player.getBindGold() >= row.bind_gold * times};
    }
}

/// What one price allows; a price of 0 sets no limit.
std::int64_t allowedBy(std::int64_t money, std::int64_t price) {
    // Division rounds down: 250 at a price of 100 allows 2.
    return price > 0 ? money / price : MOST_CONVERSIONS;
}

}  // namespace

void ForgingConvertView::onCreate() {
    _ui.lab1->setText(lang(text::ConvertSource));
    _ui.lab2->setText(lang(text::ConvertTarget));
    _ui.wtCheck.lab4->setText(lang(text::ConvertOnlyPossible));
}

void ForgingConvertView::bindAllEvents() {
    bindEvent(_ui.wtCheck, [this] {
        _isOnlyShowCanConvert = !_isOnlyShowCanConvert;
        refreshClassList();
    });
    bindEvent(_ui.pgv, zel::ItemAdd, &ForgingConvertView::onTargetAdd);
    bindEvent(_ui.btnMax, &ForgingConvertView::onMax);
    bindEvent(_ui.btnConvert, &ForgingConvertView::onConvert);
    // The pad counts target items, not conversions: with at most 4 conversions of 5 items each,
    // its limit is 20. The limit is taken when the pad opens.
    bindEvent(_ui.ebNum, [this] {
        TipController::get().showNumPad(
            _ui.ebNum,
            {.onChange = {whileOpen(), [this] { onTyped(); }}, .min = 1, .max = getMaxRate() * target().num});
    });
    const auto rhythm = [](double) { return CONVERT_REPEAT_SECONDS; };
    _hold.bind(_ui.btnAdd, [this](double) { return step(true); }, {.rhythm = rhythm, .endOnMove = false});
    _hold.bind(_ui.btnReduce, [this](double) { return step(false); }, {.rhythm = rhythm, .endOnMove = false});
}

void ForgingConvertView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ForgingConvertView::onBagDel);
    addGlobalEventHandler(&ForgingConvertView::onBagAdd);
    addGlobalEventHandler(&ForgingConvertView::onBagUpdate);
    addGlobalEventHandler<Event::ForgingConvertMoneyChanged>([this] {
        // onTyped reads the shown amount back, so the chosen count survives while fee and button
        // are worked out again: 15 shown at 5 per conversion gives 3 once more.
        if (_selectedItemTid != 0) onTyped();
        refreshRedDots();
    });
}

void ForgingConvertView::active(int /*subIndex*/, std::optional<int> source) {
    // A missing source is passed on as 0. The model's answer sets both the open class and the
    // selected source, which has to happen before the two refreshes that read them.
    std::tie(_selectedIndex, _selectedItemTid) = convertModel().getSelectedIndexSmart(source.value_or(0));
    refreshClassList();
    refreshConvertArea();
}

void ForgingConvertView::deactive() {
    // Ends a running hold, so that step is not repeated on a page that has been left.
    _hold.stop();
}

void ForgingConvertView::refreshClassList() {
    std::vector<int> classes;
    for (const auto& [convertClass, rows] : convertModel().getConvertTabList()) classes.push_back(convertClass);
    std::vector<std::pair<int, int>> entries;
    for (int position = 1;
         const ItemConvertRow* row : convertModel().getConvertSubTabList(_selectedIndex, _isOnlyShowCanConvert))
        entries.emplace_back(row->item_tid, position++);
    _list.build(
        classes, _selectedIndex, entries,
        [this](Ptr<zel::Widget> row, int convertClass, bool isOpen) { fillClass(row, convertClass, isOpen); },
        [this](Ptr<zel::Widget> row, int source, int) { fillSource(row, source); });
    _list.scrollToClass(_selectedIndex);
    _ui.wtCheck.imgGou->setVisible(_isOnlyShowCanConvert);
}

void ForgingConvertView::fillClass(Ptr<zel::Widget> row, int convertClass, bool isOpen) {
    const layout::FoldClassRow cell{row};
    const std::string& name = convertModel().getConvertTabList().at(convertClass).front()->name;
    cell.wtNormalClass.labName->setText(name);
    cell.wtSelectClass.labName->setText(name);
    cell->setState(isOpen ? 1 : 0);
    cell.redDot->setVisible(convertModel().isCanConvertOnTab(convertClass));
    bindEvent(cell.wtNormalClass, [this, convertClass] { onClassClicked(convertClass); });
    bindEvent(cell.wtSelectClass, [this, convertClass] { onClassClicked(convertClass); });
}

void ForgingConvertView::fillSource(Ptr<zel::Widget> row, int source) {
    const SourceRow cell{row};
    const Item item = convertItem({.tid = source, .num = 1});
    PropItem::createItem(cell.cell, item);
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, item->getDefaultcolor());
    cell.redDot->setVisible(convertModel().isCanConvert(source) && !convertModel().isLooked(source));
    cell.rlabOwnNum->setText(lang(text::ConvertHeld, BagModel::get().getCntByItemTId(source)));
    cell.simgState->setState(source == _selectedItemTid ? 1 : 0);
    bindEvent(row, [this, source] { onSourceClicked(source); });
}

// A click on the open class folds it by setting 0, the value for no open class; a click on another
// opens that one instead. The selected source stays as it is.
void ForgingConvertView::onClassClicked(int convertClass) {
    _selectedIndex = convertClass == _selectedIndex ? 0 : convertClass;
    refreshClassList();
}

// Moves the highlight by changing just the two rows concerned, so the list is neither rebuilt nor
// scrolled.
void ForgingConvertView::onSourceClicked(int source) {
    if (source == _selectedItemTid) return;
    // The old row may be missing, as when its class is folded or the filter leaves it out.
    if (const auto old = _list.entryRow(_selectedItemTid)) SourceRow{old}.simgState->setState(0);
    const auto row = _list.entryRow(source);
    _selectedItemTid = source;
    if (row) {
        const SourceRow cell{row};
        cell.simgState->setState(1);
        // A mark that was showing is remembered as looked at, so later refreshes keep it hidden
        // until onBagAdd clears the flag.
        if (cell.redDot->isVisible()) convertModel().setIsLooked(source, true);
        cell.redDot->setVisible(false);
    }
    if (const auto classRow = _list.classRow(_selectedIndex))
        layout::FoldClassRow{classRow}.redDot->setVisible(convertModel().isCanConvertOnTab(_selectedIndex));
    refreshConvertArea();
}

void ForgingConvertView::refreshConvertArea() {
    const auto row = convertModel().getConvertCfg(_selectedItemTid);
    if (!row || row->materials.empty()) return;
    PropItem::createItem(_ui.wtSrcItem, convertItem({.tid = row->item_tid, .num = 1}));
    _ui.rlabNeedNum->setText(lang(text::ConvertNeeds, row->item_num));
    // The choice comes before the reset below, because onTargetAdd compares each new cell with
    // _selectedTargetIndex to show its frame.
    chooseTarget(1);
    const int targets = countOf(row->materials);
    _ui.pgv->setLanes(std::min(targets, TARGET_LANES));
    _ui.pgv->reset(targets);
}

// The selected source must have a configuration row, and the index, counted from 1, must lie
// within its materials.
const RewardRecord& ForgingConvertView::target() const {
    return nth(convertModel().getConvertCfg(_selectedItemTid)->materials, _selectedTargetIndex);
}

void ForgingConvertView::chooseTarget(int index) {
    _selectedTargetIndex = index;
    PropItem::createItem(_ui.wtTargetItem, convertItem(target()));
    _ui.rlabGetNum->setText(lang(text::ConvertGives, target().num));
    for (int place = 0; place < _ui.pgv->getItemCount(); ++place) {
        if (const auto cell = _ui.pgv->getVisitItem(place))
            layout::ItemTransform::TargetCell{cell}.imgSelected->setVisible(place + 1 == index);
    }
    // Another target can give another number per conversion, so the count starts again at 1.
    refreshState(1);
}

void ForgingConvertView::onTargetAdd(const zel::ItemEvent& event) {
    const auto& targets = convertModel().getConvertCfg(_selectedItemTid)->materials;
    const int index = event.index + 1;
    const layout::ItemTransform::TargetCell cell{event.item};
    const Item item = convertItem(nth(targets, index));
    // The cell's own tips are turned off, since the handler below uses a first click to choose the
    // target and a further one to show its tips.
    PropItem::createItem(cell.cell, item, {.notTips = true});
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, item->getDefaultcolor());
    cell.imgSelected->setVisible(index == _selectedTargetIndex);
    bindEvent(event.item, [this, index, item] {
        if (index == _selectedTargetIndex) return static_cast<void>(TipController::get().showItemTips(item));
        chooseTarget(index);
    });
}

// Sets the count and everything that depends on it. It does not limit times itself, so callers
// pass at least 1; a count beyond what bag or purse covers is still shown, but with a gray button
// and a tag that holds back the request.
void ForgingConvertView::refreshState(int times) {
    const auto row = convertModel().getConvertCfg(_selectedItemTid);
    if (!row) return;
    _rate = times;
    _ui.ebNum->setText(std::to_string(target().num * times));
    _ui.rlabGetNum->setText(lang(text::ConvertGives, target().num * times));
    const auto [fee, canPay] = feeOf(*row, times);
    const FeeLook look = feeLookOf(row->currency_type);
    _ui.rlabMoneyIcon->setText(std::string(look.icon));
    _ui.labMoney->setPositionX(look.x);
    _ui.labMoney->setText(std::to_string(fee));
    _ui.labMoney->setTextColor(Color::parseStr(canPay ? PAYABLE : UNPAYABLE));
    const std::int64_t need = row->item_num * times;
    const bool hasSource = need <= BagModel::get().getCntByItemTId(row->item_tid);
    // When both the fee and the source items are lacking, the fee is the one reported.
    const int tag = hasSource && canPay ? MAY_CONVERT : !canPay ? FEE_SHORT : SOURCE_SHORT;
    _ui.btnConvert->setGrayEnabled(tag != MAY_CONVERT);
    _ui.btnConvert->setIntParam("tag", tag);
    _ui.rlabNeedNum->setText(lang(hasSource ? text::ConvertNeeds : text::ConvertNeedsShort, need));
}

// Takes the smaller of what the held source items and the money allow, then brings it into 1 to
// 999. With 25 held at 10 each and money for 7, the result is 2; with nothing held it is still 1.
int ForgingConvertView::getMaxRate() const {
    const auto row = convertModel().getConvertCfg(_selectedItemTid);
    if (!row) return 1;
    const MainPlayData& player = MainPlayData::get();
    std::int64_t most = allowedBy(BagModel::get().getCntByItemTId(row->item_tid), row->item_num);
    switch (row->currency_type) {
        case ConvertNeedCopper: most = std::min(most, allowedBy(player.getCopper(), row->copper)); break;
        case ConvertNeedGold: most = std::min(most, allowedBy(player.getGold(), row->gold)); break;
        case ConvertNeedBGold: most = std::min(most, allowedBy(player.getBindGold(), row->bind_gold)); break;
        default:
            // Either purse can pay alone, so the larger allowance counts, not the sum: 3 from gold
            // and 5 from bound gold make 5, in line with feeOf.
            most = std::min(most, std::max(allowedBy(player.getGold(), row->gold),
                                           allowedBy(player.getBindGold(), row->bind_gold)));
    }
    return static_cast<int>(std::clamp<std::int64_t>(most, 1, MOST_CONVERSIONS));
}

void ForgingConvertView::onMax() {
    const int most = getMaxRate();
    if (_rate == most) return TipController::get().showMsgOnNode(lang(text::PickedCountAtMaximum));
    refreshState(most);
}

// Returns false, with the count unchanged, at either bound. The maximum is worked out anew at each
// upward step, so changes of bag or money during a hold are taken into account.
bool ForgingConvertView::step(bool isUp) {
    if (isUp && _rate + 1 > getMaxRate()) {
        TipController::get().showMsgOnNode(lang(text::PickedCountAtMaximum));
        return false;
    }
    if (!isUp && _rate <= 1) {
        TipController::get().showMsgOnNode(lang(text::PickedCountAtMinimum));
        return false;
    }
    refreshState(_rate + (isUp ? 1 : -1));
    return true;
}

// A typed value becomes a whole number of conversions, at least one.
void ForgingConvertView::onTyped() {
    // At 5 items per conversion, 12 becomes 2 and the box then reads 10, while 3, or text that is
    // no number, becomes 1. Keeping per at 1 or more avoids a division by zero.
    const std::int64_t value = parseInteger(_ui.ebNum->getText()).value_or(0);
    const std::int64_t per = std::max<std::int64_t>(1, target().num);
    refreshState(static_cast<int>(std::max<std::int64_t>(1, value / per)));
}

void ForgingConvertView::onConvert() {
    switch (_ui.btnConvert->getIntParam("tag")) {
        case MAY_CONVERT: return ForgingController::get().csItemConvert(_selectedItemTid, target().tid, _rate);
        case FEE_SHORT: return TipController::get().showMsgOnNode(lang(text::ConvertFeeShort));
        default: return TipController::get().showMsgOnNode(lang(text::ConvertSourceShort));
    }
}

void ForgingConvertView::refreshSource(int source) {
    const auto row = convertModel().getConvertCfg(source);
    if (!row) return;
    if (row->class_ == _selectedIndex) {
        if (const auto entry = _list.entryRow(source)) {
            const SourceRow cell{entry};
            cell.rlabOwnNum->setText(lang(text::ConvertHeld, BagModel::get().getCntByItemTId(source)));
            cell.redDot->setVisible(convertModel().isCanConvert(source) && !convertModel().isLooked(source));
        } else {
            // The open class has no row for this source, for instance because the filter left it
            // out, so a rebuild lets it appear if it now qualifies.
            refreshClassList();
        }
    }
    if (const auto classRow = _list.classRow(row->class_)) {
        layout::FoldClassRow{classRow}.redDot->setVisible(convertModel().isCanConvertOnTab(row->class_));
    } else {
        log_error("refreshSubItem item not exist!!!!");
        return;
    }
    // A change in the stock of the selected source sets the count back to 1, as the former one may
    // no longer be covered.
    if (source == _selectedItemTid) refreshState(1);
}

// Works on the rows that exist, by the tag each carries, without a rebuild or a scroll.
void ForgingConvertView::refreshRedDots() {
    for (const auto& row : _list.classRows())
        layout::FoldClassRow{row}.redDot->setVisible(
            convertModel().isCanConvertOnTab(static_cast<int>(row->getIntParam("tag"))));
    for (const auto& row : _list.entryRows()) {
        const int source = static_cast<int>(row->getIntParam("tag"));
        SourceRow{row}.redDot->setVisible(convertModel().isCanConvert(source) && !convertModel().isLooked(source));
    }
}

void ForgingConvertView::onBagDel(const Event::BagDel& event) {
    for (const auto& item : event.items) refreshSource(item->itemTid);
}

void ForgingConvertView::onBagAdd(const Event::BagAdd& event) {
    for (const std::int64_t id : event.ids) {
        const auto item = BagModel::get().getItemById(id);
        if (!item || !convertModel().getConvertCfg(item->itemTid)) continue;
        // New stock makes the source count as not looked at again; this must precede
        // refreshSource, which reads the flag for the mark.
        convertModel().setIsLooked(item->itemTid, false);
        refreshSource(item->itemTid);
    }
}

void ForgingConvertView::onBagUpdate(const Event::BagUpdate& event) {
    for (const std::int64_t id : event.ids) {
        if (const auto item = BagModel::get().getItemById(id)) refreshSource(item->itemTid);
    }
}
