/*
 * Forwards each packet unchanged to the method of the same name in PetDungeonController; it keeps
 * no state, fires no event and sends no answer itself, so a change to how one of these packets is
 * handled belongs in that controller and not here.
 */
#include "zelgame/dup/topics/DupHandedOn.h"

#include "zelgame/petDungeon/PetDungeonController.h"

void DupHandedOn::onSCTurnBaseMainPanel(const SC_TURN_BASE_MAIN_PANEL& packet) {
    PetDungeonController::get().onSCTurnBaseMainPanel(packet);
}
void DupHandedOn::onSCFightResult(const SC_FIGHT_RESULT& packet) {
    PetDungeonController::get().onSCFightResult(packet);
}
void DupHandedOn::onSCAutoFightPanel(const SC_AUTO_FIGHT_PANEL& packet) {
    PetDungeonController::get().onSCAutoFightPanel(packet);
}
void DupHandedOn::onSCAutoFightUpdateNextMidx(const SC_AUTO_FIGHT_UPDATE_NEXT_MIDX& packet) {
    PetDungeonController::get().onSCAutoFightUpdateNextMidx(packet);
}
void DupHandedOn::onSCAutoFightFinish(const SC_AUTO_FIGHT_FINISH& packet) {
    PetDungeonController::get().onSCAutoFightFinish(packet);
}
void DupHandedOn::onSCResetMidx(const SC_RESET_MIDX& packet) {
    PetDungeonController::get().onSCResetMidx(packet);
}
