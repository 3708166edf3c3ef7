/*
 * Sets two line-ups side by side and starts the fight between them. active() stores the formation
 * type and stage, which the buttons, drawings and fight calls then read, so one window serves
 * three kinds of fight. drawEnemy() and drawMine() each end in drawCounter(), which compares the
 * enemy formation kept by the first with the player's own; a formation update redraws only the
 * player's side. fight() passes through the refusals and the offer of a better line-up before
 * startFight() hands over to the controller of that kind.
 */
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/formation.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonPrewar.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace PetConst::FormationType;

constexpr float CHOOSER_TURN = 180;
constexpr int GRID_CELLS = 9;
// Formation ids run from 1 to this number and double as the chooser's button numbers.
constexpr int CHOICES = 5;
constexpr float SEAT_HEAD_SCALE = 0.8F;

// An id without a row gives an empty name, so the label goes blank.
std::string formationName(int id) {
    const auto row = ConfigManager::getFormationData(id);
    return row ? row->name : std::string();
}

}  // namespace

void PetDungeonPrewarView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.btnChallenge, {PET_PVP_GUIDE, 2});
}

void PetDungeonPrewarView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.wtMine.btnTitle, &PetDungeonPrewarView::toggleChooser);
    for (int id = 1; id <= CHOICES; ++id)
        bindEvent(nth(_ui.wt3.formationList.btnChoice, id), [this, id] { chooseFormation(id); });
    bindEvent(_ui.btnChallenge, &PetDungeonPrewarView::fight);
    bindEvent(_ui.btnLineup, [this] { PetController::get().openFormationView(_formationType); });
    bindEvent(_ui.wtMine.wtAttrRate, [this] { PetController::get().openFormationAttrRateView(_formationType); });
    bindEvent(_ui.wtMine.wtSkillFight, [this] { PetController::get().openSkillFightView(_formationType); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::FormationHelp), _ui.btnHelp->getScreenCenter()); });
}

void PetDungeonPrewarView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetFormation>(&PetDungeonPrewarView::drawMine);
}

void PetDungeonPrewarView::active(int formationType, int stageId) {
    _formationType = formationType;
    _stageId = stageId;
    PetDungeonModel::get().setFormationConfirm(false);
    UIUtil::setAvatar(_ui.wtMine.imgAvatar, MainPlayData::get().avatar);
    _ui.wtMine.labPlayerName->setText(MainPlayData::get().getPlayerName());
    // A chooser left open from an earlier showing is closed, with its arrow turned back to match.
    _ui.wt3->setVisible(false);
    _ui.wtMine.btnTitle.imgArrow->setRotation(0);
    drawEnemy();
    drawMine();
    PetController::get().syncLoadFormationEffects(formationType);
}

// Without an enemy entry the side is still drawn: formation 1, no name, a power of 0 and no heads
// on its seats.
void PetDungeonPrewarView::drawEnemy() {
    const auto enemy = PetDungeonPrewar::enemyOf(_formationType, _stageId);
    _enemyFormation = enemy ? enemy->formationId : 1;
    _ui.wtEnemy.labEnemyFormation->setText(formationName(_enemyFormation));
    _ui.wtEnemy.labEnemyName->setText(enemy ? enemy->name : std::string());
    _ui.wtEnemy.labEnemyFight->setText(NumberTexts::toChangeFightShow(enemy ? enemy->fight : 0));
    for (int pos = 0; pos < GRID_CELLS; ++pos) {
        const auto& cell = _ui.wtEnemy.gridEnemy.seatEnemy.at(static_cast<std::size_t>(pos));
        const bool open = PetModel::getStatusByPos(_enemyFormation, pos) == PetDungeonConst::StatusPos::Allow;
        cell.imgFloor->setVisible(open);
        const StageEnemy* member = nullptr;
        if (enemy) {
            // The position alone is not enough: each member also carries a type, and only
            // Formation members are drawn on the seats.
            const auto found = std::ranges::find_if(enemy->members, [&](const StageEnemy& entry) {
                return entry.pos == pos && entry.type == PetConst::FormationMemberType::Formation;
            });
            if (found != enemy->members.end()) member = &*found;
        }
        const auto monster = member ? conf(table::monster).find(member->id) : nullptr;
        // An empty seat and a monster id without a row both end with the head hidden.
        cell.imgHead->setVisible(static_cast<bool>(monster));
        if (monster) UIUtil::setAvatar(cell.imgHead, monster->headid);
    }
    drawCounter();
}

