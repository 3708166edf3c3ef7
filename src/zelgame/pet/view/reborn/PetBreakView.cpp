/*
 * Shows one companion with its reincarnation and its equipment, and runs single or automatic
 * reincarnation attempts. The view holds the pet's id, the reincarnation count and the timers,
 * while five parts draw the sections of the layout and are called from here. A new pet is always
 * read first with readPet and then drawn with refreshAll, which also ends an automatic run. An
 * attempt goes from the button through the checks to the server; its reply shows a preview and, in
 * an automatic run, sets a short timer that sends the next attempt.
 */
#include "zelgame/pet/view/reborn/PetBreakView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet_reborn.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/ReincarnationRules.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int REINCARNATION_FACE = 0;
constexpr int EQUIPMENT_FACE = 1;
// Seconds between a progress reply and the next automatic attempt.
constexpr double AUTO_CONTINUATION = 0.5;
constexpr double PREVIEW_REMOVAL = 1;
// The reply code that lets the preview and an automatic run go on; every other code ends both.
constexpr int PROGRESS = 1;
constexpr float FIGURE_DROP = -20;
/// Smaller than a window's figure, to stand between the two columns of slots.
constexpr float FIGURE_SCALE = 0.6F * UIModels::WINDOW_FIGURE_SCALE;
constexpr float STARS_AFTER_NAME = 10;
constexpr engine::Vec2 DAN_EFFECT_OFFSET{1, 6};
constexpr float DAN_EFFECT_BOB = 4;
constexpr double DAN_EFFECT_SECONDS = 0.5;

PetModel& model() {
    return PetController::getModel();
}

}  // namespace

PetBreakView::PetBreakView(const ViewContext& context)
    : View(context),
      _dan(*this, _ui.right.dan),
      _attrs(*this, _ui.attrs),
      _reincarnation(*this, _ui.right.rein),
      _pager(*this, _ui.right.privilege),
      _equips(*this, _ui.figure, _ui.right.wtEquipTips) {}

void PetBreakView::onCreate() {
    const auto icon = _ui.right.dan.petItemIcon;
    const auto effect = UIUtil::addEffectRo(icon, PetConst::PET_DAN_EFFECT_ID, {.offset = DAN_EFFECT_OFFSET});
    if (effect) {
        using namespace engine::action;
        // The two moves cancel out, 4 up and 4 down in half a second each, so the effect returns
        // to its place every second and does not wander.
        effect->runAction(repeatForever(sequence(
            {moveBy(DAN_EFFECT_SECONDS, {0, DAN_EFFECT_BOB}), moveBy(DAN_EFFECT_SECONDS, {0, -DAN_EFFECT_BOB})})));
    }
}

void PetBreakView::bindAllEvents() {
    const auto& dan = _ui.right.dan;
    const auto& rein = _ui.right.rein;
    bindEvent(dan.btnUse, [this] { _dan.onUse(); });
    bindEvent(dan.petItemIcon, [this] {
        if (const Pet pet = getPetVo()) PropsController::get().showBeautyHeartTips(1, pet->getId());
    });
    bindEvent(rein.btnAction, [this] { startReincarnation(false); });
    bindEvent(rein.btnAutoAction, [this] { startReincarnation(true); });
    bindEvent(rein.btnCancel, [this] { stopAuto(); });
    bindEvent(rein.wtCheckBox, [this] {
        // The choice is kept in the model, not in the view, so the tick is redrawn from there
        // after the change.
        model().setAutoBuyItem(!model().getIsAutoBuyItem());
        _reincarnation.showAutoBuyTick();
    });
    bindEvent(rein.btnTips, [this] { onHelp(_ui.right.rein.btnTips, text::RebornHelp); });
    bindEvent(rein.btnLink, [] { PetController::get().openManualViewByTabId(3); });
    bindEvent(rein.wtItem, [this] {
        const auto row = ReincarnationRules::rowOf(_petReincarnationCount);
        // Without a row for this reincarnation count there is no material to show.
        if (!row) return;
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = row->material_tid}));
        game().audio().playEffect("ui_fyjq");
    });
    bindEvent(_ui.right.privilege.btnLeft, [this] { _pager.onLeft(); });
    bindEvent(_ui.right.privilege.btnRight, [this] { _pager.onRight(); });
    bindEvent(_ui.attrs.face.petArrtRate, [this] {
        const Pet pet = getPetVo();
        const std::int64_t rate =
            pet && ReincarnationRules::rowOf(_petReincarnationCount)
                ? pet->getAttrByKey(AttributeConsts::FIGHT_PET_ATTR_RATE_2) + MainPlayData::get().fightPetAttrRate
                : 0;
        // The pet's own rate and the player's are added and then divided by 100: 1000 and 250 give
        // 12.5. With no pet or no row the help shows 0.
        onHelp(_ui.attrs.face.petArrtRate, text::FightRateHelp, numberText(static_cast<double>(rate) / 100));
    });
    bindEvent(_ui.attrs.face.labSpecialAttribute,
              [this] { onHelp(_ui.attrs.face.labSpecialAttribute, text::RebornAptitudeHelp, std::string()); });
    _equips.bind();
}

