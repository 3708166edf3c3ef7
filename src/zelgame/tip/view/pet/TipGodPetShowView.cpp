/*
 * Shows a god pet by its kind, whether or not the player owns one. refreshWithPetTid fills the
 * fixed labels and pictures first, then clears and rebuilds the list on the right. Both halves
 * look up the pet's kind for themselves and share no state but the tid they are given. The
 * player's own pet matters only for the open or locked marks and for the level behind the
 * exclusive block's multiplier.
 */
#include "zelgame/tip/view/pet/TipGodPetShowView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/SkillDes.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/pettips.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/PetShowRules.h"
#include "zelgame/tip/view/pet/PetShowParts.h"

namespace {

// These double as state numbers of the attribute and flower images, so they must match the order
// of the states there.
constexpr int ATTACK_KIND = 0;
constexpr int DEFENCE_KIND = 1;
constexpr int STARS = 5;
constexpr int PERCENT = 100;

std::string bracketed(const std::string& text) {
    return "(" + text + ")";
}

/// The first of the player's pets of that kind whose god step is at least the given one.
bool ownsAtStep(Ptr<const PetInfoVo> pet, int step) {
    return pet && pet->getGodStep() >= step;
}

}  // namespace

void TipGodPetShowView::bindAllEvents() {
    bindEvent(_ui.btn_close, &TipGodPetShowView::close);
    bindEvent(_ui.info.btnHelp, &TipGodPetShowView::onTipsClicked);
}

void TipGodPetShowView::onTipsClicked() {
    TipController::get().showHelp(lang(text::GodPetShowHelp), _ui.info.btnHelp->getDerivedPosition());
}

void TipGodPetShowView::refreshWithPetTid(int petTid) {
    refreshPetShow(petTid);
    refreshRightView(petTid);
}

void TipGodPetShowView::refreshPetShow(int petTid) {
    const PetShowKind kind = PetShowKind::ofPet(petTid);
    const PetCfgRow& pet = *kind.pet;
    const auto& info = _ui.info;
    _ui.imgName->setPictureName(fmt::format("img_godPetName{}.png", petTid));
    _ui.imgName->sizeToPicture();
    _ui.labOrigin->setText(pet.origin);
    if (!pet.model.empty()) PetShowParts::replaceFigure(_ui.modelArea, _figure, pet.model.front());

    // Intimacy shows the upper end of its range, while aptitude below shows the lower end for the
    // pet's colour, or 0 when the colour has no row.
    info.labIntimacy->setText(PetModel::getBasePetIntimacyArea(petTid).max);
    const auto aptitude = ConfigManager::getPetColorAptiCfg(pet.color);
    info.labAptitude->setText(aptitude ? aptitude->apti_min : 0);

    // A pet counts as an attacker when it has any god attack; a value of 0 makes it a defender.
    const int kindState = pet.god_atk > 0 ? ATTACK_KIND : DEFENCE_KIND;
    info.imgAttrKind->setState(kindState);
    info.imgFlower->setState(kindState);
    info.labGodAttr->setText("+" + std::to_string(PetModel::getMaxGodPetAttrAdd(petTid)));
    info.labGodAttrDes->setText(lang(pet.god_shuxing));

    // A companion without a god field of its own shows none.
    const bool hasField = !pet.god_lingyu_icon.empty();
    // Icon and name are hidden together, since an empty icon would otherwise build the path
    // "icons/skills/.png". The state label further down is filled in either case.
    info.imgFieldIcon->setVisible(hasField);
    info.imgFieldName->setVisible(hasField);
    if (hasField) {
        info.imgFieldIcon->setPictureName("icons/skills/" + pet.god_lingyu_icon + ".png");
        info.imgFieldName->setPictureName(fmt::format("img_godPetTerritoryText{}.png", petTid));
        info.imgFieldName->sizeToPicture();
    }
    // A pet the player doesn't own comes back as null and counts as locked, just like one below
    // the required step.
    const bool fieldOpen = ownsAtStep(PetModel::get().getPetInfoByTid(petTid), PetConst::GOD_PET_STATE::GodPet);
    info.labFieldState->setText(bracketed(lang(fieldOpen ? text::GodPowerActive : text::GodFieldLocked)));
    info.labFieldState->setTextColor(fieldOpen ? "good" : "hint");
    info.labBattle->setText(lang(pet.battle_effect));
    info.labFit->setText(lang(pet.combi_effect));
    _ui.labFight->setText(kind.baseFight());
    _ui.imgGodType->setState(pet.god_type);
}

