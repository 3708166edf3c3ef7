/*
 * Keeps the pet's corner of the HUD in step with the game: name, level, power, head, health ring
 * and the words for a pet that rests or revives. Global events lead either to refreshPet, which
 * picks the pet to draw, or to a narrower redraw of its look, health or state. A pet in the scene
 * comes first, and the roster fills in when there is none. The resting flag outlives single calls
 * and decides what a health change or the end of the revive countdown may overwrite.
 */
#include "zelgame/hud/view/status/PetStatus.h"

#include <algorithm>
#include <optional>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/hud.h"
#include "protocol/ActorRecords.h"
#include "schema/pet_cfg.h"
#include "texts/hud.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/vo/PetVo.h"

PetStatus::PetStatus(const Panel& ui) : HudPart(ui), _ui(ui) {
    bindEvent(ui.girlshead, [] { PetController::get().openEnter(); });
    addGlobalEventHandler<Event::LoadGameSceneComplete, Event::MainPetData, Event::MainPetCreate, Event::MainPetRemove,
                          Event::PetLevelChange, Event::PetInfoInit, Event::UpdatePetMerged>(&PetStatus::refreshPet);
    addGlobalEventHandler(&PetStatus::onPetDataUpdate);
    addGlobalEventHandler<Event::MainPetHPChange>(&PetStatus::refreshHp);
    addGlobalEventHandler<Event::PetHoldon>(&PetStatus::showHoldingOn);
    addGlobalEventHandler<Event::PetFight>(&PetStatus::showFighting);
}

// Tries the sources in order: the scene's pet, then a resting one of the roster, then the roster's
// fighting pet, which is drawn as reviving because the scene has none. With none of them the whole
// panel is hidden.
void PetStatus::refreshPet() {
    auto& roster = PetController::getModel();
    _ui->setVisible(true);
    if (SceneController::getMainPetVo()) {
        showScenePet();
        refreshHp();
    } else if (const auto resting = roster.getHoldonPet()) {
        showRosterPet(*resting);
        showHoldingOn();
        // The ring is simply full at rest, as there is no scene pet whose health could be read.
        _ui.bloodring.petBlood->setValue(100);
    } else if (const auto fallen = roster.getFightPet()) {
        showRosterPet(*fallen);
        UIUtil::setNameColorByStep(_ui.labGirlName, fallen->getQuality());
        showDead();
    } else {
        _ui->setVisible(false);
    }
}

void PetStatus::onPetDataUpdate(const Event::MainPetDataUpdate& event) {
    using namespace AttributeConsts;
    for (const AttrUpdateEntry& entry : event.kvData) {
        const int key = entry.type;
        // One matching entry is enough, since showScenePet redraws the whole look at once.
        if (key == PET_FIGHT || key == PET_LEVEL || key == PET_MODEL || key == UPDATE_PET_NAME) return showScenePet();
    }
}

void PetStatus::showScenePet() {
    const auto pet = SceneController::getMainPetVo();
    if (!pet) return;
    const ::MainPetData& record = ::MainPetData::get();
    _ui.petFightPower->setText(record.id == "0" ? pet->getFight() : record.fight);
    _ui.girls_lv->setText(record.level);
    _ui.labGirlName->setText(pet->getName());
    // The colour is held between 0 and MaxTypeNumber before it picks the name's colour, so -1
    // counts as 0.
    UIUtil::setNameColorByStep(_ui.labGirlName, std::clamp(pet->getColor(), 0, Quality::MaxTypeNumber));
    std::optional<int> head = pet->getDressHead();
    // A pet in no dress wears its own head.
    if (const auto row = ConfigManager::getPetCfg(pet->getConfigID()); !head && row) head = row->head;
    if (head) UIUtil::setAvatar(_ui.girlshead.girls_icon, *head);
}

void PetStatus::showRosterPet(const PetInfoVo& pet) {
    const ::MainPetData& record = ::MainPetData::get();
    _ui.petFightPower->setText(record.id == "0" ? pet.getFight() : record.fight);
    _ui.girls_lv->setText(pet.getLevel());
    _ui.labGirlName->setText(pet.getName());
    if (const auto head = pet.getHead()) UIUtil::setAvatar(_ui.girlshead.girls_icon, *head);
}

void PetStatus::refreshHp() {
    const auto pet = SceneController::getMainPetVo();
    if (!pet) return;
    if (pet->getHp() <= 0) return showDead();

    _ui.bloodring.petBlood->setValue(HudRules::percentOf(pet->getHp(), pet->getMaxHp()));
    _ui.labCountDown->setVisible(false);
    // Rest survives a health change unless the roster has a fighting pet. showFighting clears the
    // flag that the text below depends on, so it has to run first.
    if (!_isHoldingOn || PetController::getModel().getFightPet()) showFighting();
    // A pet at rest gets an empty text; when hpText gives none, the label keeps what it had.
    const auto text = _isHoldingOn ? std::string() : HudRules::hpText(pet->getHp(), pet->getMaxHp());
    if (text) _ui.bloodring.Blood->setText(*text);
}

void PetStatus::showDead() {
    _ui.bloodring.petBlood->setValue(0);
    showAbsence(lang(text::HudPetReviving));
    _ui.labCountDown->setVisible(true);
    // The ticks also watch the scene's pet, so health above 0 ends the wait before the time is up.
    _revive.start(
        ConfigManager::getSystemParam(param::PetReviveSeconds),
        [this](std::int64_t left) {
            _ui.labCountDown->setText(left);
            const auto pet = SceneController::getMainPetVo();
            if (pet && pet->getHp() > 0) endRevive();
        },
        [this] { endRevive(); });
}

void PetStatus::endRevive() {
    _revive.stop();
    _ui.labCountDown->setVisible(false);
    // The countdown may end after the pet was put to rest, and then the resting text and the grey
    // head must stay.
    if (!_isHoldingOn) showAbsence({});
}

void PetStatus::showHoldingOn() {
    _isHoldingOn = true;
    showAbsence(lang(text::HudPetResting));
    _ui.labCountDown->setVisible(false);
}

void PetStatus::showFighting() {
    _isHoldingOn = false;
    showAbsence({});
}

// A state also blanks the figures on the ring. The empty text does not bring them back, so
// refreshHp writes them after it has called showFighting.
void PetStatus::showAbsence(const std::string& state) {
    _ui.girlshead->setGrayEnabled(!state.empty());
    _ui.labComingBack->setText(state);
    _ui.labComingBack->setVisible(!state.empty());
    if (!state.empty()) _ui.bloodring.Blood->setText("");
}