void PetBreakView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetBreakView::onPetSelect);
    addGlobalEventHandler(&PetBreakView::onUsePetDan);
    addGlobalEventHandler(&PetBreakView::onProgress);
    addGlobalEventHandler(&PetBreakView::onReincarnated);
    addGlobalEventHandler(&PetBreakView::onResult);
    addGlobalEventHandler<Event::PetEquipOperate>(
        [this](const Event::PetEquipOperate& event) { _equips.onEquipOperate(event); });
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::PetInit, Event::Reconnect>(&PetBreakView::onPetsAgain);
    addGlobalEventHandler<Event::PetFightAttrChange>([this] {
        _attrs.refreshFight();
        _attrs.refreshPetAtt(false);
    });
}

void PetBreakView::active(int petIndex, const ViewArg& extra) {
    // The index counts from 0 and the model's positions from 1, so index 0 asks for position 1. If
    // nobody stands there, the pet shown before stays.
    const Pet pet = model().getPetInfoByIndex(petIndex + 1);
    readPet(pet ? pet : getPetVo(), extra ? extra.as<int>() : 0);
    refreshAll();
}

void PetBreakView::deactive() {
    UIModels::removeModelInUI(_model.get());
    _reincarnation.removeBlessing();
    killTimer(_timerID);
    killTimer(_timerID_2);
    // Zero stands for no timer, which lets the other methods kill a timer without asking whether
    // one runs.
    _timerID = _timerID_2 = 0;
    _pager.stop();
    _isAutoUse = false;
    // The flag lives in the model and would outlast the view, so the next opening would begin with
    // automatic buying already on.
    model().setAutoBuyItem(false);
}

// The pet is looked up by id on each call and not kept, so it reflects the model's present state.
// The result is null before a pet is read or once it has left the roster, and callers must check
// for that.
Pet PetBreakView::getPetVo() const {
    return _petId.empty() ? Pet() : model().getPetInfo(_petId);
}

bool PetBreakView::isShowRebornEquipList() const {
    return _ui.right->getState() == EQUIPMENT_FACE;
}

void PetBreakView::readPet(Pet pet, int slot) {
    _petId = pet ? pet->getId() : std::string();
    // A copy taken at this moment: the material, the rate and the preview go by it, so it has to
    // be read again after a reincarnation.
    _petReincarnationCount = pet ? pet->getReincarnationCount() : 0;
    _isShowTabelChange = false;
    _equips.resetForPet(slot);
}

void PetBreakView::refreshAll() {
    showFigure();
    _attrs.refreshPetAtt(false);
    _pager.rebuild();
    _reincarnation.refreshReincarnationState(false);
    _dan.setSpecialAtt();
    _attrs.refreshFight();
    _reincarnation.showAutoBuyTick();
    // Whatever led to a full refresh, be it another pet, a success or a reconnect, an automatic
    // run must not carry on, and a preview of the old values must not stay.
    stopAuto();
    removePreview();
    _pager.centre();
    _equips.refreshEquipSlot();
    // The slots are refreshed before the selected one is chosen again, so that the selection works
    // on the new pet's equipment.
    _equips.selectEquipSlot(_equips.getSelectedSlot());
}

