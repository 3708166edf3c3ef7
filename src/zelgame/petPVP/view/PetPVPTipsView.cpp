/*
 * Fills a tip about one arena target from the target's data and the configuration tables: name,
 * rank, power, formation, pets and the formation that counters it. The counter is looked up by
 * counterOf and handed to showCounter, which also starts a flash on its picture. Closing ends that
 * flash, so the picture is at full opacity at the next opening.
 */
#include "zelgame/petPVP/view/PetPVPTipsView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/PetPVPProtocol.h"
#include "schema/formation.h"
#include "schema/pet_cfg.h"
#include "zelgame/pet/topics/PetLooks.h"

namespace {

constexpr float TIP_HEAD_SCALE = 0.8F;
constexpr int FIRST_FORMATION = 1;
constexpr double FLASH_PERIOD = 1;

}  // namespace

// The result is a row's place counted from 1, which showCounter uses as a formation id, so the
// table must list its ids in order from 1. If the third row is the first whose counter equals the
// given id, the answer is 3.
int PetPVPTipsView::counterOf(int formationId) {
    int position = 0;
    for (const FormationRow& row : conf(table::formation_data)) {
        ++position;
        if (row.counter == formationId) return position;
    }
    return FIRST_FORMATION;
}

void PetPVPTipsView::bindAllEvents() {
    bindEvent(_ui.panel, [this] { close(); });
}

void PetPVPTipsView::active(const PetPVPTarget& target) {
    _ui.panel.labName->setText(target.name);
    _ui.panel.labRank->setText("排名：" + Color::getOrangeTxt(fmt::format("第{}名", target.rank)));
    _ui.panel.labFight->setText(UIUtil::toChangeFightShow(target.pet_fight));
    const auto formation = ConfigManager::getFormationData(target.formation_id);
    _ui.panel.labFormation->setText(formation ? formation->name : std::string());
    // Formation ids start at 1 and picture states at 0, so id 3 takes state 2; an id of 0 is held
    // at state 0.
    _ui.panel.imgFormation->setState(std::max(target.formation_id - 1, 0));
    UIUtil::setAvatar(_ui.panel.avatar, target.head);
    showPets(target);
    showCounter(counterOf(target.formation_id));
}

void PetPVPTipsView::deactive() {
    // The flash can be stopped at any point of its fading, so the opacity is set back by hand.
    _ui.panel.wtCounter.imgSkill->stopAllActions();
    _ui.panel.wtCounter.imgSkill->setAlpha(1);
}

void PetPVPTipsView::showCounter(int counter) {
    const auto& line = _ui.panel.wtCounter;
    const auto row = ConfigManager::getFormationData(counter);
    // One that names itself counters none, and nothing is shown.
    const bool counters = row && row->counter != counter;
    line->setVisible(counters);
    line.labCounter->setText(counters ? row->name : std::string());
    // A hidden line gets its state as well. The subtraction stays at 0 or above because counterOf
    // never returns less than 1.
    line.imgSkill->setState(counter - 1);
    UIEffect::runFlash(line.imgSkill, FLASH_PERIOD);
}

void PetPVPTipsView::showPets(const PetPVPTarget& target) {
    for (std::size_t i = 0; i < _ui.panel.petCell.size(); ++i) {
        const auto& cell = _ui.panel.petCell.at(i);
        // The layout has a fixed number of cells. Those past the target's last pet are hidden, as
        // they may still show an earlier target's pets, and pets past the last cell are left out.
        cell->setVisible(i < target.pet_list.size());
        if (i >= target.pet_list.size()) continue;
        const PetPVPTargetPet& pet = target.pet_list.at(i);
        PetLooks::showPetHead(cell.head, PetLooks::dressHeadIcon(pet.dress), pet.star, TIP_HEAD_SCALE);
        cell.labLevel->setText(std::to_string(pet.level));
        UIUtil::setStarImgByStep(cell.stars, pet.star);
        cell.labFight->setText(UIUtil::toChangeFightShow(pet.fight));
        const auto row = ConfigManager::getPetCfg(pet.tid);
        cell.labName->setText(row ? row->name : std::string());
        UIUtil::setNameColorByStep(cell.labName, pet.star);
    }
}
