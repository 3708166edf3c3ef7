/*
 * Shows one pet's xinfa slots beside the depot, and turns taps into requests to put on, take off,
 * decompose or level up. The pet, the set and the chosen slot or depot entry are kept here, and
 * drawing reads them, so they are changed before a redraw. A tap opens tips whose buttons lead
 * through the needed questions to a request. The view does not change the worn xinfas itself; it
 * redraws when events tell of new data. While the two sets turn, _switchActionEnd holds back
 * another switch.
 */
#include "zelgame/pet/view/PetSkillView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/managers/SystemParam.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/Motions.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/view/xinfa/XinfaSlots.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"
#include "zelgame/tip/view/pet/TipXFView.h"

namespace {

using XinfaTabRules::SlotState;
using DepotCell = layout::PetSkills::DepotCell;

// DEPOT_CAPACITY and EXP_PER_GOLD are keys of system parameters, not the amounts themselves.
constexpr int DEPOT_CAPACITY = 52;
constexpr int EXP_PER_GOLD = 247;
constexpr int SHOWN_CELLS = 12;
constexpr double ASK_DELAY = 0.2;
constexpr const char* FREE_PET_KEY = "FreePetInlayTips";
/// Where the figure's feet stand in the ring: a god pet's stand higher, clear of the god slot below them.
constexpr float FIGURE_FEET = 20;
constexpr float GOD_FIGURE_FEET = 122;
enum Texts {
    FREE_PET_ASK = 10729,
    SLOT_LOCKED = 10712,
    DEPOT_FULL = 4002,
    AT_MAX_LEVEL = 10610,
    LEVEL_CAP_ASK = 29607,
    HELP = 10722,
    LEVEL_CAPTION = 18071,
};

PetModel& petModel() {
    return PetController::getModel();
}

int capacity() {
    // Without the parameter the capacity is 0, so the depot counts as full and nothing can be
    // taken off into it.
    return ConfigManager::getSystemParam<int>(DEPOT_CAPACITY).value_or(0);
}

}  // namespace

void PetSkillView::onCreate() {
    // The skill box's guide points at the depot's first entry; its action chooses it as a tap would.
    followGuide(*this, {}, {GuideDefine::GUIDE_ID::PET_SKILL_BOX, 4},
                {.when = [] { return petModel().getDepotSize() > 0; },
                 .widget = [this] { return _ui.gvDepot->getVisitItem(0); }});
}

