/*
 * Draws the awakening page for one pet and sends its awaken request. The page keeps the pet's id
 * and not the pet: getShownPet() looks it up anew, so a pet that is gone leads to hidden or
 * untouched parts. refresh() redraws the whole page, while bag and fight events redraw just the
 * parts they touch. Equipment and material come from the table row of the next level and are
 * hidden when there is none. onAwaken() checks both before it asks, and a refusal or a refresh
 * frees the _asking latch.
 */
#include "zelgame/pet/view/awaken/PetAwakenView.h"

#include <algorithm>
#include <cmath>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "schema/effect.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_growth.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet_awaken.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/AwakenRules.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/awaken/AwakenLooks.h"
#include "zelgame/pet/view/savvy/SavvyLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float EQUIP_SCALE = 1.2F;
constexpr int BUTTON_EFFECT = 70028;
constexpr int POWER_EFFECT = 70120;
constexpr int WORN_EFFECT = 33008;
constexpr int EFFECT_STATE = 0;
constexpr int TOP_STATE = 1;
constexpr float MODEL_DROP = -20;
constexpr double COUNT_TICK = 0.04;
constexpr double COUNT_STEPS = 10;
constexpr double ARROW_FADE = 1;
constexpr const char* FREE_PET_KEY = "PetAwaken";
// 70050, 70211 and 70212 are also the ids that the compose window plays, so a change of an id
// there has to be made here too.
constexpr std::array PRELOADED_EFFECTS{70050, 70051, 70052, 70211, 70212};

PetModel& model() {
    return PetController::getModel();
}

// Null when the table has no row after the pet's level; callers then hide or skip what the next
// awakening would need.
Ptr<const PetAwakenBaseRow> nextRowOf(const PetInfoVo& pet) {
    return conf(table::pet_awaken_base_cfg).find(pet.awakenLv + 1);
}

}  // namespace

void PetAwakenView::onCreate() {
    _ui.touchPanel->setVisible(true);
    for (const int effect : PRELOADED_EFFECTS)
        UIUtil::addEffectRo(_ui.effectHolder, effect, {.once = true, .remove = true});
    for (const auto& cell : _ui.left.equips.equip) {
        // The breathing starts once, here, and showEquipCell() merely shows or hides the two
        // pictures. Started there, it would add another action at each redraw.
        cell.imgWear->runAction(UIUtil::getBreathAction(true));
        cell.imgCompose->runAction(UIUtil::getBreathAction(true));
    }
}

void PetAwakenView::bindAllEvents() {
    for (int slot = 1; slot <= countOf(_ui.left.equips.equip); ++slot)
        bindEvent(nth(_ui.left.equips.equip, slot), [this, slot] { onEquipClick(slot); });
    bindEvent(_ui.right.btnAwaken, &PetAwakenView::onAwaken);
    bindEvent(_ui.left.btnAchieve, [] { openPetWindow("PetAwakenAchivementView"); });
    bindEvent(_ui.left.btnWarehouse, [] { BagController::get().openEnter(BagDefine::BagTab::AWAKEN); });
    bindEvent(_ui.left.btnShop, &PetAwakenView::onShop);
    bindEvent(_ui.right.effect.labEffect, &PetAwakenView::openAttrTips);
    bindEvent(_ui.right.effect.btnAttr, &PetAwakenView::openAttrTips);
    bindEvent(_ui.right.effect.btnAttrTop, &PetAwakenView::openAttrTips);
    bindEvent(_ui.right.effect.imgTop, &PetAwakenView::openAttrTips);
    bindEvent(_ui.right.btnHelp, &PetAwakenView::onHelp);
}

void PetAwakenView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetAwakenView::onPetSelect);
    addGlobalEventHandler(&PetAwakenView::onAwakened);
    addGlobalEventHandler(&PetAwakenView::onEquipOperate);
    addGlobalEventHandler(&PetAwakenView::onFightChange);
    addGlobalEventHandler<Event::PetInit>(&PetAwakenView::onPetInit);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::PetRequestRefused>([this](const Event::PetRequestRefused& refused) {
        if (refused.packetId == CS_PET_AWAKEN::ID) _asking.release();
    });
}

void PetAwakenView::active(int petIndex, const ViewArg& /*extra*/) {
    _ui.touchPanel->setTouchEnabled(false);
    // onCountTick() brings these two to full alpha when a count ends; until then they have nothing
    // to tell.
    _ui.right.power.imgUp->setAlpha(0);
    _ui.right.power.labUp->setAlpha(0);
    showPetAt(petIndex);
}