// The blocks are appended from top to bottom, so moving a call moves its block. Own skill and
// talent are left out with their entries when the kind has none; the exclusive block and the fate
// part are added for every pet.
void TipGodPetShowView::refreshRightView(int petTid) {
    const PetShowKind kind = PetShowKind::ofPet(petTid);
    const auto& list = _ui.listRight;
    list->clearItems();
    if (kind.ownSkill) {
        const auto block = list->addItem<layout::GodPetShowTips::SkillBlock>();
        // The stars are fixed at five and don't follow the player's pet.
        block.barStars->setValue(STARS);
        block.imgIcon->setPictureName("icons/skills/" + kind.ownSkill->icon + ".png");
        block.imgName->setPictureName(fmt::format("img_godPetSkillText{}.png", petTid));
        block.imgName->sizeToPicture();
        addEntry(lang(text::BonusForPlayerAndPet));
        // Passing false keeps the colours that showAttr gives, while the fate rows at the end are
        // coloured by grade.
        addAttrRows(PetShowRules::sortedByOrder(PetShowRules::skillGainList(kind.ownSkill->id)), false);
    }
    if (kind.talent) {
        const auto block = list->addItem<layout::GodPetShowTips::TalentBlock>();
        block.imgName->setPictureName(fmt::format("img_godPetTalentText{}.png", petTid));
        block.imgName->sizeToPicture();
        block.imgIcon->setPictureName("icons/skills/" + kind.talent->icon + ".png");
        // The talent is described at level 1, whatever the player's pet has reached.
        addEntry(Common::getSkillDes(kind.talent->id, 1));
    }
    addExclusiveBlock(petTid);
    list->addItem<layout::GodPetShowTips::FateHeading>().labTag->setVisible(false);
    addAttrRows(PetShowRules::sortedByOrder(PetShowRules::fateList(*kind.pet, true)), true);
}

// Uses its own step, GodVPet, and not the one that opens the field, so the two marks can differ
// for the same pet.
void TipGodPetShowView::addExclusiveBlock(int petTid) {
    const auto block = _ui.listRight->addItem<layout::GodPetShowTips::ExclusiveBlock>();
    const auto owned = PetModel::get().getPetInfoByTid(petTid);
    const bool isOpen = ownsAtStep(owned, PetConst::GOD_PET_STATE::GodVPet);
    // Stays 1 while the slot is locked or nothing is learned in it, so the text then gives the
    // multiplier of the first level.
    int level = 1;
    if (isOpen) {
        const auto learned = owned->getLearnSkillByIndex(PetConst::GodXFPos, PetConst::NormalXF, true);
        if (learned) level = learned->getLevel();
    }
    block.labState->setText(bracketed(lang(isOpen ? text::GodPowerActive : text::GodSlotLocked)));
    block.labState->setTextColor(isOpen ? "good" : "hint");

    const auto multiplier = [](int at) {
        // Rows are keyed by skill id times 1000 plus level: an id of 7 at level 12 would be 7012.
        // A level without a row gives a multiplier of 0.
        const auto row = ConfigManager::getPetSkillAttr(PetConst::GodXFId * 1000 + at);
        return row ? row->god_xinfa_multi : 0;
    };
    const auto& reincarnations = ConfigManager::getReincarnationCfg().rows();
    // The top level takes its bonus from the one row with the highest count and doesn't sum the
    // rows: a base of 10 and a bonus of 5 in that row give 15. An empty table adds 0.
    const auto last = std::ranges::max_element(reincarnations, {}, &ReincarnationRow::count);
    const int topLevel = PetConst::BaseXFMaxLv() + (last == reincarnations.end() ? 0 : last->add_xinfa_lv_limit);
    block.labText->setText(
        lang(text::XinfaMultiplier, numberText(multiplier(level) / double(PERCENT))) + "<font color='#ff7e00'>(" +
        lang(text::GodXinfaTopMultiplier, numberText(multiplier(topLevel) / double(PERCENT))) + "%)</font>");
}

void TipGodPetShowView::addEntry(const std::string& text) {
    _ui.listRight->addItem<layout::GodPetShowTips::Entry>().labText->setText(text);
}

void TipGodPetShowView::addAttrRows(const std::vector<AttrEntry>& list, bool byGrade) {
    // Two entries share a row, so five entries make three rows. The step of 2 has to equal the
    // number of halves in the layout, or entries would be skipped or repeated.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const auto row = _ui.listRight->addItem<layout::GodPetShowTips::AttrRow>();
        for (std::size_t half = 0; half < row.half.size(); ++half) {
            const auto& cell = row.half.at(half);
            // The spare half of the last row is hidden, and skipped before the list is read past
            // its end.
            cell->setVisible(i + half < list.size());
            if (i + half >= list.size()) continue;
            const AttrEntry& attr = list.at(i + half);
            PetShowParts::showAttr(cell.labName, cell.labValue, attr, true);
            if (!byGrade) continue;
            const auto display = AttributeConsts::Attr(attr.type);
            // An attribute without display data takes grade 0.
            const int grade = display ? display->fateType : 0;
            for (const auto& label : {cell.labName, cell.labValue}) {
                // Runs after showAttr, so that the grade's colour is the one that stays.
                UIUtil::setNameColorByStep(label, std::clamp(grade, 0, Quality::MaxTypeNumber), NameColors::ExceptBag);
            }
        }
    }
}