void PetSkillView::bindAllEvents() {
    bindEvent(_ui.gvDepot, zel::ItemAdd, &PetSkillView::onDepotItemAdd);
    bindEvent(_ui.setButtons.btnNormal, [this] { switchSet(PetConst::NormalXF); });
    bindEvent(_ui.setButtons.btnRebirth, [this] { switchSet(PetConst::RebirthXF); });
    bindEvent(_ui.ring.btnGoRebirth, [] { PetController::get().openSubView(PetConst::ViewTab::Reincarnation); });
    bindEvent(_ui.btnDecompose, [] { PetController::get().openPetXFDecomposeView(); });
    bindEvent(_ui.btnHelp, [this] { TipController::get().showHelp(lang(HELP), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.btnHunter, [] {
        // The check comes first, so the pet window stays open when the skill box is not available
        // yet.
        if (!FuncOpenController::get().isFuncOpen(FuncId::PetSkillBox, true)) return;
        PetController::get().closePetView();
        PetSkillBoxController::get().openEnter();
    });
    // Slots of both sets are bound once, up to the god slot, whatever the pet has. The handler
    // carries just the slot's number; the set is the one shown at the time of the tap.
    for (const int set : {PetConst::NormalXF, PetConst::RebirthXF}) {
        for (int slot = 1; slot <= PetConst::GodXFPos; ++slot)
            bindEvent(_slots.widget(slot, set), [this, slot] { onSkillSlotClick(slot); });
    }
}

void PetSkillView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<PetSelect>([this](const PetSelect& event) { openAt(event.index, std::nullopt); });
    addGlobalEventHandler<PetSkillChange>([this] {
        if (_petVo) _ui.labFight->setText(_petVo->getSkillFight());
    });
    // The new amount answers a purchase, so the latches taken in onLevelUpClick are freed here.
    addGlobalEventHandler<UpdatePetXFNimbus>([this] {
        _buying.releaseAll();
        _ui.labNimbus->setText(MainPlayData::get().nimbus);
        refreshSkillSlot();
    });
    // Bag items matter to the slots of a god pet here; for other pets the change is passed over.
    addGlobalEventHandler<BagRefresh>([this] {
        if (_petVo && _petVo->isGodPet()) refreshSkillSlot();
    });
    addGlobalEventHandler<PetXFLevelUp>([this](const PetXFLevelUp& event) { onXFLevelUp(event); });
    addGlobalEventHandler<PetInfoInit>([this] {
        // The pet is fetched again by its id, so the view keeps to the same pet even if its place
        // in the list has changed. If it is no longer found, the old data stays.
        if (const auto again = petModel().getPetInfo(_petId)) _petVo = again;
        refreshSkillSlot();
    });
}

void PetSkillView::active(int petIndex, const ViewArg& set) {
    openAt(petIndex, set.as<std::optional<int>>());
}

// Another pet chosen in the window opens the tab afresh, its set chosen anew.
void PetSkillView::openAt(int petIndex, std::optional<int> set) {
    _slotIndex = 0;
    // A choice whose tips outlived the window that closed under them.
    _chooseDepotIndex.reset();
    // A turn cut short would leave this false, and switchSet would then refuse further switches.
    _switchActionEnd = true;
    choosePet(petIndex, set);
    // Comes after choosePet, which fills the list anew.
    _ui.gvDepot->jumpToTop();
}

void PetSkillView::deactive() {
    UIModels::removeModelInUI(_figure.get());
    _figure = nullptr;
    TipController::get().removeAttrChangeLayer(getRootWidget());
    // The turn is stopped here, and its closing callback may not run once the window is closed, so
    // the flag is set by hand on the next line.
    _slots.stop();
    _switchActionEnd = true;
}

void PetSkillView::choosePet(int petIndex, std::optional<int> set) {
    // The window counts pets from 0, the model from 1. If there is no such pet, the view keeps
    // showing the former one.
    const auto pet = petModel().getPetInfoByIndex(petIndex + 1);
    if (!pet) return;
    _petVo = pet;
    _petId = pet->getId();
    // 0 means that no set has been chosen yet; the normal one then stands in as the last.
    const int last = _xfTypeIndex == 0 ? PetConst::NormalXF : _xfTypeIndex;
    // A set asked for by the caller wins if it is one of the two. Otherwise the model chooses,
    // given the pet and the last set.
    _xfTypeIndex = set && (*set == PetConst::NormalXF || *set == PetConst::RebirthXF)
                       ? *set
                       : petModel().selectXFTypeIndexSmart(*pet, last);
    // The slot count depends on the pet alone, and drawSlot and playEffectOnXFSlot both rely on
    // it, so it is set before the refresh.
    _curXFSlotNum = pet->isGodPet() ? PetConst::GodXFPos : PetConst::XFSlotNum;
    refreshView();
}

void PetSkillView::refreshView() {
    if (!_petVo) return;
    const PetInfoVo& pet = *_petVo;
    const int rebirths = pet.getReincarnationCount();
    _ui.imgRebirth->setVisible(rebirths > 0);
    // The picture's states count from 0 and end at 7: one rebirth shows state 0, eight show 7, and
    // ten show 7 as well.
    if (rebirths > 0) _ui.imgRebirth->setState(std::min(rebirths, 8) - 1);
    _ui.labName->setText(pet.getName() + lang(LEVEL_CAPTION, pet.getLevel()));
    UIUtil::setNameColorByStep(_ui.labName, PetLooks::validQuality(pet.getQuality()));
    UIUtil::setBigStarImgByStep(_ui.stars, PetLooks::validQuality(pet.getQuality()));
    // The old figure goes first, or each refresh would add one more to the ring. A pet without a
    // dress, or whose dress has no weapon type, leaves the ring empty.
    UIModels::removeModelInUI(_figure.get());
    _figure = nullptr;
    if (pet.getDress() > 0 && ConfigManager::getPetDressTransferWeaponType(pet.getDress()))
        _figure = UIModels::addModelInWidget(
            _ui.ring.figure, pet.getDress(),
            {_ui.ring.figure->getWidth() / 2, pet.isGodPet() ? GOD_FIGURE_FEET : FIGURE_FEET},
            UIModels::WINDOW_FIGURE_SCALE);
    refreshTab();
    refreshSkillSlot();
    _ui.labFight->setText(pet.getSkillFight());
    refreshDepotList();
    _ui.labNimbus->setText(MainPlayData::get().nimbus);
}

void PetSkillView::refreshTab() {
    if (!_petVo) return;
    const bool isRebirthOpen = PetXinfaRules::isRebirthFuncOpen();
    _ui.setButtons->setVisible(isRebirthOpen);
    const bool isNormal = _xfTypeIndex == PetConst::NormalXF;
    _ui.setButtons.btnNormal->setSelected(isNormal);
    _ui.setButtons.btnRebirth->setSelected(!isNormal);
    const int other = isNormal ? PetConst::RebirthXF : PetConst::NormalXF;
    // The red dot points to the set that is not on view, when something could be put on there. The
    // set on view has its dot cleared, as its slots are already before the player.
    const auto otherButton =
        isNormal ? Ptr<zel::Widget>(_ui.setButtons.btnRebirth) : Ptr<zel::Widget>(_ui.setButtons.btnNormal);
    UIUtil::setRedDocVisible(otherButton, petModel().isCanInlayOnXFType(*_petVo, other));
    UIUtil::setRedDocVisible(
        isNormal ? Ptr<zel::Widget>(_ui.setButtons.btnNormal) : Ptr<zel::Widget>(_ui.setButtons.btnRebirth), false);
    _ui.ring.btnGoRebirth->setVisible(!isNormal);
}

void PetSkillView::refreshSkillSlot() {
    if (!_petVo) return;
    // During a turn the slots are in motion, so the set is not put in place until the turn has
    // ended; the slots' contents are still redrawn.
    if (_switchActionEnd) _slots.showSet(_xfTypeIndex);
    // Runs to the god slot even for a pet with fewer slots; draw is given the pet's own count to
    // tell them apart.
    for (int slot = 1; slot <= PetConst::GodXFPos; ++slot) drawSlot(slot);
}

void PetSkillView::drawSlot(int slot) {
    _slots.draw(*_petVo, slot, _xfTypeIndex, _curXFSlotNum, slot == _slotIndex);
}

SlotState PetSkillView::stateOf(int slot) const {
    return _slots.stateOf(slot, _xfTypeIndex);
}

void PetSkillView::playEffectOnXFSlot(int wire) {
    // On the wire the rebirth set's slots follow after RebirthXFLimitIndex. If that were 10, wire
    // 12 would be slot 2, while wire 3 stays slot 3.
    const int slot = wire > PetConst::RebirthXFLimitIndex ? wire - PetConst::RebirthXFLimitIndex : wire;
    if (slot < 1 || slot > _curXFSlotNum) return;
    _slots.playPutOn(slot, _xfTypeIndex);
}

// ---- The depot.

void PetSkillView::refreshDepotList() {
    if (!_petVo) return;
    // Cells read the depot by index, so it must be sorted before the list is reset. The order
    // depends on both the pet and the set, hence a call on each change of either.
    petModel().sortDepotSkills(*_petVo, _xfTypeIndex);
    const int size = petModel().getDepotSize();
    // Empty cells fill the page: 5 entries give 12 cells without scrolling, 15 give 15 cells that
    // scroll.
    _ui.gvDepot->reset(std::max(SHOWN_CELLS, size));
    _ui.gvDepot->setScrollEnabled(size > SHOWN_CELLS);
    _ui.labCapacity->setText(fmt::format("{}/{}", size, capacity()));
}

void PetSkillView::onDepotItemAdd(const zel::ItemEvent& event) {
    const DepotCell cell{event.item};
    const int index = event.index;
    // Cells count from 0 and depot entries from 1. A cell past the last entry gets no xinfa, and
    // so no picture, no caption and no tap.
    const auto xinfa = petModel().getDepotSkillByIndex(index + 1);
    cell.icon->setVisible(static_cast<bool>(xinfa));
    cell.best->setVisible(xinfa && xinfa->best);
    // The mark is set from the index, so a chosen entry built anew by the list still shows it.
    cell.choose->setVisible(_chooseDepotIndex == index);
    CommonUI::addEffectOnXF(cell.icon, xinfa ? xinfa->getColor() : -1);
    if (!xinfa) return cell.caption->setText("");
    cell.icon->setPictureName(xinfa->getXFIcon());
    cell.caption->setText(XinfaSlots::captionOf(*xinfa));
    cell.caption->setTextColor(Color::parseStr(XinfaSlots::colourOf(xinfa->getColor())));
    bindEvent(event.item, [this, index] { onSkillItemChoose(index); });
}

void PetSkillView::clearChoice() {
    if (_slotIndex != 0) {
        // The index is reset before the redraw, because drawSlot marks the slot that equals
        // _slotIndex; the other way round the mark would stay.
        const int old = std::exchange(_slotIndex, 0);
        drawSlot(old);
    }
    if (const auto old = std::exchange(_chooseDepotIndex, std::nullopt)) {
        // The list may have no widget for the entry at present. The choice is already forgotten,
        // so the cell will be drawn unmarked when it is built.
        if (const auto item = _ui.gvDepot->getVisitItem(*old)) DepotCell{item}.choose->setVisible(false);
    }
}

void PetSkillView::onSkillItemChoose(int index) {
    const auto xinfa = petModel().getDepotSkillByIndex(index + 1);
    if (!xinfa || !_petVo) return;
    game().audio().playEffect("ui_xz");
    // Drops the earlier choice, whether a slot or a depot entry, so the two are not left marked
    // together.
    clearChoice();
    _chooseDepotIndex = index;
    if (const auto item = _ui.gvDepot->getVisitItem(index)) DepotCell{item}.choose->setVisible(true);
    // With an xinfa of the same type already worn, the button offers to replace it, otherwise to
    // inlay this one.
    const bool wearsType = _petVo->isWareSkillOfType(xinfa->getPetSkillType(), _xfTypeIndex).has_value();
    const auto tips = TipController::get().showPetSkillTips(
        xinfa->getId(), xinfa->getLevel(), "分解", {whileOpen(), [this, xinfa] { decomposeSkill(xinfa); }},
        wearsType ? "替换" : "镶嵌", {whileOpen(), [this, xinfa] { wareSkill(xinfa); }}, {.btn2Red = xinfa->best});
    // Marks the empty slot this xinfa would go into, if there is one. It is a preview: nothing is
    // worn yet, and closing the tips takes the mark away.
    if (const auto preview = PetXinfaRules::getXFWillInlayEmptySlotIndex(*_petVo, *xinfa, _xfTypeIndex)) {
        _slotIndex = *preview;
        drawSlot(*preview);
    }
    if (tips) tips->regiestCloseCallback({whileOpen(), [this] { clearChoice(); }});
}

// Puts a depot xinfa on the pet, after up to three questions: whether to spend it on a free pet,
// what choosePutOn wants confirmed, and the level cap in putOnChecked. A refusal at any of them
// sends nothing.
void PetSkillView::wareSkill(const PetSkill& xinfa) {
    if (!_petVo) return;
    TipController& tips = TipController::get();
    // A locked first slot is taken to mean that the set has no slot open.
    if (stateOf(1) == SlotState::Lock) return tips.showMsgOnNode(lang(text::XinfaSlotNotOpen));
    // The slot is chosen when this runs, which for a free pet is after the question, so it goes by
    // the slots as they are then.
    const auto place = [this, xinfa] {
        const auto putOn =
            XinfaTabRules::choosePutOn(*_petVo, *xinfa, _xfTypeIndex, [this](int slot) { return stateOf(slot); });
        if (!putOn) return;
        const auto go = [this, xinfa, putOn = *putOn] { putOnChecked(xinfa, putOn.slot, putOn.replacedId); };
        // 0 stands for no question to ask.
        if (putOn->ask == 0) return go();
        TipController::get().showConfirm(lang(text::PromptTitle), lang(putOn->ask), {whileOpen(), go});
    };
    if (!_petVo->isFree()) return place();
    // The player's id is part of the key, so one player's wish not to be asked again does not
    // silence the question for another on the same device. The next step waits 0.2 seconds after
    // the answer.
    tips.showConfirmWithNomoreHint(
        MainPlayData::get().playerId + FREE_PET_KEY, lang(FREE_PET_ASK),
        {whileOpen(), [this, place] { game().timer().delayCallback(ASK_DELAY, {whileOpen(), place}); }});
}

void PetSkillView::putOnChecked(const PetSkill& xinfa, int slot, int replacedId) {
    // Built before the question and captured by value, so the answer sends what was asked about,
    // even if the choice or the set has changed since.
    const CS_PET_SKILL_PUT_ON request{.pet_id = _petId,
                                      .skill_id = xinfa->getId(),
                                      .level = xinfa->getLevel(),
                                      .slot = XinfaTabRules::wireSlot(slot, _xfTypeIndex),
                                      .replaced_id = replacedId};
    const auto limit = petModel().checkXFLvBeyondPetLimit(_petId, xinfa->getLevel());
    // No limit means that the pet can use the xinfa at its full level, so there is nothing to ask.
    if (!limit) return sendNetMsg(request);
    game().timer().delayCallback(ASK_DELAY, {whileOpen(), [this, request, limit = *limit] {
                                                 TipController::get().showConfirm(
                                                     lang(text::PromptTitle),
                                                     lang(LEVEL_CAP_ASK, limit.neededReincarnations, limit.cap),
                                                     {whileOpen(), [request] { sendNetMsg(request); }});
                                             }});
}

void PetSkillView::sendDecompose(const PetSkill& xinfa) {
    // The request is handed to the safety lock, which decides when it runs, instead of being sent
    // from here.
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::SkillDecompose, [xinfa] {
        sendNetMsg(CS_PET_DECOMPOSE_SKILL{.skill_id = xinfa->getId(), .level = xinfa->getLevel()});
    });
}