void PetDungeonPrewarView::drawMine() {
    auto& pets = PetModel::get();
    const int id = pets.getFormationID(_formationType);
    const auto row = ConfigManager::getFormationData(id);
    _ui.wtMine.btnTitle.labFormationName->setText(formationName(id));
    _ui.wtMine.labMyFight->setText(NumberTexts::toChangeFightShow(pets.getFormationFight(_formationType, id)));
    for (int cellIndex = 0; cellIndex < GRID_CELLS; ++cellIndex) {
        // cellIndex picks the widget and pos the place in the formation; the player's grid mirrors
        // the numbering, while the enemy's uses it directly. Swapping the two would put pets on
        // the wrong seats.
        const int pos = PetDungeonPrewar::mirroredPos(cellIndex);
        const auto& cell = _ui.wtMine.gridMine.seatMine.at(static_cast<std::size_t>(cellIndex));
        cell.imgFloor->setVisible(PetModel::getStatusByPos(id, pos) == PetDungeonConst::StatusPos::Allow);
        const auto petId = pets.getPetIDByPos(_formationType, id, pos);
        const auto pet = petId ? pets.getPetInfo(*petId) : nullptr;
        // A seat can lose its pet between two draws, so its parts are hidden here before the empty
        // seat is skipped.
        for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(cell.head), Ptr<zel::Widget>(cell.imgCore),
                                            Ptr<zel::Widget>(cell.labLevel), Ptr<zel::Widget>(cell.labFight)})
            part->setVisible(static_cast<bool>(pet));
        if (!pet) continue;
        // Has to follow the loop above, which shows the core for any seated pet; this leaves it on
        // the formation's kernel seat alone.
        cell.imgCore->setVisible(row && row->kernel == pos);
        cell.labFight->setText(NumberTexts::toChangeFightShow(pet->getTurnFight()));
        cell.labLevel->setText(lang(text::LevelN, pet->getLevel()));
        PetController::showPetHead(cell.head, PetLooks::headIcon(*pet), pet->getQuality(), SEAT_HEAD_SCALE);
    }
    _ui.wtMine.wtAttrRate.labAttrRate->setText(numberText(pets.getFormationAttrRate(_formationType)) + "%");
    const auto skillFight = pets.getFormationSkillFight(_formationType);
    _ui.wtMine.wtSkillFight->setVisible(skillFight > 0);
    _ui.wtMine.wtSkillFight.labSkillFight->setText(NumberTexts::toChangeFightShow(skillFight));
    drawCounter();
}

// Warns when the enemy's counter is the player's formation, unless the formation it would
// recommend is that same one. Say enemy formation 3 counters 2 and the player uses 2: a
// recommendation of 5 gives a warning that names 5, a recommendation of 2 gives none.
void PetDungeonPrewarView::drawCounter() {
    const int mine = PetModel::get().getFormationID(_formationType);
    const auto enemy = ConfigManager::getFormationData(_enemyFormation);
    const int recommended = PetModel::getCounterFormation(_enemyFormation);
    const bool countered = enemy && enemy->counter == mine && recommended != mine;
    _ui.wtEnemy.labCounter->setVisible(countered);
    if (countered) _ui.wtEnemy.labCounter->setText(lang(text::FormationCountered, formationName(recommended)));
}

void PetDungeonPrewarView::toggleChooser() {
    const bool show = !_ui.wt3->isVisible();
    _ui.wt3->setVisible(show);
    _ui.wtMine.btnTitle.imgArrow->setRotation(show ? CHOOSER_TURN : 0);
    for (int id = 1; id <= CHOICES; ++id) nth(_ui.wt3.formationList.btnChoice, id)->setText(formationName(id));
}

// Sends the choice and closes the list without redrawing; the player's side follows when
// UpdatePetFormation brings drawMine().
void PetDungeonPrewarView::chooseFormation(int id) {
    PetController::get().sendFormationID(_formationType, id);
    _ui.wt3->setVisible(false);
    _ui.wtMine.btnTitle.imgArrow->setRotation(0);
}

// Tells the player the reason before returning true, so the caller has only to stop. The awakening
// dungeon has no refusal here.
bool PetDungeonPrewarView::refusesFight() const {
    if (_formationType == Dungeon && PetDungeonController::get().isPassOver()) {
        TipController::get().showMsgOnNode(lang(text::AllStagesCleared));
        return true;
    }
    if (_formationType == PetBoss && !LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGirlDup)) {
        TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
        return true;
    }
    return false;
}

void PetDungeonPrewarView::fight() {
    if (refusesFight()) return;
    if (!PetDungeonPrewar::suggestsBetterLineup(_formationType)) return startFight();
    // The cancel button does not just drop the fight but opens the line-up for a change. Both
    // callbacks use this and go with whileOpen(), because the window can be closed before the
    // dialog is answered.
    TipController::get().showConfirm(
        lang(text::PromptTitle), lang(text::StrongerPetOutsideLineup), {whileOpen(), [this] { startFight(); }},
        {whileOpen(), [this] { PetController::get().openFormationView(_formationType); }},
        {.sureText = lang(text::FightAsItStands), .cancelText = lang(text::AdjustLineup), .showClose = true});
}

void PetDungeonPrewarView::startFight() {
    // Checked here because the direct way and the confirmed one both come through. On an empty
    // formation the window stays open, so the line-up can still be changed from it.
    if (!PetController::get().isHasPet(_formationType))
        return TipController::get().showMsgOnNode(lang(text::FormationIsEmpty));
    // _stageId matters only to the awakening fight; the other two kinds send no stage from here.
    switch (_formationType) {
        case Dungeon: PetDungeonController::get().sendStartFight(); break;
        case Awaken: PetAwakenDupController::get().csChallenge(_stageId); break;
        case PetBoss: PetDungeonActivityController::get().requestFight(); break;
        default: break;
    }
    game().audio().playEffect("ui_kscg");
    close();
}