void PetBreakView::showFigure() {
    UIModels::removeModelInUI(_model.get());
    const auto& figure = _ui.figure;
    const Pet pet = getPetVo();
    figure.imgBadge->setVisible(pet && pet->getReincarnationCount() > 0);
    if (!pet) return;
    figure.labName->setText(fmt::format("{} {}级", pet->getName(), pet->getLevel()));
    UIUtil::setNameColorByStep(figure.labName, PetLooks::validQuality(pet->getQuality()));
    UIUtil::setBigStarImgByStep(figure.stars, pet->getQuality());
    figure.stars->setOffset({STARS_AFTER_NAME, 0});
    // The badge's states count from 0 and reincarnations from 1: the first uses state 0, the third
    // state 2. A count of 0 hides the badge above.
    if (pet->getReincarnationCount() > 0) figure.imgBadge->setState(pet->getReincarnationCount() - 1);
    _model = PetLooks::showFigureCentred(figure.wtModel, *pet, FIGURE_DROP, FIGURE_SCALE);
}

void PetBreakView::switchRightView(int face) {
    _ui.right->setState(face == 0 ? REINCARNATION_FACE : EQUIPMENT_FACE);
}

void PetBreakView::showFightEffect() {
    const Pet pet = getPetVo();
    if (!pet) return;
    // The old power is taken from the label itself, so this must run before the label is
    // refreshed. With 1200 on the label and 1350 in the model the rise is announced; an equal or
    // lower power fires nothing, and text that is no number counts as 0.
    const auto shown = parseInteger(_ui.attrs.labFight->getText()).value_or(0);
    if (shown < pet->getFight())
        fireGlobalEvent(Event::UpdateTalentFight{.oldValue = shown, .newValue = pet->getFight()});
}

void PetBreakView::onHelp(Ptr<zel::Widget> near, int helpText, std::optional<std::string> value) {
    const std::string text = value ? lang(helpText, *value) : lang(helpText);
    // Whether a value was given, not what it holds, chooses the form with a title.
    if (value) {
        TipController::get().showHelp(text, near->getDerivedPosition(), lang(text::AttributeHelpTitle));
    } else {
        TipController::get().showHelp(text, near->getDerivedPosition());
    }
}

// ---- Reincarnation and its auto runner.

void PetBreakView::startReincarnation(bool isAuto) {
    const Pet pet = getPetVo();
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    // A missing pet, a count without a row and a state other than Possible all end here without a
    // message.
    if (!row || model().getReincarnationState(pet->getId()) != ReincarnationState::Possible) return;
    const bool autoBuy = model().getIsAutoBuyItem();
    if (!_reincarnation.hasMaterial() && !autoBuy) {
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = row->material_tid}));
        return TipController::get().showMsgOnNode(lang(text::RebornMaterialShort));
    }
    // Reached only with automatic buying on, as the case without it has returned above; now the
    // missing material must be affordable.
    if (!_reincarnation.hasMaterial() && !_reincarnation.canPayMissing()) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    PetChecks::confirmIfFree(*pet, PET_ZHUANSHENG_KEY, lang(text::RebornFreePetAsk),
                             {whileOpen(), [this, isAuto] {
                                  if (isAuto) {
                                      // The run begins inside the callback, so a question that is
                                      // not accepted leaves the view and its buttons as they were.
                                      _isAutoUse = true;
                                      _reincarnation.showAutoButtons(true);
                                  }
                                  sendReincarnation();
                                  _pager.centre();
                              }});
}

void PetBreakView::sendReincarnation() {
    // The buying choice is read at each sending, so changing the tick during a run applies from
    // the next attempt.
    if (const Pet pet = getPetVo()) PetController::get().reqCSReincarnation(pet->getId(), model().getIsAutoBuyItem());
}

void PetBreakView::stopAuto() {
    _isAutoUse = false;
    _reincarnation.showAutoButtons(false);
}

void PetBreakView::removePreview() {
    killTimer(_timerID_2);
    _timerID_2 = 0;
    _attrs.removePreview();
    _isShowUpArrt = false;
}

void PetBreakView::onResult(const Event::ReincarnationResult& event) {
    // A reply for a pet shown earlier must not touch the preview or the run of this one.
    if (event.pet_id != _petId) return;
    if (event.code != PROGRESS) {
        stopAuto();
        return removePreview();
    }
    // Drawn once and then kept through a run of progress replies until removePreview clears the
    // flag. A pet with 2 reincarnations previews the values of the third.
    if (!_isShowUpArrt) _attrs.showPetNextUpArrt(_petReincarnationCount + 1);
    _isShowUpArrt = true;
    if (!_isAutoUse) return scheduleRemovePreview();
    killTimer(_timerID);
    _timerID = setTimer(AUTO_CONTINUATION, [this] {
        // Killed on its first call, so one reply leads to at most one further attempt.
        killTimer(_timerID);
        _timerID = 0;
        continueAuto();
    });
}

