/*
 * Lets the player pick depot skills to break down and shows the experience they would give. A
 * click on a cell or a colour box changes _selectedIndexs, and the sum in _addVal, the marks in
 * the cells and the gain label are then worked out from it again. onDecompose notes the chosen
 * cells, sends the selection and sets _noCanClick, which makes further clicks do nothing until
 * onSucceeded has played its effects and reset the state. Cells count from 0 and the depot from 1,
 * so each lookup adds one.
 */
#include "zelgame/pet/view/PetXFDecomposeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Timer.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/pet.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using SkillCell = layout::SkillTearDown::Content::SkillCell;

constexpr int DONE_EFFECT = 70049;
constexpr double RECONNECT_DELAY = 0.5;
constexpr const char* ASK_KEY = "PetXFDecomposeView";
enum Content { EMPTY, LIST };

PetModel& depot() {
    return PetController::getModel();
}

bool isRare(const PetSkillVo& copy) {
    return copy.getColor() == PetConst::SkillColor::Orange || copy.getColor() == PetConst::SkillColor::Gold;
}

}  // namespace

void PetXFDecomposeView::bindAllEvents() {
    bindEvent(_ui.content.gvSkills, zel::ItemAdd, &PetXFDecomposeView::onCellAdd);
    bindEvent(_ui.colourBoxes.boxGreen, [this] { onColourBox(PetConst::SkillColor::Green, _ui.colourBoxes.boxGreen); });
    bindEvent(_ui.colourBoxes.boxBlue, [this] { onColourBox(PetConst::SkillColor::Blue, _ui.colourBoxes.boxBlue); });
    bindEvent(_ui.colourBoxes.boxPurple,
              [this] { onColourBox(PetConst::SkillColor::Purple, _ui.colourBoxes.boxPurple); });
    bindEvent(_ui.btnDecompose, &PetXFDecomposeView::onDecompose);
    bindEvent(_ui.btn_close, &PetXFDecomposeView::close);
}

void PetXFDecomposeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetXFDecomposeView::onSucceeded);
    // Clicks stay locked until the request is answered, and an answer lost with the connection
    // would leave them so. Starting afresh with active drops the selection, _sentCells and the
    // lock.
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>(
        [this] { game().timer().delayCallback(RECONNECT_DELAY, {whileOpen(), [this] { active(); }}); });
}

void PetXFDecomposeView::active() {
    _selectedIndexs = {};
    _sentCells.clear();
    _addVal = 0;
    _noCanClick = false;
    _ui.labTop->setText(lang(text::XinfaDecomposeHint));
    _ui.labBottom->setText(lang(text::XinfaDecomposeWarning));
    refreshView();
    _ui.content.gvSkills->jumpToTop();
}

void PetXFDecomposeView::refreshView() {
    const bool isEmpty = depot().getDepotSize() == 0;
    _ui.content->setState(isEmpty ? EMPTY : LIST);
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(_ui.expPanel), Ptr<zel::Widget>(_ui.colourBoxes), Ptr<zel::Widget>(_ui.btnDecompose)})
        part->setVisible(!isEmpty);
    for (const auto& box : {_ui.colourBoxes.boxGreen, _ui.colourBoxes.boxBlue, _ui.colourBoxes.boxPurple})
        box->setSelected(false);
    // Undoes the touch lock that onDecompose puts on the grid.
    _ui.content.gvSkills->setTouchEnabled(true);
    _ui.content.gvSkills->reset(depot().getDepotSize());
    refreshExp();
}

void PetXFDecomposeView::refreshExp() {
    _ui.expPanel.labNimbus->setText(MainPlayData::get().nimbus);
    _ui.expPanel.labGain->setVisible(_addVal > 0);
    _ui.expPanel.labGain->setText(fmt::format("+{}", _addVal));
}

void PetXFDecomposeView::onCellAdd(const zel::ItemEvent& event) {
    const SkillCell cell{event.item};
    const auto copy = depot().getDepotSkillByIndex(event.index + 1);
    event.item->setVisible(static_cast<bool>(copy));
    // Cells are drawn again for other copies, so one may still carry the effect of a copy broken
    // down before.
    UIUtil::removeEffect(cell.iconBox, DONE_EFFECT);
    if (!copy) return;
    cell.iconBox.icon->setPictureName(copy->getXFIcon());
    cell.caption->setText(fmt::format("{}{}级", copy->getDesName(), copy->getLevel()));
    // A colour outside 0 to 6 takes the nearest end, as 8 becomes 6, so the lookup stays within
    // that range.
    cell.caption->setTextColor(Color::parseStr(Quality::PropNameColor.at(std::clamp(copy->getColor(), 0, 6))));
    cell.iconBox.best->setVisible(copy->best);
    cell.iconBox.choose->setVisible(_selectedIndexs.contains(copy));
    CommonUI::addEffectOnXF(cell.iconBox.icon, copy->getColor());
    bindEvent(event.item, [this, index = event.index] { onCellClick(index); });
}

