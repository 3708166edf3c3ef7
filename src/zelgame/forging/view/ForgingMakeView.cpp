/*
 * Runs the page on which a piece is made from materials. The open class decides the rows of the
 * list, while the selected piece decides the make area, and each has its own refresh, so folding a
 * class leaves the area alone. Whether a piece can be made, and how many times, comes from one
 * model query, which drives both the marks on its row and the make button. The button carries the
 * answer as a tag, which onMake reads before it sends the request.
 */
#include "zelgame/forging/view/ForgingMakeView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/ViewStyleLoan.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/FoldClassRow.h"
#include "platform/base/Numbers.h"
#include "schema/player_combi_data.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/view/ForgingMakeLogView.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Piece = layout::EquipmentMake::WtSubItem;
constexpr double RECONNECT_DELAY = 0.5;
constexpr auto MAKE_ENOUGH = "#00b011";
constexpr auto MAKE_SHORT = "#fc1b1b";
// Tags of the make button, written by refreshButton and read by onMake.
constexpr int MAY_MAKE = 0;
constexpr int SHORT_OF_MATERIALS = 2;
constexpr auto PET_WINDOW = "PetViewMaster";

ForgingModel& makeModel() {
    return ForgingController::getModel();
}

Item makeItem(int tid) {
    return PropsController::createPropsVo({.itemTid = tid});
}

}  // namespace

void ForgingMakeView::bindAllEvents() {
    bindEvent(_ui.wtCheck, [this] {
        _isOnlyShowCanMake = !_isOnlyShowCanMake;
        refreshList();
    });
    bindEvent(_ui.btnMake, &ForgingMakeView::onMake);
    bindEvent(_ui.btnRecord, [] { game().ui().open<ForgingMakeLogView>(); });
    bindEvent(_ui.btnReborn, &ForgingMakeView::toReborn);
}

void ForgingMakeView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<MakeAfterMake>([this] {
        refreshList();
        refreshMakeArea();
    });
    // The list only has its marks redone here, without a rebuild, so it keeps its rows and does
    // not scroll; after a make it is built anew.
    addGlobalEventHandler<RefreshMakeItems>([this] {
        refreshMakeArea();
        refreshMarks();
    });
    addGlobalEventHandler<Reconnect>([this] {
        // The view may be closed within the half second, and the callback uses this, hence the
        // whileOpen guard.
        game().timer().delayCallback(RECONNECT_DELAY, {whileOpen(), [this] {
                                                           refreshList();
                                                           refreshMakeArea();
                                                           fireGlobalEvent(Event::UpdateComposeRed{});
                                                       }});
    });
}

void ForgingMakeView::active(int /*subIndex*/, std::optional<int> tid) {
    // A missing tid is passed on as 0; the model's answer sets the class and the piece, which the
    // two refreshes then read.
    std::tie(_selectedIndex, _selectedItemTid) = makeModel().getSelectedIndexSmartOnMake(tid.value_or(0));
    refreshList();
    refreshMakeArea();
}

void ForgingMakeView::refreshList() {
    std::vector<int> classes;
    for (const auto& [makeClass, rows] : makeModel().getMakeTabList()) classes.push_back(makeClass);
    std::vector<std::pair<int, int>> entries;
    for (int position = 1; const PlayerMakeRow* row : makeModel().getMakeSubTabList(_selectedIndex, _isOnlyShowCanMake))
        entries.emplace_back(row->item_tid, position++);
    _list.build(
        classes, _selectedIndex, entries,
        [this](Ptr<zel::Widget> row, int makeClass, bool isOpen) { fillClass(row, makeClass, isOpen); },
        [this](Ptr<zel::Widget> row, int tid, int) { fillPiece(row, tid); });
    _ui.wtCheck.imgGou->setVisible(_isOnlyShowCanMake);
    _list.scrollToClass(_selectedIndex);
}

void ForgingMakeView::fillClass(Ptr<zel::Widget> row, int makeClass, bool isOpen) {
    const layout::FoldClassRow cell{row};
    // The class numbers come from this table's keys, so at() finds the class; front() relies on it
    // having at least one row, whose name stands for the class.
    const auto& rows = makeModel().getMakeTabList().at(makeClass);
    cell.wtNormalClass.labName->setText(rows.front()->name);
    cell.wtSelectClass.labName->setText(rows.front()->name);
    cell->setState(isOpen ? 1 : 0);
    cell.redDot->setVisible(makeModel().isCanMakeOnTab(makeClass));
    bindEvent(cell.wtNormalClass, [this, makeClass] { onClassClicked(makeClass); });
    bindEvent(cell.wtSelectClass, [this, makeClass] { onClassClicked(makeClass); });
}

void ForgingMakeView::fillPiece(Ptr<zel::Widget> row, int tid) {
    const Piece cell{row};
    const Item item = makeItem(tid);
    PropItem::createItem(cell.cell, item, {.notShowCnt = true});
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, item->getDefaultcolor());
    cell.labAttr->setText(makeModel().getPetEquipAddBaseAttrStr(tid));
    refreshPieceRow(row, tid);
    bindEvent(row, [this, tid] { onPieceClicked(tid); });
}

