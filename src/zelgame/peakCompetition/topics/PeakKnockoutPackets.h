// The knockout: the player's place, an area's bracket, a match's fighters and pets, and its result.
#pragma once

#include "core/mvc/BaseController.h"

class PeakCompetitionModel;
struct SC_MELEE1V1_KNOCKOUT_VIEW;
struct SC_MELEE1V1_KNOCKOUT_REPORT;
struct SC_MELEE1V1_KNOCKOUT_INFO;
struct SC_MELEE1V1_KNOCKOUT_HP_UP;
struct SC_MELEE1V1_PET_HP_UP;
struct SC_MELEE1V1_PET_STATUS_UP;
struct SC_MELEE1V1_KNOCKOUT_RESULT;

class PeakKnockoutPackets : public Topic<PeakKnockoutPackets, PeakCompetitionModel> {
public:
    void onSCMelee1v1KnockoutView(const SC_MELEE1V1_KNOCKOUT_VIEW& packet);
    void onSCMelee1v1KnockoutReport(const SC_MELEE1V1_KNOCKOUT_REPORT& packet);
    // Stores the match first, because targeting the opponent reads the fighters from the model. A
    // count of 1 to 5 opens the countdown, 0 or less targets at once, a higher one does neither;
    // the battle view opens in all three cases.
    void onSCMelee1v1KnockoutInfo(const SC_MELEE1V1_KNOCKOUT_INFO& packet);
    void onSCMelee1v1KnockoutHpUp(const SC_MELEE1V1_KNOCKOUT_HP_UP& packet);
    void onSCMelee1v1PetHpUp(const SC_MELEE1V1_PET_HP_UP& packet);
    void onSCMelee1v1PetStatusUp(const SC_MELEE1V1_PET_STATUS_UP& packet);
    // With knock_out at 1 the KO view opens in place of the result view.
    void onSCMelee1v1KnockoutResult(const SC_MELEE1V1_KNOCKOUT_RESULT& packet);
};
