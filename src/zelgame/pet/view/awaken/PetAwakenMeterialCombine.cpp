/*
 * Runs the compose window as a walk down a recipe tree. active() puts the root on the path; a tap
 * on an ingredient that has its own recipe goes one level deeper, and a tap on a path cell cuts
 * the path back to it. _path and the cells of lvPath grow and shrink together, while showRecipe()
 * draws the chosen node and rebuilds _ingredients. A compose takes the _composing latch and its
 * answer plays the effects; afterCompose() then frees the latch and either steps up to the parent
 * or closes the window.
 */
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"

#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_awaken.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/awaken/AwakenLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Layout = layout::PetAwakingMaterialCombine;

constexpr int AUTO_GLOW = 70028;
constexpr int THREE_WAY_EFFECT = 70211;
constexpr int TWO_WAY_EFFECT = 70212;
constexpr int COMPOSE_BURST = 70050;
constexpr double BURST_DELAY = 0.8;
// Counted from the answer, like BURST_DELAY, so the burst at 0.8 s has 1.4 s to itself before
// afterCompose() redraws or closes the window.
constexpr double STEP_DELAY = 2.2;
constexpr int LINK_TWO = 0;
constexpr int LINK_THREE = 1;
constexpr int LINK_OTHER = 2;

std::vector<RewardRecord> recipeOf(int tid) {
    // No row gives an empty list, which onChildClick() takes as an item with nothing further to
    // compose.
    const auto row = conf(table::pet_awaken_compose_cfg).find(tid);
    if (!row) log_warn("awaken item {} has no compose row", tid);
    return row ? row->equip_list : std::vector<RewardRecord>();
}

Item itemOf(int tid) {
    return PropsController::createPropsVo({.itemTid = tid, .cnt = 0});
}

Layout::PathCell pathCellAt(const Ptr<zel::ListView>& list, int place) {
    // Places count from 1 and list items from 0, so place 3 is item 2.
    return Layout::PathCell{list->getItem(place - 1)};
}

}  // namespace

void PetAwakenMeterialCombine::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.btnCompose, [this] { onCompose(false); });
    bindEvent(_ui.btnAuto, [this] { onCompose(true); });
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::AwakenComposeHelp), _ui.btnHelp->getDerivedPosition());
    });
    for (int place = 1; place <= countOf(_ui.children.child); ++place)
        bindEvent(nth(_ui.children.child, place).item, [this, place] { onChildClick(place); });
}

void PetAwakenMeterialCombine::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetAwakenMeterialCombine::onComposed);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::PetRequestRefused>([this](const Event::PetRequestRefused& refused) {
        // Refusals of other pet requests come by the same event; freeing the latch on those would
        // let a second compose out while the first is pending.
        if (refused.packetId == CS_COMPOSE_AWAKEN_EQUIP::ID) _composing.releaseAll();
    });
}

void PetAwakenMeterialCombine::active(const Pet& pet, int tid) {
    UIUtil::removeEffect(_ui.head.item, COMPOSE_BURST);
    _pet = pet;
    _root = tid;
    // A latch may still be held from the last opening and would make onCompose() ignore taps on
    // the same item.
    _composing.releaseAll();
    _path.clear();
    _ui.lvPath->clearItems();
    addPathCell(tid);
    showRecipe(tid);
}

void PetAwakenMeterialCombine::deactive() {
    UIUtil::removeEffect(_ui.head.item, COMPOSE_BURST);
    _pet = nullptr;
}

// Appends one node to the path and to its list, then selects it. The place bound to the cell stays
// right because single cells leave from the end alone.
void PetAwakenMeterialCombine::addPathCell(int tid) {
    const auto cell = _ui.lvPath->addItem<Layout::PathCell>();
    _path.push_back(tid);
    const int place = countOf(_path);
    cell->setParam("Tid", std::to_string(tid));
    cell->setParam("index", std::to_string(place));
    PropItem::createItem(cell.item, itemOf(tid), {.notTips = true});
    UIUtil::setRedDocVisible(cell.item.redDot, PetModel::checkAwakenMaterilCanCombine(tid, true));
    cell.labName->setText(itemOf(tid)->getName());
    UIUtil::setNameColorByStep(cell.labName, itemOf(tid)->getDefaultcolor());
    bindEvent(cell.item, [this, place] { onPathClick(place); });
    selectPathCell(place);
}

void PetAwakenMeterialCombine::selectPathCell(int place) {
    for (int at = 1; at <= countOf(_path); ++at) pathCellAt(_ui.lvPath, at).item.imgSelect->setVisible(at == place);
}