// Holds the part of a row that changes with the bag or the selection, apart from fillPiece, so
// that it can be redone on an existing row without creating its item or binding its click again.
void ForgingMakeView::refreshPieceRow(Ptr<zel::Widget> row, int tid) {
    const Piece cell{row};
    const auto times = makeModel().isCanMake(tid);
    cell.redDot->setVisible(times.has_value());
    cell.imgCanMake->setVisible(times.has_value());
    // An answer of 3 shows as "(3个)"; no answer empties the label, which removes a former number.
    cell.labNum->setText(times ? fmt::format("({}个)", *times) : "");
    cell.simgState->setState(tid == _selectedItemTid ? 1 : 0);
}

void ForgingMakeView::onClassClicked(int makeClass) {
    // A click on the open class gives 0, which folds it.
    _selectedIndex = makeClass == _selectedIndex ? 0 : makeClass;
    refreshList();
}

void ForgingMakeView::onPieceClicked(int tid) {
    if (tid == _selectedItemTid) return;
    _selectedItemTid = tid;
    // The selection must be set before this loop, because refreshPieceRow compares each tag with
    // it; going over all rows clears the old highlight and sets the new one together.
    for (const auto& row : _list.entryRows()) refreshPieceRow(row, static_cast<int>(row->getIntParam("tag")));
    refreshMakeArea();
}

void ForgingMakeView::refreshMarks() {
    for (const auto& row : _list.classRows()) {
        layout::FoldClassRow{row}.redDot->setVisible(
            makeModel().isCanMakeOnTab(static_cast<int>(row->getIntParam("tag"))));
    }
    for (const auto& row : _list.entryRows()) refreshPieceRow(row, static_cast<int>(row->getIntParam("tag")));
}

void ForgingMakeView::refreshMakeArea() {
    const auto row = makeModel().getMakeCfg(_selectedItemTid);
    // For a tid without a configuration row the area and the button stay as they were.
    if (!row) return;
    const Item item = makeItem(_selectedItemTid);
    PropItem::createItem(_ui.imgGoal, item, {.notShowCnt = true});
    _ui.labGoalName->setText(item->getName());
    UIUtil::setNameColorByStep(_ui.labGoalName, item->getDefaultcolor());
    // Cleared first, as the materials are added afresh below and would otherwise pile up at each
    // refresh.
    _ui.lvProps->clearItems();
    for (const RewardRecord& material : row->materials) {
        const auto cell = _ui.lvProps->addItem<layout::EquipmentMake::WtProp>();
        PropItem::createItem(cell.cell, makeItem(material.tid), {.notShowCnt = true});
        const std::int64_t held = BagModel::get().getCntByItemTId(material.tid);
        // Holding 3 of 5 gives "3/5" in the colour for too few; 5 of 5 is already enough.
        cell.labNum->setText(fmt::format("{}/{}", held, material.num));
        cell.labNum->setTextColor(Color::parseStr(held >= material.num ? MAKE_ENOUGH : MAKE_SHORT));
    }
    // The item's colour counts from 0 and nth from 1, so colour 0 takes the first name colour.
    const std::string_view colour = nth(Quality::PropNameColor, item->getDefaultcolor() + 1);
    const MakeEquipTexts texts = makeModel().getMakeEquipAttrDes(_selectedItemTid, PetEquipTexts::MAKE_STYLE);
    _ui.labBaseAttr->setText(texts.base);
    _ui.labBaseAttr->setTextColor(Color::parseStr(colour));
    _ui.labAttrDes->setText(
        lang(text::RandomAttributeCount, makeModel().getMakeEquipCanRandomAttrNum(_selectedItemTid)));
    _ui.lvAttrs->clearItems();
    for (const auto& [line, note] : texts.random) {
        _ui.lvAttrs->addItem(_ui.lvAttrs->cloneTemplate("rlabAttr"))
            .as<zel::RichLabel>()
            ->setText(fmt::format("<font color='{}'>{}</font><font color='#eacfaf'>{}</font>", colour, line, note));
    }
    _ui.lvAttrs->jumpToTop();
    _ui.blabFight->setText(fmt::format("{}浮动", makeModel().getMakeEquipCanAddFight(_selectedItemTid).second));
    refreshButton();
}

void ForgingMakeView::refreshButton() {
    const bool canMake = makeModel().isCanMake(_selectedItemTid).has_value();
    _ui.btnMake->setGrayEnabled(!canMake);
    // The tag lets a click on the gray button still be answered with the reason.
    _ui.btnMake->setIntParam("tag", canMake ? MAY_MAKE : SHORT_OF_MATERIALS);
}

void ForgingMakeView::onMake() {
    if (_ui.btnMake->getIntParam("tag") == SHORT_OF_MATERIALS)
        return TipController::get().showMsgOnNode(lang(text::MakeMaterialShort));
    ForgingController::get().csMakeEquip(1, _selectedItemTid, 0);
}

void ForgingMakeView::toReborn() {
    PetController::get().closePetView();
    // The companion window opens over the smithy, which stays open beneath it.
    const ViewStyleLoan overTheSmithy(game().ui(), PET_WINDOW, UIDefine::NONE);
    // The loan above is a named local, so that it lasts through this call; as an unnamed temporary
    // it would end before the window is opened.
    PetController::get().openPetReincarnationView();
}