void PetSkillView::decomposeSkill(const PetSkill& xinfa) {
    if (!_petVo) return;
    // The choice has three outcomes: no question, a plain confirmation when no slot is named, or a
    // question whose second button puts the xinfa into the named slot instead.
    const auto choice = XinfaTabRules::chooseDecompose(*_petVo, *xinfa, _xfTypeIndex);
    TipController& tips = TipController::get();
    const Callback<> decompose{whileOpen(), [this, xinfa] { sendDecompose(xinfa); }};
    if (choice.ask == 0) return decompose();
    if (choice.slot == 0) return void(tips.showConfirm(lang(text::PromptTitle), lang(choice.ask), decompose));
    const auto worn = _petVo->getLearnSkillByIndex(choice.slot, _xfTypeIndex, true);
    // The second button is not a way to back out here: it replaces the worn xinfa. An empty slot
    // gives 0 as the id to replace.
    tips.showConfirm(lang(text::PromptTitle), lang(choice.ask), decompose,
                     {whileOpen(), [this, xinfa, slot = choice.slot,
                                    wornId = worn ? worn->getId() : 0] { putOnChecked(xinfa, slot, wornId); }},
                     {.sureText = "分解心法", .cancelText = "直接替换"});
}

// ---- The slots.

void PetSkillView::onSkillSlotClick(int slot, bool playsSound) {
    if (!_petVo) return;
    // Clears the old marks before any of the early returns, so tapping a locked or free slot also
    // drops the choice.
    clearChoice();
    TipController& tips = TipController::get();
    const auto state = stateOf(slot);
    if (state == SlotState::Lock) {
        // The requirement means different things in the two sets. In the normal set it is a
        // quality, shown as a coloured name; in the rebirth set it is a number of rebirths, so 3
        // shows as "3转开启".
        const int requirement = _petVo->isXFSlotOpen(slot, _xfTypeIndex).requirement.value_or(0);
        if (_xfTypeIndex == PetConst::NormalXF) {
            const auto name = fmt::format("<text color='{}'>{}</text>", XinfaSlots::colourOf(requirement),
                                          PetConst::ColorStr(requirement));
            return tips.showMsgOnNode(lang(SLOT_LOCKED, name));
        }
        return tips.showMsgOnNode(fmt::format("{}转开启", requirement));
    }
    if (state == SlotState::Free) return;
    const auto xinfa = _petVo->getLearnSkillByIndex(slot, _xfTypeIndex);
    if (!xinfa) return;
    if (playsSound) game().audio().playEffect("ui_xz");
    // Set before the redraw, which marks the slot, and needed later by onLevelUpClick, which reads
    // it to know what to raise.
    _slotIndex = slot;
    drawSlot(slot);
    // The god slot has tips of its own and returns here, so the take-off and level-up buttons
    // below are not offered for it.
    if (slot == PetConst::GodXFPos) {
        const auto god = tips.showGodPetSkillTips(xinfa, _petVo);
        if (god) god->regiestCloseCallback({whileOpen(), [this] { clearChoice(); }});
        return;
    }
    xinfa->setOwner(*_petVo);
    const auto takeOff = [this, xinfa, slot] {
        // Checked when the button is tapped, since the depot may have filled while the tips were
        // open.
        if (PetController::getModel().getDepotSize() >= capacity())
            return TipController::get().showMsgOnNode(lang(DEPOT_FULL));
        sendNetMsg(CS_PET_SKILL_GET_OFF{.pet_id = _petId,
                                        .skill_id = xinfa->getId(),
                                        .level = xinfa->getLevel(),
                                        .slot = XinfaTabRules::wireSlot(slot, _xfTypeIndex)});
    };
    const auto view = tips.showPetSkillTips(xinfa->getId(), xinfa->getLevel(), "卸下", {whileOpen(), takeOff}, "升级",
                                            {whileOpen(), [this] { onLevelUpClick(); }},
                                            {.isLvUpOp = true, .btn2Red = xinfa->isCanLvUpXF(*_petVo), .vo = _petVo});
    if (view) view->regiestCloseCallback({whileOpen(), [this] { clearChoice(); }});
}