void PetAwakenView::deactive() {
    // A count cut short ends at its figure, with the power's picture back, for the next opening.
    if (_countTimer != 0) {
        _shownPower = _countTarget;
        _ui.right.power.labFight->setText(_shownPower);
        _ui.right.power.imgPower->setVisible(true);
    }
    killTimer(_countTimer);
    _countTimer = 0;
    clearActions();
    _ui.touchPanel->setTouchEnabled(false);
}

Pet PetAwakenView::getShownPet() const {
    return _petId.empty() ? Pet() : model().getPetInfo(_petId);
}

void PetAwakenView::showPetAt(int petIndex) {
    // `petIndex` counts from 0 and the model's lookup from 1.
    const Pet pet = model().getPetInfoByIndex(petIndex + 1);
    _petId = pet ? pet->getId() : std::string();
    refresh();
}

void PetAwakenView::refresh() {
    // Cleared before anything is drawn: showPower() returns early while the flag is set, which
    // would leave the power of the pet undrawn.
    _awakening = false;
    _asking.release();
    const Pet pet = getShownPet();
    _ui.right->setVisible(static_cast<bool>(pet));
    _ui.left.equips->setVisible(static_cast<bool>(pet));
    if (!pet) {
        UIModels::removeModelInUI(_model.get());
        _ui.left.labName->setText("");
        return;
    }
    // Zero makes countPowerTo() write the figure at once. Otherwise a change from a pet of 1000 to
    // one of 5000 would play as a rise of 4000.
    _shownPower = 0;
    showModel(*pet);
    showEquipList();
    showMaterial();
    showStage();
    showPower();
    UIUtil::setRedDocVisible(_ui.left.btnShop.redDot, PetController::get().isWearShopRed());
}

void PetAwakenView::showModel(const PetInfoVo& pet) {
    UIModels::removeModelInUI(_model.get());
    _ui.left.modelArea->removeAllChildren();
    PetLooks::showQualityLook(pet, {.name = _ui.left.labName});
    const auto area = _ui.left.modelArea;
    const auto kind = conf(table::pet_cfg).find(pet.getTid());
    const engine::Vec2 shift =
        kind ? engine::Vec2(static_cast<float>(kind->awaken_effect_x), static_cast<float>(kind->awaken_effect_y))
             : engine::Vec2();
    // The figure stands at the middle of the area, lowered by MODEL_DROP and moved by the offset
    // of its kind. In an area of 400 by 600 with an offset of (10, 5), x is 210 and y is 300 - 20
    // + 5 = 285.
    _model =
        PetLooks::showFigure(area, pet, engine::Vec2(area->getWidth() / 2, area->getHeight() / 2 + MODEL_DROP) + shift);
}

void PetAwakenView::showEquipList() {
    const Pet pet = getShownPet();
    if (!pet) return;
    const auto row = nextRowOf(*pet);
    _equipTids = row ? row->equip_list : std::vector<int>();
    const auto& cells = _ui.left.equips.equip;
    if (_equipTids.size() > cells.size())
        log_warn("awakening {} lists {} pieces; the page shows {}", pet->awakenLv + 1, _equipTids.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells.at(i)->setVisible(i < _equipTids.size());
        if (i < _equipTids.size()) showEquipCell(cells.at(i), _equipTids.at(i), *pet);
    }
    showAwakenMarks(*pet);
}

// Called from both showEquipList() and showMaterial(), because a piece put on and a material
// gained can each change the answer.
void PetAwakenView::showAwakenMarks(const PetInfoVo& pet) {
    const bool canAwaken = PetModel::judgePetCanAwaken(pet);
    UIUtil::setRedDocVisible(_ui.right.btnAwaken.redDot, canAwaken);
    if (canAwaken) {
        UIUtil::addEffectRo(_ui.right.btnAwaken, BUTTON_EFFECT);
    } else {
        UIUtil::removeEffect(_ui.right.btnAwaken, BUTTON_EFFECT);
    }
}

