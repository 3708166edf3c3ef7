// The battle royale: its trace, ranks, PK mode, circle, eliminations, kill streaks and the player's result.
#pragma once

#include "core/mvc/BaseController.h"

// Forward declarations are enough for the references below; a source file that reads packet fields
// must include the protocol header itself.
class PeakCompetitionModel;
struct SC_MELEE1V1_PROMOTION_INFO;
struct SC_MELEE1V1_PROMOTION_INFO_UP;
struct SC_MELEE1V1_RANK_VIEW;
struct SC_MELEE1V1_REPORT;
struct SC_MELEE1V1_CHANGE_MODE;
struct SC_MELEE1V1_PROMOTION_RESULT;
struct SC_MELEE1V1_PROMOTION_KNOCKOUT;
struct SC_MELEE1V1_KILL_CONT;
struct SC_MELEE1V1_PROMOTION_DANGEROUS;

// The class passes itself and its model to Topic as template arguments, so a renamed class must be
// renamed there too.
class PeakRoyalePackets : public Topic<PeakRoyalePackets, PeakCompetitionModel> {
public:
    void onSCMelee1v1PromotionInfo(const SC_MELEE1V1_PROMOTION_INFO& packet);
    void onSCMelee1v1PromotionInfoUp(const SC_MELEE1V1_PROMOTION_INFO_UP& packet);
    void onSCMelee1v1RankView(const SC_MELEE1V1_RANK_VIEW& packet);
    void onSCMelee1v1Report(const SC_MELEE1V1_REPORT& packet);
    void onSCMelee1v1ChangeMode(const SC_MELEE1V1_CHANGE_MODE& packet);
    void onSCMelee1v1PromotionResult(const SC_MELEE1V1_PROMOTION_RESULT& packet);
    // This handler and the kill streak's pass their values on without storing them, so a view
    // opened later cannot read them from the model.
    void onSCMelee1v1PromotionKnockout(const SC_MELEE1V1_PROMOTION_KNOCKOUT& packet);
    void onSCMelee1v1KillCont(const SC_MELEE1V1_KILL_CONT& packet);
    void onSCMelee1v1PromotionDangerous(const SC_MELEE1V1_PROMOTION_DANGEROUS& packet);
};