// Raises the xinfa in the chosen slot by one request, buying missing experience first if the
// player has that turned on. decideLevelUp picks one of five outcomes from the numbers gathered
// here.
void PetSkillView::onLevelUpClick() {
    if (!_petVo || _slotIndex == 0) return;
    const auto xinfa = _petVo->getLearnSkillByIndex(_slotIndex, _xfTypeIndex, true);
    if (!xinfa) return;
    const MainPlayData& player = MainPlayData::get();
    // Zero or negative when there is enough. With 500 needed and 320 held it is 180, and just
    // those 180 are bought.
    const std::int64_t missing = xinfa->getNeedNimbus() - player.nimbus;
    const auto rate = ConfigManager::getSystemParam<int>(EXP_PER_GOLD);
    // A missing rate is passed on as 0; the warning below covers the case where no price comes of
    // it though something has to be bought.
    const auto price = XinfaTabRules::autoBuyPrice(missing, rate.value_or(0));
    const bool autoBuy = PetController::get().isAutoBuyXFExp();
    if (autoBuy && missing > 0 && !price) log_warn("no xinfa experience can be bought: the rate per gold is missing");
    TipController& tips = TipController::get();
    const CS_PET_SKILL_LV_UP request{.pet_id = _petId,
                                     .skill_id = xinfa->getId(),
                                     .level = xinfa->getLevel(),
                                     .slot = XinfaTabRules::wireSlot(_slotIndex, _xfTypeIndex)};
    switch (XinfaTabRules::decideLevelUp({.level = xinfa->getLevel(),
                                          .maxLevel = _petVo->getMaxXfLevel(),
                                          .need = xinfa->getNeedNimbus(),
                                          .have = player.nimbus,
                                          .autoBuy = autoBuy,
                                          .price = price,
                                          .gold = player.gold,
                                          .bindGold = player.bindGold})) {
        case XinfaTabRules::LevelUp::AtCap: return tips.showMsgOnNode(lang(AT_MAX_LEVEL));
        case XinfaTabRules::LevelUp::TooLittle: return tips.showMsgOnNode(lang(text::XinfaExpShort));
        case XinfaTabRules::LevelUp::OfferRecharge:
            tips.showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                             {whileOpen(), [] { ChargeController::get().openEnter(); }});
            return;
        case XinfaTabRules::LevelUp::BuyAndSend:
            // Until the bought experience is told, a second tap would buy the same experience again.
            if (!_buying.take(request.slot)) return;
            // The purchase is sent ahead of the level-up, which needs the bought experience.
            sendNetMsg(CS_BUY_XINFA_EXP{missing});
            [[fallthrough]];
        case XinfaTabRules::LevelUp::Send: sendNetMsg(request);
    }
}