void PetBreakView::continueAuto() {
    const auto stop = [this] {
        stopAuto();
        scheduleRemovePreview();
    };
    // The run may have been stopped during the half second of waiting, and stopAuto does not kill
    // that timer, so the flag is checked again here.
    if (!_isAutoUse) return stop();
    // Material in the bag is enough to go on; buying is considered only without it. The message
    // about gold appears only when buying is on but cannot be paid.
    if (_reincarnation.hasMaterial()) return sendReincarnation();
    if (!model().getIsAutoBuyItem()) return stop();
    if (_reincarnation.canPayMissing()) return sendReincarnation();
    TipController::get().showMsgOnNode("元宝不足");
    stop();
}

void PetBreakView::scheduleRemovePreview() {
    // The wait starts over with each reply, so single attempts made in quick succession keep the
    // preview up until one second after the last.
    killTimer(_timerID_2);
    _timerID_2 = setTimer(PREVIEW_REMOVAL, [this] { removePreview(); });
}

// ---- Replies and changes.

void PetBreakView::onPetSelect(const Event::PetSelect& event) {
    _isAutoUse = false;
    // Cleared before refreshAll, which draws the tick from this flag.
    model().setAutoBuyItem(false);
    if (const Pet pet = model().getPetInfoByIndex(event.index + 1)) readPet(pet);
    refreshAll();
}

void PetBreakView::onUsePetDan(const Event::UpdateUsePetDan& event) {
    _dan.setSpecialAtt();
    _attrs.refreshFight();
    _attrs.refreshPetAtt(true);
    TipController::get().petAttributeUp(PetConst::PET_ALL_ATT_PERCENT, event.player_fight, event.battle_pet_fight);
}

void PetBreakView::onProgress(const Event::UpdateProgressSuccess& event) {
    if (event.petId != _petId) return;
    _reincarnation.refreshReincarnationState(true);
    // Before refreshFight, because the comparison needs the old power still on the label.
    showFightEffect();
    _attrs.refreshFight();
    _attrs.refreshPetAtt(true);
    game().audio().playEffect("ui_zlbs");
}

void PetBreakView::onReincarnated(const Event::UpdateReincarnationSuccess& event) {
    // Reading the pet again takes over the raised count, on which the next row and preview depend.
    if (const Pet pet = model().getPetInfo(event.petId)) readPet(pet);
    showFightEffect();
    refreshAll();
}

void PetBreakView::onBagRefresh(const BagRefreshInfo& change) {
    if (!change.packet) return;
    bool material = false;
    bool equipment = false;
    // Gathers what the change touches before anything is redrawn, so each section refreshes at
    // most once however many items moved. Equipment is told by its type in the item table; an id
    // missing there is not equipment.
    const auto look = [&](int tid) {
        material =
            material || tid == PetConst::PET_DAN_NEED_ITEM_ID || tid == PetConst::PetTearDownMaterial::PetMaterial;
        const auto item = ConfigManager::getItemData(tid);
        equipment = equipment || (item && item->type == RebornEquipType);
    };
    for (const auto& update : change.packet->updates) look(update.tid);
    // Items that are gone matter as much as new ones: using up the last material changes what can
    // be done.
    for (const auto& deletion : change.packet->deletions) look(deletion.tid);
    if (material) {
        _reincarnation.refreshReincarnationState(false);
        _dan.setSpecialAtt();
    }
    if (equipment) {
        _equips.refreshEquipSlot();
        _equips.refreshEquipList();
    }
}

void PetBreakView::onPetsAgain() {
    const Pet pet = getPetVo();
    const auto frame = game().ui().findView<PetViewMaster>();
    // The pet list may have been replaced, so the old id is tried first, then the place chosen in
    // the surrounding window. With neither, the view is refreshed without a pet.
    readPet(pet ? pet : (frame ? model().getPetInfoByIndex(frame->getChosenIndex() + 1) : Pet()));
    refreshAll();
}