void PetAwakenView::showEquipCell(const layout::PetAwakingnew::Left::Equips::Equip& cell, int tid,
                                  const PetInfoVo& pet) {
    cell->setParam("equipTid", std::to_string(tid));
    PropItem::createItem(cell.item, PropsController::createPropsVo({.itemTid = tid, .cnt = 0}),
                         {.notTips = true, .scale = EQUIP_SCALE});
    // The three states exclude one another, in the order worn, held, composable. A worn piece
    // shows its check mark even when the bag has a spare, and a held one does not offer composing.
    // The dot stands for the last two, where the player can act.
    const bool worn = pet.awakenEquipList.contains(tid);
    const bool held = !worn && BagModel::get().getCntByItemTId(tid) >= 1;
    const bool composable = !worn && !held && PetModel::checkAwakenMaterilCanCombine(tid, true);
    cell.imgCheck->setVisible(worn);
    cell.imgMask->setVisible(!worn);
    cell.imgWear->setVisible(held);
    cell.imgCompose->setVisible(composable);
    UIUtil::setRedDocVisible(cell.redDot, held || composable);
}

void PetAwakenView::showMaterial() {
    const Pet pet = getShownPet();
    const auto row = pet ? nextRowOf(*pet) : nullptr;
    _ui.right.material->setVisible(static_cast<bool>(row));
    _ui.right.labCost->setVisible(static_cast<bool>(row));
    if (!row) return;
    _materialTid = row->material_tid;
    const auto& material = _ui.right.material;
    PropItem::createItem(material.cell, PropsController::createPropsVo({.itemTid = _materialTid, .cnt = 0}));
    SavvyLooks::showMaterialName(material.labName, _materialTid);
    UIUtil::setPropNumberColor(material.labCount, BagModel::get().getCntByItemTId(_materialTid), row->material_num);
    showAwakenMarks(*pet);
}

void PetAwakenView::showStage() {
    const Pet pet = getShownPet();
    if (!pet) return;
    const int level = pet->awakenLv;
    _ui.left.imgStage->setState(std::clamp(AwakenRules::stageOf(level), 0, AwakenLooks::LAST_STAGE_PICTURE));
    _ui.left.labLevel->setText(lang(text::StepN, AwakenRules::levelInStage(level)));
    AwakenLooks::showPanelEffect(_ui.left.panelEffect, level);
    const auto& effect = _ui.right.effect;
    if (const auto special = AwakenRules::nextSpecialText(level)) effect.labEffect->setText(lang(*special));
    effect->setState(nextRowOf(*pet) ? EFFECT_STATE : TOP_STATE);
}

void PetAwakenView::showPower() {
    const Pet pet = getShownPet();
    // A fight change during the awakening leaves the old figure standing; refresh() clears the
    // flag and then draws the new one.
    if (_awakening || !pet) return;
    countPowerTo(pet->getFight());
}

void PetAwakenView::countPowerTo(std::int64_t power) {
    const std::int64_t rise = power - _shownPower;
    // A count under way is dropped, but _shownPower keeps the value it had got to, so the next
    // count goes on from there.
    killTimer(_countTimer);
    _countTimer = 0;
    const auto& row = _ui.right.power;
    // Counting up needs a figure already on show and a rise; a first drawing or a fall is written
    // at once.
    if (_shownPower > 0 && rise > 0) {
        row.imgPower->setVisible(false);
        UIUtil::addEffectRo(row, POWER_EFFECT, {.once = true, .remove = true});
        _countTarget = power;
        // Rounded up so that a count takes ten ticks at most. A rise of 95 gives a step of 10 and
        // reaches its target on the tenth tick, after 0.4 s; a rise of 3 gives a step of 1 and
        // three ticks.
        _countStep = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(rise / COUNT_STEPS)));
        _countTimer = setTimer(COUNT_TICK, &PetAwakenView::onCountTick);
        row.labUp->setText("+" + std::to_string(rise));
        return;
    }
    row.labFight->setText(power);
    _shownPower = power;
}

void PetAwakenView::onCountTick() {
    const auto& row = _ui.right.power;
    // The last step is cut to the target: from 1090 with a step of 10, a target of 1095 is met
    // exactly.
    _shownPower = std::min(_countTarget, _shownPower + _countStep);
    row.labFight->setText(_shownPower);
    if (_shownPower < _countTarget) return;
    killTimer(_countTimer);
    _countTimer = 0;
    for (const Ptr<zel::Widget> arrow : {Ptr<zel::Widget>(row.imgUp), Ptr<zel::Widget>(row.labUp)}) {
        // A fade from the previous count may still be running and would pull the alpha down again,
        // so it ends before the arrow is set to full.
        arrow->stopAllActions();
        arrow->setAlpha(1);
        arrow->runAction(engine::action::fadeOut(ARROW_FADE));
    }
    row.imgPower->setVisible(true);
}

