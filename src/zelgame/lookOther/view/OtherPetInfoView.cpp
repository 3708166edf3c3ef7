/*
 * Fills the pet page from the model's pet list around one chosen index, which the grid, the figure
 * and the right-hand panels read. A click on a pet, a page button or a set button changes the
 * stored state first and then refills the parts that depend on it. The attribute page is drawn
 * here, while the skill page's slots are handed to _xinfa, which keeps its own set and slot. Grid
 * cells draw their chosen marks as they are filled, so a mark moves by updating the stored index
 * and refilling the cell.
 */
#include "zelgame/lookOther/view/OtherPetInfoView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/NumberTexts.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetRecords.h"
#include "texts/common.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace AttributeConsts;
using PetCell = layout::CheckOthersPet::ImgBottom::WtPetItem;
using InnateCell = layout::CheckOthersPet::WtRightState::NaturePage::WtGift::WtSkillItem;

/// The pet dan tip's kind for another player's pet, read from its record.
constexpr int OTHER_PLAYERS_PET = 2;
// The figure shrinks from this quality up: quality 5 is drawn at 0.8, quality 6 and above at 0.6.
constexpr int GOD_QUALITY = 6;
constexpr float GOD_SCALE = 0.6F;
constexpr float PET_SCALE = 0.8F;
constexpr int AWAKEN_STEP = 10;
constexpr int CRIT_DAMAGE_BASE = 12'500;
// The order here is the order of the rows in the detail list.
constexpr std::array DETAIL_ATTRIBUTES{UPDATE_HIT,
                                       UPDATE_EVADE,
                                       UPDATE_CRITICAL,
                                       UPDATE_TENACITY,
                                       UPDATE_DEEPEN_DAMAGE,
                                       UPDATE_REDUCE_DAMAGE,
                                       UPDATE_CRITICAL_DAMAGE,
                                       UPDATE_CRITICAL_REDUCE,
                                       FIRE_ACK,
                                       FIRE_DEF,
                                       ICE_ACK,
                                       ICE_DEF,
                                       POISON_ACK,
                                       POISON_DEF,
                                       THUNDER_ACK,
                                       THUNDER_DEF};
// Appended after the sixteen rows above once the viewer's own level reaches HIGH_ATTRIBUTES_LEVEL,
// so the list holds 16 or 19 rows.
constexpr std::array HIGH_DETAIL_ATTRIBUTES{BLOCK_PROMT, SKILL_HIT, HOLY_ATTACK};

// Asks the model on each call instead of keeping a copy, so an index is checked against the list
// as it is now.
const std::vector<OtherPet>& petData() {
    return LookOtherController::getModel().rolePetInfo();
}

// Critical damage gets its base added before formatting: a stored 300 becomes 12,800, and a stored
// 0 still shows the base. The other attributes go through unchanged, and PercentShowAttr alone
// decides between percent text and a plain number.
std::string detailValue(int id, std::int64_t value) {
    if (id == UPDATE_CRITICAL_DAMAGE) value += CRIT_DAMAGE_BASE;
    return PercentShowAttr(id) ? AttributeLines::getAttrStr(value) : std::to_string(value);
}

}  // namespace

// _ui belongs to the base class, which is built before the members, so its widgets can already be
// passed on. _xinfa reads the slots' rest positions at this moment, before any animation has moved
// them.
OtherPetInfoView::OtherPetInfoView(const ViewContext& context)
    : View(context), _xinfa(_ui, _ui.wtRightState.skillPage) {}

void OtherPetInfoView::onCreate() {
    UIUtil::addEffect(_ui.wtBeautyHeart.btnHeart, PET_DAN_EFFECT_ID, {.offset = {{1, 3}}, .scale = 0.6F});
}

