/*
 * Carries player events into SkillModel and sends upgrade requests to the server. Neither request
 * touches the model: new levels come in through the update events. The new-skill calls pass on
 * what the model set aside during a pet's display.
 */
#include "zelgame/skill/SkillController.h"

#include "protocol/ActorRecords.h"
#include "protocol/SkillProtocol.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/skill/model/SkillModel.h"

void SkillController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MainPlayerSkillInit>(
        [](const Event::MainPlayerSkillInit& event) { getModel().setSkillList(event.skillList); });
    // One changed skill and a list of them go through the same updateSkill(), so a skill not yet
    // held is added in both cases.
    addGlobalEventHandler<Event::MainPlayerSkillUpdate>([](const Event::MainPlayerSkillUpdate& event) {
        getModel().updateSkill({.id = event.id, .level = event.level, .exp = event.exp});
    });
    addGlobalEventHandler<Event::MainPlayerSkillListUpdate>([](const Event::MainPlayerSkillListUpdate& event) {
        for (const PlayerSkillRecord& record : event.skillList) getModel().updateSkill(record);
    });
    addGlobalEventHandler<Event::MainPlayerWarSkillUpdate>(
        [](const Event::MainPlayerWarSkillUpdate& event) { getModel().addWarSkill(event.id, event.level); });
    addGlobalEventHandler<Event::MainPlayerWarSkillUDel>(
        [](const Event::MainPlayerWarSkillUDel& event) { getModel().delWarSkill(event.id); });
}

// Replaces the whole model, cooldowns and war skills included. The table lists are read again by
// the next setSkillList().
void SkillController::backLogin() {
    getModel().initData();
}

void SkillController::requestSkillUp(int skillId) {
    sendNetMsg(CS_PLAYER_SKILL_UP{.skill_id = skillId});
}

void SkillController::requestSkillUpAll() {
    sendNetMsg(CS_SKILL_UP_ALL{});
}

int SkillController::getNewSkillId() const {
    return getModel().getNewSkillId();
}

int SkillController::getNewSkillPos() const {
    return getModel().getNewSkillPos();
}

void SkillController::initNewSkillInfo() {
    getModel().initNewSkill();
}
