/*
 * Lets the player pick bag items to feed to one worn piece and shows what the piece would become
 * before anything is sent. refreshGridView reads the piece and the bag and builds a new
 * RefineChoice, which then holds the picks and answers for preview level, bar and copper; the
 * other methods draw from it. Item list and choice share 1-based positions, so they must be
 * rebuilt together. A pick changes just the choice and the preview; the refine button sends the
 * picks under a latch, and the later rebuild frees it.
 */
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "schema/equip_data.h"
#include "texts/pet.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/refine/RefinePieces.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace act = engine::action;
using Cell = layout::PetEquipmentRefine::ItemCell;

constexpr int REFINE_EFFECT = 70049;
// Seconds the effect plays on the fed cells before the grid is rebuilt under it.
constexpr double REBUILD_DELAY = 0.5;
constexpr double BAR_SECONDS = 0.3;
// Bar value of one whole level: a total of 250 stands for two full levels and half of the third.
constexpr double BAR_LAP = 100;

// Handed to RefineChoice as its experience table. No value means that the level has no row, which
// is different from a row asking for 0.
std::optional<std::int64_t> needOf(int level) {
    const auto row = ConfigManager::getPetRefineLvUpData(level);
    if (!row) return std::nullopt;
    return row->jinglian_exp;
}

// Missing or negative parameters count as 0, so an item can never lower the experience or the
// copper cost.
RefineChoice::Entry entryOf(const PropsVo& item) {
    return {.exp = std::max(0, item.getEffectParam(1).value_or(0)),
            .copper = std::max(0, item.getEffectParam(2).value_or(0))};
}

}  // namespace

void PetEquipmentRefineView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetEquipmentRefineView::close);
    bindEvent(_ui.gvItems, zel::ItemAdd, &PetEquipmentRefineView::onItemAdd);
    bindEvent(_ui.wtRight.oneadd, &PetEquipmentRefineView::onOneAddClick);
    bindEvent(_ui.wtRight.refine, &PetEquipmentRefineView::onRefineClick);
}

void PetEquipmentRefineView::active(const std::string& petId, int kind) {
    _choosePetId = petId;
    _euqipPos = kind;
    // A new opening must not let the bar run on from where the last piece left it.
    _barShown = 0;
    refreshGridView();
    // refreshGridView has already closed the window if the pet or the piece is gone, and the steps
    // below need the piece.
    if (!_equipmentVo) return;
    refreshRightView();
    _ui.wtRight.oneadd->setText(lang(text::RefineOneAdd));
    // Stops the fill that refreshGridView has just started, so the window opens with the bar
    // already at its value.
    refreshExpBar(false, false);
}

// The one place that replaces the piece, the item list and the choice. It drops all picks, so
// whatever still needs them, such as playEffect, has to read them first.
void PetEquipmentRefineView::refreshGridView() {
    const auto pet = PetController::getModel().getPetInfo(_choosePetId);
    _equipmentVo = pet ? pet->getEquipmentByType(_euqipPos) : nullptr;
    if (!_equipmentVo) {
        log_info("the refined piece is no longer worn");
        return close();
    }
    // The window now shows the piece as it is, so the next refine may be sent.
    _refining.releaseAll();
    _allItemList = RefinePieces::feedingOrder(BagModel::get().getEquipmentExpBookList(),
                                              BagModel::get().getPetEquipmentListByType(_euqipPos));
    std::vector<RefineChoice::Entry> entries;
    // Entries follow the order of _allItemList, since the choice knows items just by position.
    for (const Item& item : _allItemList) entries.push_back(entryOf(*item));
    // The piece's own level is the cap on its refine level.
    _choice = std::make_unique<RefineChoice>(RefineChoice::Piece{.level = _equipmentVo->getRefineLevel(),
                                                                 .exp = _equipmentVo->getRefineExp(),
                                                                 .cap = _equipmentVo->getMinlv()},
                                             std::move(entries), needOf);
    _ui.labEmpty->setVisible(_allItemList.empty());
    _ui.gvItems->reset(countOf(_allItemList));
    _ui.gvItems->jumpToTop();
    refreshCopper();
    refreshExpBar(false, true);
}