// The equipment set and the xinfa set are separate choices: the buttons on the attribute page
// change only showEquipType, those on the skill page only the set inside _xinfa.
void OtherPetInfoView::bindAllEvents() {
    bindEvent(_ui.imgBottom.gdPets, zel::ItemAdd, &OtherPetInfoView::onPetAdd);
    // A page opened by its button starts at slot 1; only active() asks for the slot to be kept.
    bindEvent(_ui.scNature, [this] { setChoosePage(NaturePage, false); });
    bindEvent(_ui.scSkill, [this] { setChoosePage(SkillPage, false); });
    auto& nature = _ui.wtRightState.naturePage;
    bindEvent(nature.wtLeftNature.imgTips, &OtherPetInfoView::showDetail);
    bindEvent(nature.wtEquipBtn.scNormal, [this] {
        showEquipType = PetConst::NormalXF;
        showEquipment();
    });
    bindEvent(nature.wtEquipBtn.scRebirth, [this] {
        showEquipType = PetConst::RebirthXF;
        showEquipment();
    });
    bindEvent(nature.wtGift.pgvSkill, zel::ItemAdd, &OtherPetInfoView::onInnateSkillAdd);
    bindEvent(_ui.wtBeautyHeart.btnHeart, [this] {
        // The pet is looked up at click time, not at binding time, so the tip follows the current
        // choice.
        const OtherPet* other = chosen();
        if (!other) return;
        // The tip reads another player's pet from its record: pills used, reincarnations and shown attributes.
        PropsController::get().showBeautyHeartTips(OTHER_PLAYERS_PET,
                                                   PetRecord{.id = other->pet->getId(),
                                                             .state = other->pet->getState(),
                                                             .reincarnation_count = other->reincarnation_count,
                                                             .dan_used_num = other->dan_used_num,
                                                             .view_attrs = other->view_attrs});
    });
    auto& skills = _ui.wtRightState.skillPage;
    bindEvent(skills.wtSkillBtn.scNormal, [this] { _xinfa.switchTo(PetConst::NormalXF); });
    bindEvent(skills.wtSkillBtn.scRebirth, [this] { _xinfa.switchTo(PetConst::RebirthXF); });
    const auto& stage = skills.slotStage;
    // The four panels share one handler because _xinfa knows which set is showing. Widgets count
    // from 0 and slots from 1, so the widget at index 2 selects slot 3.
    const auto bindSlots = [this](const auto& slots) {
        for (std::size_t index = 0; index < slots.size(); ++index)
            bindEvent(slots[index], [this, index] { _xinfa.selectSlot(static_cast<int>(index) + 1); });
    };
    bindSlots(stage.wtSkill.wtSkill);
    bindSlots(stage.wtRebornSkill.wtSkill);
    bindSlots(stage.wtSkillNew.wtSkill);
    bindSlots(stage.wtRebornSkillNew.wtSkill);
}

// Resets the choice, applies the lookup parameters, then fills the grid, figure and page in that
// order. The indexes have to be settled before the grid is reset, since onPetAdd compares them
// while filling cells.
void OtherPetInfoView::active(int, std::optional<std::string> petId) {
    _choosePetIndex = 0;
    _choosePetId = petId;
    _choosePage = NaturePage;
    showEquipType = PetConst::NormalXF;
    int set = PetConst::NormalXF;
    int slot = 1;
    // A requested set also opens the skill page, while a position alone only changes the starting
    // slot. With the rebirth set and position 3, the page opens on slot 3 of that set; without
    // parameters it opens on the attributes.
    if (const auto& params = LookOtherController::getModel().getLookOtherParams()) {
        if (params->xfType) {
            set = *params->xfType;
            _choosePage = SkillPage;
        }
        if (params->pos) slot = *params->pos;
    }
    if (petId) {
        const auto found =
            std::ranges::find_if(petData(), [&](const OtherPet& pet) { return pet.pet->getId() == *petId; });
        // An id that is not in the list leaves the first pet chosen.
        if (found != petData().end()) _choosePetIndex = static_cast<int>(found - petData().begin());
    }
    _ui.imgBottom.gdPets->reset(static_cast<int>(petData().size()));
    _ui.imgBottom.gdPets->jumpToChildByIndex(_choosePetIndex);
    showFigure();
    // Done even when the attribute page opens, because _xinfa has to hold the pet and the set
    // before the skill page is shown from its stored values.
    if (const OtherPet* pet = chosen()) _xinfa.show(*pet->pet, set, slot);
    // Keeping the slot matters here: without it the refill would fall back to slot 1 and lose the
    // requested position.
    setChoosePage(_choosePage, true);
}

