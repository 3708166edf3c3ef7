/*
 * Fills two read-only lists about a formation when they open: the attribute rate of its members,
 * and the skills behind its skill fight. FormationTips picks the rows and their order, and the
 * views turn them into list items. Each active empties its list first, shows a label if there is
 * nothing to list, and scrolls back to the top.
 */
#include "zelgame/pet/view/formation/PetFormationTipViews.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "texts/pet_formation.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/formation/FormationTips.h"
#include "zelgame/props/model/constData/PropsDefine.h"

void PetFormationAttrRateView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetFormationAttrRateView::close);
}

void PetFormationAttrRateView::active(int formationType) {
    _ui.lvRows->clearItems();
    const PetList pets = FormationTips::rateRows(formationType);
    for (const Pet& pet : pets) {
        const auto row = _ui.lvRows->addItem<layout::EnlargePowerTips::Row>();
        PetController::showPetHead(row.head, std::to_string(pet->getHead().value_or(0)), pet->getQuality());
        row.labName->setText(pet->getName());
        UIUtil::setNameColorByStep(row.labName, pet->getQuality());
        const FormationRateParts rate = FormationRateParts::of(*pet);
        row.labRate->setText(numberText(rate.total()));
        // A rate without a part from the pet gets the shorter text: player 10 and pet 5 name both
        // numbers, player 10 and pet 0 just the 10.
        row.labLine->setText(rate.pet > 0
                                 ? lang(text::FormationRateParts, numberText(rate.player), numberText(rate.pet))
                                 : lang(text::FormationRatePlayerOnly, numberText(rate.player)));
    }
    _ui.labEmpty->setVisible(pets.empty());
    _ui.lvRows->jumpToTop();
}

void PetSkillFightView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetSkillFightView::close);
}

void PetSkillFightView::active(int formationType, std::optional<int> formationId) {
    using Entry = layout::EnlargeSkillTips::Entry;
    _ui.labTotal->setText(UIUtil::toChangeFightShow(PetController::getModel().getFormationSkillFight(formationType)));
    _ui.lvEntries->clearItems();
    const auto entries = FormationTips::skillEntries(formationType, formationId);
    for (const FormationSkillEntry& entry : entries) {
        const auto item = _ui.lvEntries->addItem<Entry>();
        // Substitutes take state 1 here and other members 0, the reverse of TAG_SUBSTITUTE and
        // TAG_GRID in FormationLooks.
        item.imgTag->setState(entry.kind == PetConst::FormationMemberType::Substitute ? 1 : 0);
        const PetInfoVo& pet = *entry.pet;
        item.labName->setText(
            lang(text::FormationSkillOwner,
                 std::string(PropsDefine::PropNameColor.at(std::clamp(pet.getQuality(), 0, Quality::MaxTypeNumber))),
                 zel::escapeMarkup(pet.getName())));
        item.lvSkills->clearItems();
        for (const PetSkill& skill : entry.skills) {
            const auto cell = item.lvSkills->addItem<Entry::Skill>();
            UIUtil::setStarImgByStep(cell.barStar, skill->getColor());
            cell.labLevel->setText(skill->getLevel());
            // A level above the pet's maximum counts as full too: with a maximum of 10, levels 10
            // and 11 show the mark and 9 does not.
            cell.imgMax->setVisible(pet.getMaxSkillLv() <= skill->getLevel());
            PetController::showPetSkillInNode(cell.icon, skill->getId(), skill->getLevel(), true);
        }
    }
    _ui.labEmpty->setVisible(entries.empty());
    _ui.lvEntries->jumpToTop();
}