void PetEquipmentRefineView::onItemAdd(const zel::ItemEvent& event) {
    const Cell cell{event.item};
    // Grid indices start at 0 and positions in the list and the choice at 1: cell 0 is position 1.
    const int position = event.index + 1;
    const auto item = findNth(_allItemList, position);
    // A cell with no item behind it is hidden, and shown again when it is filled later.
    event.item->setVisible(static_cast<bool>(item));
    if (!item) return;
    PropItem::createItem(cell.wtIcon, *item, {.notTips = true, .notShowCnt = true});
    const int refineLevel = (*item)->getRefineLevel();
    cell.labRefine->setVisible(refineLevel > 0);
    cell.labRefine->setText(fmt::format("+{}", refineLevel));
    cell.imgChosen->setVisible(_choice && _choice->isChosen(position));
    // The click captures the position, not the item, so it means the right item only while the
    // list stays as it was when the cell was filled.
    bindEvent(event.item, [this, position] { onEquipItemClick(position); });
}

void PetEquipmentRefineView::onEquipItemClick(int position) {
    // Read before the toggle, which changes the preview; afterChoice compares the two levels.
    const int levelBefore = _choice->preview().level;
    // At the cap the player gets a message and nothing is redrawn.
    if (_choice->toggle(position) == RefineChoice::Outcome::AtCap)
        return TipController::get().showMsgOnNode(lang(text::RefineAtCap));
    afterChoice(levelBefore);
}

void PetEquipmentRefineView::afterChoice(int levelBefore) {
    // The right side depends on the previewed level, not on the experience within it, so a pick
    // that stays inside the level leaves it alone.
    if (_choice->preview().level != levelBefore) refreshRightView();
    _ui.gvItems->updateVisitItems();
    refreshExpBar(true, true);
    refreshCopper();
}

void PetEquipmentRefineView::onOneAddClick() {
    const int levelBefore = _choice->preview().level;
    switch (_choice->oneClick()) {
        case RefineChoice::Outcome::AtCap: return TipController::get().showMsgOnNode(lang(text::RefineAtCap));
        case RefineChoice::Outcome::Empty: return TipController::get().showMsgOnNode("没有道具");
        case RefineChoice::Outcome::Changed: break;
    }
    // The button's label tells whether one-click adding is now on, as the choice reports it after
    // the click.
    _ui.wtRight.oneadd->setText(lang(_choice->isOneAddOn() ? text::RefineOneAddOn : text::RefineOneAdd));
    afterChoice(levelBefore);
}

// Builds the request from the picks, then checks it, and sends it last. Books travel as item kind
// and count, equipment by the id of each single item: two picked books of one kind and one piece
// give one book entry with value 2 and one item id.
void PetEquipmentRefineView::onRefineClick() {
    CS_PET_EQUIP_REFINE request{.pet_id = _choosePetId, .kind = _euqipPos};
    for (const auto& [position, isChosen] : _choice->chosen()) {
        const Item& item = nth(_allItemList, position);
        if (item->getType() == BagDefine::ItemType::EQUIP_EXP_BOOK) {
            const auto same = std::ranges::find(request.books, item->itemTid, &PetRefineBook::key);
            if (same == request.books.end()) {
                request.books.push_back({.key = item->itemTid, .value = 1});
            } else {
                ++same->value;
            }
        } else {
            request.item_ids.push_back(item->itemId);
        }
    }
    TipController& tips = TipController::get();
    if (_choice->chosen().empty()) return tips.showMsgOnNode(lang(text::RefineNothingChosen));
    if (_choice->copper() > MainPlayData::get().copper) return tips.showMsgOnNode(lang(text::RefineCopperShort));
    if (_choice->preview().level > _equipmentVo->getMinlv()) return tips.showMsgOnNode(lang(text::RefineAtCap));
    // Taken after the checks, so a refine turned down above does not hold the latch. While it is
    // held, further clicks send nothing.
    if (!_refining.take(_euqipPos)) return;
    // The choice stays as it is after sending, because playEffect still asks it which cells were
    // fed.
    sendNetMsg(request);
    _ui.wtRight.oneadd->setText(lang(text::RefineOneAdd));
}