void OtherPetInfoView::deactive() {
    // A switch still running would show or hide panels of the page that is gone.
    _xinfa.resetSlots();
}

// Null when the list is empty or shorter than the index, so callers check before use. A negative
// index also ends up null, since the cast turns it into a huge number. The pointer leads into the
// model's vector and should not be kept past a change of that list.
const OtherPet* OtherPetInfoView::chosen() const {
    const auto index = static_cast<std::size_t>(_choosePetIndex);
    return index < petData().size() ? &petData()[index] : nullptr;
}

// A cell beyond the last pet is hidden and left unfilled. The mark is drawn from _choosePetIndex,
// so that index must be current whenever a cell is refilled.
void OtherPetInfoView::onPetAdd(const zel::ItemEvent& event) {
    const auto index = static_cast<std::size_t>(event.index);
    const PetCell cell{event.item};
    cell.pet->setVisible(index < petData().size());
    if (index >= petData().size()) return;
    const PetInfoVo& pet = *petData()[index].pet;
    cell.pet.level->setText(std::to_string(pet.getLevel()));
    cell.pet.name->setText(pet.getName());
    // The clamp keeps the quality within the steps that have a name colour; the background and box
    // pictures use validQuality instead.
    QualityLooks::setNameColorByStep(cell.pet.name, std::clamp(pet.getQuality(), 0, Quality::MaxTypeNumber));
    cell.pet.petState->setState(pet.getState());
    const int quality = PetLooks::validQuality(pet.getQuality());
    cell.pet.petBg->setPictureName(std::string(nth(PetConst::ColorBgImg, quality)));
    cell.pet.quality->setPictureName(std::string(nth(PetConst::ColorBox, quality)));
    cell.pet.petbox->setPictureName(fmt::format("icons/items/{}.png", PetLooks::headIcon(pet)));
    cell.pet.choose->setVisible(event.index == _choosePetIndex);
    bindEvent(cell, [this, index = event.index] { onPetClicked(index); });
}

// Moves the choice to another pet while keeping the open page and the xinfa set; the slot goes
// back to 1. A click on the pet already chosen changes nothing.
void OtherPetInfoView::onPetClicked(int index) {
    if (index == _choosePetIndex) return;
    // The index changes before the two cells are refilled, so the old one loses its mark and the
    // new one gains it. Going from index 1 to 3 refills just cells 1 and 3, not the whole grid.
    const int previous = std::exchange(_choosePetIndex, index);
    clearMarks();
    _choosePetId = chosen() ? std::optional(chosen()->pet->getId()) : std::nullopt;
    _ui.imgBottom.gdPets->resetItem(previous);
    _ui.imgBottom.gdPets->resetItem(index);
    showFigure();
    if (const OtherPet* pet = chosen()) _xinfa.show(*pet->pet, _xinfa.getSet(), 1);
    setChoosePage(_choosePage, false);
}

// The old figure is removed before the checks, so a missing pet or one without model ids leaves
// the place empty rather than showing the previous pet.
void OtherPetInfoView::showFigure() {
    _ui.wtModel->destroyAllChildren();
    const OtherPet* pet = chosen();
    if (!pet || pet->pet->getModelIds().empty()) return;
    const float scale = pet->pet->getQuality() >= GOD_QUALITY ? GOD_SCALE : PET_SCALE;
    UIUtil::addEffect(_ui.wtModel, pet->pet->getModelIds().front(), {.scale = scale});
}

