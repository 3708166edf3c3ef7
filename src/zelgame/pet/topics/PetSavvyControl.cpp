/*
 * Asks the server for the savvy of the fit slots and for its rises, and passes the answers to the
 * model or to a success window. Level and step rises share _savvyRise, so a request of either kind
 * holds back both until it is freed.
 */
#include "zelgame/pet/topics/PetSavvyControl.h"

#include "protocol/PetSavvyProtocol.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/tip/TipController.h"

void PetSavvyControl::reqPetSavvy(int pos) {
    sendNetMsg(CS_PET_SAVVY{pos});
}

void PetSavvyControl::onSCPetSavvy(const SC_PET_SAVVY& packet) {
    PetTools::model().updatePetAptitudeList(packet.records);
}

void PetSavvyControl::reqPetSavvyLvup(int pos) {
    // A second tap before the answer would pay for the next level, whose cost the page has not shown yet.
    if (!_savvyRise.take()) return;
    sendNetMsg(CS_PET_SAVVY_LVUP{pos});
}

void PetSavvyControl::onSCPetSavvyLvup(const SC_PET_SAVVY_LVUP& packet) {
    // Freed before the result is looked at, so that a failed rise can be tried again.
    _savvyRise.release();
    if (packet.result == 0) TipController::get().petSavvyLvupTips(packet.fight_gain, packet.intimacy_gain);
}

void PetSavvyControl::reqPetSavvyStepup(int pos) {
    if (!_savvyRise.take()) return;
    sendNetMsg(CS_PET_SAVVY_STEPUP{pos});
}

void PetSavvyControl::onSCPetSavvyStepup(const SC_PET_SAVVY_STEPUP& packet) {
    _savvyRise.release();
    if (packet.result == 0) PetTools::controller().openPetAptitudeUpStepSuccessView(packet.pos);
}

bool PetSavvyControl::isCanPetSavvyLvAndStep() const {
    return PetTools::model().isCanPetSavvyLvAndStep();
}

void PetSavvyControl::checkPetAptitudeDoc(const BagRefreshInfo& change) const {
    constexpr int SAVVY_MATERIAL = 35;
    const auto isMaterial = [](const ItemDataRow& item) { return item.subtype == SAVVY_MATERIAL; };
    const int changed = PetTools::countChanged(change, isMaterial);
    // Fires once for each change counted but notifies once: three changes give three events and
    // one notification, none gives neither.
    for (int left = changed; left > 0; --left) fireGlobalEvent(Event::UpdatePetAptitudeDoc{});
    if (changed > 0) PetTools::model().sendNotification();
}