void PetEquipmentRefineView::refreshRightView() {
    // The delayed rebuild calls this even when refreshGridView has found no piece and closed the
    // window.
    if (!_equipmentVo || !_choice) return;
    const auto& right = _ui.wtRight;
    const PropsVo& piece = *_equipmentVo;
    PropItem::createItem(right.wtEquip, _equipmentVo, {.notTips = true});
    right.labName->setText(piece.getName());
    UIUtil::setNameColorByStep(right.labName, std::clamp(piece.getDefaultcolor(), 0, 6));
    right.labLevel->setText(fmt::format("{}级", piece.getMinlv()));
    right.labKind->setText(RefinePieces::kindName(piece.getSubtype()));
    right.labFight->setText(piece.getFight());
    const int present = piece.getRefineLevel();
    right.wtEquip.labEquipRefine->setVisible(present > 0);
    right.wtEquip.labEquipRefine->setText(fmt::format("+{}", present));

    const RefinePieces::Look look = RefinePieces::lookOf(piece.getSubtype());
    const std::int64_t value = look.valueAt(present);
    right.labAttrBefore->setText(fmt::format("{} +{}", look.attributeName, value));
    right.labLevelBefore->setText(fmt::format("{}级", present));
    const int after = _choice->preview().level;
    // The gain is the difference between the two refine levels' values, so without a level gained
    // it is 0 and the rise is hidden.
    const std::int64_t gain = look.valueAt(after) - value;
    right.labAttrAfter->setText(fmt::format("{} +{}", look.attributeName, gain + value));
    right.labFightUp->setVisible(gain > 0);
    // Fight power rises by a fixed amount per level: going from 3 to 5 shows twice fightPerLevel.
    right.labFightUp->setText(fmt::format("+{}", (after - present) * look.fightPerLevel));
    right.labLevelAfter->setVisible(after > present);
    right.labLevelAfter->setText(fmt::format("{}级", after));
}

// `withPreview` adds the picked items to the bar; without it the bar shows the piece as it is.
void PetEquipmentRefineView::refreshExpBar(bool withPreview, bool isAnimated) {
    if (!_choice) return;
    const RefineChoice::Bar bar = _choice->bar(withPreview);
    // At the top refine level no next level asks for experience.
    _ui.wtRight.labExp->setText(bar.need > 0 ? fmt::format("{}/{}", bar.rest, bar.need) : lang(text::PetExpAtTopLevel));
    const auto barWidget = _ui.wtRight.barExp;
    // The bar fills once a level and starts empty at each new one; only the top level, past which nothing is
    // needed, stays full.
    const auto lap = [barWidget, isTop = bar.need <= 0, end = bar.value](double value) {
        // fmod turns the running total into the part of the current level: 130 shows 30 and 200
        // shows 0. At the top level the end value would wrap to 0 as well, hence the full bar.
        barWidget->setValue(isTop && value >= end ? BAR_LAP : std::fmod(value, BAR_LAP), BAR_LAP);
    };
    // A tween still running would go on writing its own values over the new ones.
    barWidget->stopAllActions();
    if (!isAnimated) {
        lap(bar.value);
    } else {
        const double from = _barShown;
        // Tweens the total rather than the shown part, so levels gained are run through: from 30
        // to 130 the bar fills, empties at 100 and ends at 30.
        barWidget->runAction(act::tween(BAR_SECONDS, {whileOpen(), [lap, from, to = bar.value](float progress) {
                                                          lap(from + (to - from) * progress);
                                                      }}));
    }
    // Holds the target at once, not the point that the tween has reached; the next fill starts
    // from it.
    _barShown = bar.value;
}

void PetEquipmentRefineView::refreshCopper() {
    _ui.wtRight.labCopper->setText(_choice ? _choice->copper() : 0);
}

// Must run while the choice still holds the picks that were sent, since the rebuild at its end
// replaces them.
void PetEquipmentRefineView::playEffect() {
    for (const auto& [index, cell] : _ui.gvItems->getVisitItems()) {
        if (_choice && _choice->isChosen(index + 1))
            UIUtil::addEffect(Cell{cell}.wtIcon, REFINE_EFFECT, {.once = true, .remove = true});
    }
    // whileOpen() ties the delayed rebuild to the open window.
    game().timer().delayCallback(REBUILD_DELAY, {whileOpen(), [this] {
                                                     // Effects go before the rebuild, as the same cells
                                                     // are then filled with other items.
                                                     for (const auto& [index, cell] : _ui.gvItems->getVisitItems())
                                                         UIUtil::removeEffect(Cell{cell}.wtIcon, REFINE_EFFECT);
                                                     // The grid comes first: it sets the piece and the
                                                     // choice that the right side draws.
                                                     refreshGridView();
                                                     refreshRightView();
                                                 }});
}