// Both pages go through here, whether opened by a button, by active() or by a change of pet.
// keepSlot only affects the skill page: false sends it back to slot 1, true keeps the slot _xinfa
// already holds.
void OtherPetInfoView::setChoosePage(PageKind page, bool keepSlot) {
    // A set switch still running would show or hide panels of the old one.
    _xinfa.resetSlots();
    _choosePage = page;
    const OtherPet* pet = chosen();
    // The heart needs the attribute page, a chosen pet and at least one reincarnation in its
    // record.
    _ui.wtBeautyHeart->setVisible(page == NaturePage && pet && pet->reincarnation_count > 0);
    const bool isOpen = LookOtherController::getModel().isOpenReincarnation();
    // State 0 marks the button of the open page and state 1 the other one.
    _ui.scNature->setState(page == NaturePage ? 0 : 1);
    _ui.scSkill->setState(page == SkillPage ? 0 : 1);
    // The panel's states run opposite to PageKind: the attribute page is 0 in the enum but state 1
    // here.
    _ui.wtRightState->setState(page == NaturePage ? 1 : 0);
    auto& nature = _ui.wtRightState.naturePage;
    if (page == NaturePage) {
        // The innate skills come first because showInnateSkills drops the old choice and refills
        // its grid; the equipment is drawn with the set last picked in showEquipType.
        showInnateSkills();
        showNature();
        showEquipment();
        nature.wtEquipBtn->setVisible(isOpen);
        _ui.wtBeautyHeart.rlabHeartNumber->setText(fmt::format("已使用:{}个", pet ? pet->dan_used_num : 0));
        return;
    }
    _ui.wtRightState.skillPage.wtSkillBtn->setVisible(isOpen);
    if (pet) _xinfa.show(*pet->pet, _xinfa.getSet(), keepSlot ? _xinfa.getSlot() : 1);
}

// Without a chosen pet it returns at once and the texts stay as they were.
void OtherPetInfoView::showNature() {
    const OtherPet* chosenPet = chosen();
    if (!chosenPet) return;
    const PetInfoVo& pet = *chosenPet->pet;
    _ui.wtPetName.petname->setText(pet.getName());
    QualityLooks::setNameColorByStep(_ui.wtPetName.petname, std::clamp(pet.getQuality(), 0, Quality::MaxTypeNumber));
    const int turns = pet.getReincarnationCount();
    _ui.wtPetName.simgReborn->setVisible(turns > 0);
    // Pictures stop at 5, so a pet with 7 reincarnations uses rank_turn_5.png; with none the
    // picture is hidden and its name left alone.
    if (turns > 0) _ui.wtPetName.simgReborn->setPictureName(fmt::format("rank_turn_{}.png", std::min(turns, 5)));
    QualityLooks::setStarImgByStep(_ui.wtPetName.bigstar, std::clamp(pet.getQuality(), 1, Quality::MaxTypeNumber));
    _ui.wtPetName.petstate->setState(pet.getState());
    _ui.wtFighting.value->setText(NumberTexts::toChangeNumber(pet.getFight()));
    auto& lines = _ui.wtRightState.naturePage.wtLeftNature;
    lines.attackNumber->setText(NumberTexts::toChangeNumber(pet.getAttrByKey(UPDATE_ATTACK)));
    lines.defNumber->setText(NumberTexts::toChangeNumber(pet.getAttrByKey(UPDATE_DEFENSE)));
    lines.hpNumber->setText(NumberTexts::toChangeNumber(pet.getAttrByKey(UPDATE_MAX_HP)));
    auto& nature = lines.naturePanel.wtNature;
    nature.level->setText(lang(text::LevelN, pet.getLevel()));
    nature.IntelNumber->setText(fmt::format("{}(最高{})", pet.getAptitude(), pet.getMaxAppi()));
    nature.IntelNumber->setTextColor(QualityLooks::getNameColorByStep(
        std::clamp(pet.getAptitudeLevel(), 0, Quality::MaxTypeNumber), NameColors::ExceptBag));
    // Levels start at 1 and the name table at 0, so level 3 reads entry 2. The clamp keeps the
    // lookup in range: level 0 reads the first name, and a level past the end reads the last.
    const int closeness = std::clamp(pet.getIntimacyLevel(), 1, static_cast<int>(PetConst::CloseLevel.size()));
    nature.savvyNumber->setText(fmt::format("{}({})", pet.getIntimacy(), PetConst::CloseLevel.at(closeness - 1)));
    // The same level also serves as a colour step and is clamped again, because the number of
    // colours is a different limit from the number of names.
    nature.savvyNumber->setTextColor(
        QualityLooks::getNameColorByStep(std::clamp(closeness, 0, Quality::MaxTypeNumber), NameColors::ExceptBag));
    // Whole division gives one state per ten levels: 9 gives state 0, 10 gives 1 and 34 gives 3.
    lines.simgAwakingLevel->setState(pet.getAwakenLevel() / AWAKEN_STEP);
}