void PetAwakenView::onAwaken() {
    const Pet pet = getShownPet();
    const auto row = pet ? nextRowOf(*pet) : nullptr;
    if (!row) return;
    if (!PetModel::checkAwakenEquipHasWear(*pet)) {
        TipController::get().showMsgOnNode(lang(text::AwakenEquipMissing));
        return breatheMissingEquips();
    }
    if (BagModel::get().getCntByItemTId(row->material_tid) < row->material_num) {
        TipController::get().showMsgOnNode(lang(text::AwakenMaterialShort));
        return TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = row->material_tid}));
    }
    // Copied because the question may be answered after the page has moved on to another pet; the
    // request has to go out for the pet that was asked about.
    const std::string petId = pet->getId();
    // A pending request stops the tap before a question opens. The latch itself is taken only when
    // the request goes out, so a question that is declined leaves it free.
    if (_asking.isHeld()) return;
    PetChecks::confirmIfFree(*pet, FREE_PET_KEY, lang(text::AwakenFreePetAsk),
                             {whileOpen(), [this, petId] {
                                  if (_asking.take()) PetController::get().reqPetAwaken(petId);
                              }});
}

// Needs a pet, which onAwaken() has checked before it calls this. Pieces beyond the cells have
// nothing to move, hence the double bound of the loop.
void PetAwakenView::breatheMissingEquips() {
    const Pet pet = getShownPet();
    for (std::size_t i = 0; i < _equipTids.size() && i < _ui.left.equips.equip.size(); ++i) {
        if (!pet->awakenEquipList.contains(_equipTids.at(i)))
            _ui.left.equips.equip.at(i)->runAction(UIUtil::getBreathActionWithTime(2));
    }
}

void PetAwakenView::onEquipClick(int slot) {
    const auto tid = findNth(_equipTids, slot);
    if (tid) TipController::get().showPetAwakenTips(*tid, getShownPet());
}

void PetAwakenView::onShop() {
    UIUtil::setRedDocVisible(_ui.left.btnShop.redDot, false);
    // The dot goes at the tap, but the model's flag is cleared only if the shop did open.
    if (ShopController::get().openPetAwakenShop()) model().setIsFirstShop(false);
}

void PetAwakenView::openAttrTips() {
    if (const Pet pet = getShownPet()) openPetWindow("PetAwakeAttrTipsView", {pet});
}

void PetAwakenView::onHelp() {
    TipController::get().showHelp(lang(text::AwakenHelp), _ui.right.btnHelp->getDerivedPosition());
}

void PetAwakenView::onEquipOperate(const Event::PetEquipOperate& event) {
    if (event.operate != PetConst::PetEquipOperationType::WearAwakenEquip || event.petid != _petId) return;
    // Comes first because it rebuilds _equipTids, in which the worn piece is looked up below.
    showEquipList();
    const Pet pet = getShownPet();
    if (!pet) return;
    for (const auto& [tid, item] : pet->awakenEquipList) {
        // The event names the item by its own id, while the cells go by template. So the id is
        // matched to a worn piece, and that piece's template to its place among the cells.
        if (item->getId() != event.equipid) continue;
        const auto place = std::ranges::find(_equipTids, tid);
        if (place != _equipTids.end() && place - _equipTids.begin() < countOf(_ui.left.equips.equip))
            UIUtil::addEffectRo(_ui.left.equips.equip.at(place - _equipTids.begin()), WORN_EFFECT,
                                {.once = true, .remove = true});
    }
}

void PetAwakenView::onBagRefresh(const BagRefreshInfo& change) {
    if (_materialTid != 0 && SavvyLooks::touches(change, _materialTid)) showMaterial();
    if (AwakenLooks::touchesAwakenEquip(change)) showEquipList();
}

void PetAwakenView::onPetSelect(const Event::PetSelect& event) {
    showPetAt(event.index);
}

void PetAwakenView::onPetInit() {
    // The shown pet may be gone from the new data. The page then turns to the pet chosen in the
    // window's frame; without a frame, the emptied id makes refresh() hide the panels.
    if (!getShownPet()) {
        const auto frame = game().ui().findView<PetViewMaster>();
        _petId.clear();
        if (frame) return showPetAt(frame->getChosenIndex());
    }
    refresh();
}

void PetAwakenView::onFightChange(const Event::UpdateFight& /*event*/) {
    showPower();
}