void PetSkillView::onXFLevelUp(const Event::PetXFLevelUp& event) {
    // A rise of another pet or of a slot not chosen is passed over, so tips the player has since
    // opened for something else are not replaced.
    if (event.petId != _petId || event.pos != _slotIndex || !event.vo) return;
    game().audio().playEffect("ui_xfjj");
    const int slot = _slotIndex;
    // Acts as a second tap on the slot, without its sound, so the tips are shown again for the
    // raised xinfa.
    onSkillSlotClick(slot, false);
    const auto name =
        fmt::format("<font color='{}'>{}</font>", XinfaSlots::colourOf(event.vo->getColor()), event.vo->getName());
    TipController::get().showMsgOnNode(lang(text::XinfaRaised, name, event.vo->getLevel()));
}

// ---- The two sets.

void PetSkillView::switchSet(int set) {
    // A refused tap still redraws the tabs, as the tapped button may show itself selected while
    // the set has not changed.
    if (!_switchActionEnd || set == _xfTypeIndex || !_petVo) {
        refreshTab();
        return;
    }
    // Must come before the set changes: it redraws the old slot, and drawSlot reads _xfTypeIndex.
    clearChoice();
    _xfTypeIndex = set;
    // Set before the slots are redrawn, so refreshSkillSlot leaves placing the new set to the turn
    // started below.
    _switchActionEnd = false;
    refreshTab();
    refreshDepotList();
    // The depot sorted for the other set is read from the xinfas that suit it best.
    _ui.gvDepot->jumpToTop();
    refreshSkillSlot();
    _slots.turnTo(set, {whileOpen(), [this] {
                            // The flag goes up first, so this refresh also puts the new set in its
                            // final place.
                            _switchActionEnd = true;
                            refreshSkillSlot();
                        }});
}

// Does what a tap on the depot's first entry does; with an empty depot there is nothing to choose.
void PetSkillView::guideSelctSKill() {
    if (petModel().getDepotSize() > 0) onSkillItemChoose(0);
}