// Redraws the slots for the chosen pet and showEquipType. PetEquipName decides which type belongs
// in which slot, so the layout must have at least as many slot widgets as that table has entries.
void OtherPetInfoView::showEquipment() {
    const OtherPet* pet = chosen();
    auto& nature = _ui.wtRightState.naturePage;
    const bool isRebirth = showEquipType == PetConst::RebirthXF;
    nature.wtEquipBtn.scNormal->setState(isRebirth ? 1 : 0);
    nature.wtEquipBtn.scRebirth->setState(isRebirth ? 0 : 1);
    for (std::size_t index = 0; index < PetConst::PetEquipName.size(); ++index) {
        const auto& slot = nature.wtEquip.equip.at(index);
        // The slot widgets are reused for other pets and for both sets. The old handler holds the
        // previous piece of equipment, so it goes first, and a slot that turns out empty stays
        // without one.
        unbindEvent(slot);
        slot.simgBg->setVisible(false);
        slot.imgRebornBg->setVisible(isRebirth);
        // An unset _chosenEquip equals no index, so no slot is marked then.
        slot.choose->setVisible(_chosenEquip == static_cast<int>(index));
        slot.icon->destroyAllChildren();
        const auto equip =
            pet ? pet->pet->getEquipmentByEquipType(PetConst::PetEquipName[index].equipType, showEquipType) : nullptr;
        slot.icon->setVisible(static_cast<bool>(equip));
        if (!equip) {
            slot.imgFrame->setState(0);
            continue;
        }
        PropItem::createItem(slot.icon, equip, {.notTips = true});
        slot->setIntParam("equipPos", static_cast<int>(index) + 1);
        // Colours count from 1 and the table from 0: colour 3 reads entry 2, while a colour of 0
        // or one past the end is pulled to the nearest entry.
        const int color = std::clamp(equip->getDefaultcolor(), 1, static_cast<int>(PetConst::EquipmentColor.size()));
        slot.imgFrame->setState(PetConst::EquipmentColor.at(static_cast<std::size_t>(color - 1)).state);
        bindEvent(slot, [this, index, equip] {
            // clearMarks has to run before the new index is stored, as it uses the old one to find
            // the mark to put out.
            clearMarks();
            _chosenEquip = static_cast<int>(index);
            _ui.wtRightState.naturePage.wtEquip.equip.at(index).choose->setVisible(true);
            TipController::get().showPetEquipTips(equip);
        });
    }
}

void OtherPetInfoView::showInnateSkills() {
    const OtherPet* pet = chosen();
    const int count = pet ? pet->pet->getSkillCount() : 0;
    // The index pointed at a cell of the earlier list, and the cells filled by the reset below
    // would otherwise mark it again.
    _chosenInnate.reset();
    _ui.wtRightState.naturePage.wtGift.pgvSkill->reset(count);
    _ui.wtRightState.naturePage.wtGift.pgvSkill->jumpToTop();
}