void PetXFDecomposeView::choose(const PetSkill& copy, bool isChosen) {
    _selectedIndexs.set(copy, isChosen);
    sumGain();
    _ui.content.gvSkills->updateVisitItems();
    refreshExp();
}

void PetXFDecomposeView::onCellClick(int index) {
    if (_noCanClick) return;
    const auto copy = depot().getDepotSkillByIndex(index + 1);
    if (!copy) return;
    if (_selectedIndexs.contains(copy)) return choose(copy, false);
    // Best is tested before colour, so a best copy that is also orange gets the question about
    // best ones. Giving up a choice asks nothing.
    const int ask = copy->best ? text::XinfaDecomposeBestAsk : isRare(*copy) ? text::XinfaDecomposeRareAsk : 0;
    if (ask == 0) return choose(copy, true);
    // The answer comes later, so the callback holds the copy itself and not its index, which may
    // by then stand for another. Both questions share one key, which begins with the player's id.
    TipController::get().showConfirmWithNomoreHint(MainPlayData::get().playerId + ASK_KEY, lang(ask),
                                                   {whileOpen(), [this, copy] { choose(copy, true); }});
}

void PetXFDecomposeView::onColourBox(int colour, Ptr<zel::Checkbox> box) {
    if (_noCanClick) {
        // The box has already changed its tick when this runs, so it is turned back to match the
        // untouched selection.
        box->setSelected(!box->isSelected());
        return;
    }
    depot().selectColorForDecompose(_selectedIndexs, colour, box->isSelected());
    sumGain();
    _ui.content.gvSkills->updateVisitItems();
    refreshExp();
}

void PetXFDecomposeView::sumGain() {
    // Summed anew because a colour box can change many copies at once: 100 and 250 give 350, and
    // dropping the first leaves 250.
    _addVal = 0;
    for (const auto& copy : _selectedIndexs.copies()) _addVal += copy->getDecomposeExp();
}

std::vector<int> PetXFDecomposeView::chosenCells() const {
    std::vector<int> cells;
    for (int index = 0; index < depot().getDepotSize(); ++index) {
        if (_selectedIndexs.contains(depot().getDepotSkillByIndex(index + 1))) cells.push_back(index);
    }
    return cells;
}

void PetXFDecomposeView::onDecompose() {
    if (_noCanClick) return;
    if (_selectedIndexs.copies().empty()) return TipController::get().showMsgOnNode("请选择需要需要分解的心法");
    _ui.content.gvSkills->setTouchEnabled(false);
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::SkillDecompose, [this] {
        // Worked out before the request, while the depot and the selection can still be matched
        // against each other.
        _sentCells = chosenCells();
        depot().decomposeSelectedXF(_selectedIndexs);
        _noCanClick = true;
    });
}

void PetXFDecomposeView::onSucceeded(const Event::PetXFDecomposeSucc& event) {
    const auto finish = [this, amount = event.amount] {
        _selectedIndexs = {};
        _sentCells.clear();
        _addVal = 0;
        _noCanClick = false;
        refreshView();
        TipController::get().showMsgOnNode(lang(text::XinfaDecomposed, amount));
    };
    // Only the first matching cell carries finish, so it runs once however many effects play. With
    // cells 0, 2 and 30 sent and 0 to 11 in view, 0 and 2 play and one of them ends the round.
    // With none in view no effect would call finish, so it runs at once.
    bool isWaiting = false;
    for (const auto& [index, item] : _ui.content.gvSkills->getVisitItems()) {
        if (std::ranges::find(_sentCells, index) == _sentCells.end()) continue;
        const Callback<> onDone = isWaiting ? Callback<>{} : Callback<>{whileOpen(), finish};
        UIUtil::addEffect(SkillCell{item}.iconBox, DONE_EFFECT, {.once = true, .remove = true, .onDone = onDone});
        isWaiting = true;
    }
    if (!isWaiting) finish();
}