void PetAwakenMeterialCombine::showRecipe(int tid) {
    _chosen = tid;
    const Item item = itemOf(tid);
    PropItem::createItem(_ui.head.item, item);
    _ui.head.labName->setText(item->getName());
    UIUtil::setNameColorByStep(_ui.head.labName, item->getDefaultcolor(), NameColors::ExceptBag);
    const auto recipe = recipeOf(tid);
    const auto& cells = _ui.children.child;
    if (recipe.size() > cells.size())
        log_warn("awaken item {} has {} ingredients; the view shows {}", tid, recipe.size(), cells.size());
    // Holds just the ingredients that got a cell, in cell order, so that a tapped place finds its
    // template in onChildClick().
    _ingredients.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells.at(i)->setVisible(i < recipe.size());
        if (i >= recipe.size()) continue;
        _ingredients.push_back(recipe.at(i).tid);
        showChild(cells.at(i), recipe.at(i).tid, recipe.at(i).num);
    }
    // Goes by the cells in use and not by the recipe's length: two give LINK_TWO, three LINK_THREE
    // and any other number LINK_OTHER.
    const std::size_t shown = std::min(recipe.size(), cells.size());
    _ui.imgLink->setState(shown == 3 ? LINK_THREE : shown == 2 ? LINK_TWO : LINK_OTHER);
    // True when the item can be made in the auto mode but not by a plain compose. The glow then
    // points to btnAuto, and goes out once a plain compose is enough.
    const bool autoOnly =
        PetModel::checkAwakenMaterilCanCombine(tid, true) && !PetModel::checkAwakenMaterilCanCombine(tid, false);
    UIUtil::setRedDocVisible(_ui.btnAuto.redDot, autoOnly);
    if (autoOnly) {
        UIUtil::addEffectRo(_ui.btnAuto, AUTO_GLOW);
    } else {
        UIUtil::removeEffect(_ui.btnAuto, AUTO_GLOW);
    }
}

void PetAwakenMeterialCombine::showChild(const Layout::Children::Child& cell, int tid, std::int64_t count) {
    cell->setParam("equipTid", std::to_string(tid));
    const Item item = itemOf(tid);
    PropItem::createItem(cell.item, item, {.notTips = true});
    UIUtil::setRedDocVisible(cell.item.redDot, PetModel::checkAwakenMaterilCanCombine(tid, true));
    UIUtil::setPropNumberColor(cell.labCount, BagModel::get().getCntByItemTId(tid), count);
    cell.labName->setText(item->getName());
    UIUtil::setNameColorByStep(cell.labName, item->getDefaultcolor(), NameColors::ExceptBag);
}

void PetAwakenMeterialCombine::onChildClick(int place) {
    const auto tid = findNth(_ingredients, place);
    if (!tid) return;
    if (recipeOf(*tid).empty()) {
        TipController::get().showPetAwakenTips(*tid);
        return;
    }
    addPathCell(*tid);
    showRecipe(*tid);
}

void PetAwakenMeterialCombine::onPathClick(int place) {
    while (countOf(_path) > place) {
        _path.pop_back();
        // After the pop, the new length is the index of the list's last cell. With three nodes and
        // a tap on place 1, items 2 and 1 go in turn.
        _ui.lvPath->removeItem(countOf(_path));
    }
    selectPathCell(place);
    showRecipe(nth(_path, place));
}

void PetAwakenMeterialCombine::onCompose(bool isAuto) {
    if (!PetModel::checkAwakenMaterilCanCombine(_chosen, isAuto))
        return TipController::get().showMsgOnNode(lang(text::AwakenComposeMaterialShort));
    // Until the answer, the bag still shows what the first compose spends: a second tap would make another.
    if (!_composing.take(_chosen)) return;
    PetController::get().reqComposeAwakenEquip(_chosen, isAuto);
}

void PetAwakenMeterialCombine::onComposed(const Event::PetAwakenCombine& event) {
    // Copied out of the event, which is a reference that need not outlive this call, while the
    // timer fires later.
    const int tid = event.tid;
    UIUtil::addEffectRo(_ui.head.item, _ingredients.size() == 3 ? THREE_WAY_EFFECT : TWO_WAY_EFFECT,
                        {.once = true, .remove = true});
    auto& timer = game().timer();
    timer.delayCallback(
        BURST_DELAY,
        {whileOpen(), [this] { UIUtil::addEffectRo(_ui.head.item, COMPOSE_BURST, {.once = true, .remove = true}); }});
    timer.delayCallback(STEP_DELAY, {whileOpen(), [this, tid] { afterCompose(tid); }});
}

void PetAwakenMeterialCombine::afterCompose(int tid) {
    _composing.releaseAll();
    if (tid == _root) {
        // deactive() clears _pet, so the pet is copied before close() for the tip that opens
        // afterwards.
        const Pet pet = _pet;
        close();
        TipController::get().showPetAwakenTips(tid, pet);
        return;
    }
    if (_path.size() < 2) return;
    // The last node gives way to the one above it: with a path of three, `parent` is place 2 and
    // item 2 leaves the list.
    const int parent = countOf(_path) - 1;
    _path.pop_back();
    _ui.lvPath->removeItem(countOf(_path));
    selectPathCell(parent);
    showRecipe(nth(_path, parent));
}

void PetAwakenMeterialCombine::onBagRefresh(const BagRefreshInfo& change) {
    if (_chosen != 0 && AwakenLooks::touchesAwakenEquip(change)) showRecipe(_chosen);
}
