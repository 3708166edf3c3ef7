#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"

#include "protocol/FourDaysCelebrationProtocol.h"

void FourDaysCelebrationController::onSCFourDayAchieveList(const SC_FOUR_DAY_ACHIEVE_LIST& packet) {
    onSCAchievementDataList(packet.list);
}

void FourDaysCelebrationController::onSCFourDayBox(const SC_FOUR_DAY_BOX& packet) {
    onSCBoxDataList(packet.box_keys);
}

void FourDaysCelebrationController::onSCGetAchiAward(const SC_GET_ACHI_AWARD& packet) {
    onSCGetAchievementAwardResult(packet.result);
}

void FourDaysCelebrationController::onSCGetFourDayBoxAward(const SC_GET_FOUR_DAY_BOX_AWARD& packet) {
    onSCGetBoxAwardResult(packet.result);
}