// Fills one innate skill cell. Cells count from 0 and skills from 1, so cell 0 shows skill 1.
// Cells are reused, so stars, handler and visibility are reset before the early return for a cell
// without a skill.
void OtherPetInfoView::onInnateSkillAdd(const zel::ItemEvent& event) {
    const OtherPet* pet = chosen();
    const InnateCell cell{event.item};
    const auto skill = pet ? pet->pet->getSkillByIndex(event.index + 1) : nullptr;
    cell->setVisible(true);
    cell.spbStar->setValue(0);
    unbindEvent(cell);
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(cell.skillIcon), Ptr<zel::Widget>(cell.skillFrame),
                                        Ptr<zel::Widget>(cell.imgLevelBg), Ptr<zel::Widget>(cell.labLevel)})
        part->setVisible(static_cast<bool>(skill));
    cell.imgChoose->setVisible(event.index == _chosenInnate);
    if (!skill) return;
    const int colour = skill->getColor();
    // Colour 1 is frame state 0, so colour 4 shows state 3.
    cell.skillFrame->setState(colour - 1);
    cell.labLevel->setText(std::to_string(skill->getLevel()));
    cell.skillIcon->setPictureName(skill->getIconUrl());
    cell.imgFull->setVisible(skill->getLevel() >= pet->pet->getMaxSkillLv());
    cell->setIntParam("skillId", skill->getId());
    cell->setIntParam("skillLevel", skill->getLevel());
    QualityLooks::setStarImgByStep(cell.spbStar, colour);
    // Index, id and level are copied into the handler, so it does not depend on this skill object.
    // The tip gets a new PetSkillVo whose level is at least 1.
    bindEvent(cell, [this, index = event.index, id = skill->getId(), level = skill->getLevel()] {
        clearMarks();
        // Stored before the refill, because the cell reads it to decide whether to show its mark.
        _chosenInnate = index;
        _ui.wtRightState.naturePage.wtGift.pgvSkill->resetItem(index);
        TipController::get().showPetTalent(makeShared<PetSkillVo>(id, std::max(level, 1)));
    });
}

// The two marks go out differently: an equipment slot is a fixed widget and is hidden directly,
// while an innate skill's cell is refilled. With nothing chosen, neither step does anything.
void OtherPetInfoView::clearMarks() {
    if (_chosenEquip)
        _ui.wtRightState.naturePage.wtEquip.equip.at(static_cast<std::size_t>(*_chosenEquip)).choose->setVisible(false);
    _chosenEquip.reset();
    // The exchange empties the index before the refill, so the cell finds itself no longer chosen.
    if (const auto innate = std::exchange(_chosenInnate, std::nullopt))
        _ui.wtRightState.naturePage.wtGift.pgvSkill->resetItem(*innate);
}

// Builds the attribute list anew for the chosen pet. The level that unlocks the last three rows is
// the viewer's, not that of the player being looked at.
void OtherPetInfoView::showDetail() {
    const OtherPet* pet = chosen();
    if (!pet) return;
    std::vector<int> ids(DETAIL_ATTRIBUTES.begin(), DETAIL_ATTRIBUTES.end());
    if (MainPlayData::get().getLevel() >= HIGH_ATTRIBUTES_LEVEL)
        ids.insert(ids.end(), HIGH_DETAIL_ATTRIBUTES.begin(), HIGH_DETAIL_ATTRIBUTES.end());
    auto& list = _ui.wtAttrDetail.lvValList;
    // The rows must exist before the loop fetches them by index.
    list->setItemCount(static_cast<int>(ids.size()));
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const layout::AttrLine line{list->getItem(static_cast<int>(index))};
        line.caption->setText(getAttrDes(ids[index]));
        line.value->setText(detailValue(ids[index], pet->pet->getAttrByKey(ids[index])));
        line.gain->setVisible(false);
    }
    showPropPanel(_ui.wtAttrDetail);
}
