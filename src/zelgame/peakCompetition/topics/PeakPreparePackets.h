// The entry report and the preparation map: the stage, the traces, the experience that flows in and the boxes.
#pragma once

#include "core/mvc/BaseController.h"

class PeakCompetitionModel;
struct SC_MELEE1V1_VIEW;
struct SC_MELEE1V1_PREPARE_INFO;
struct SC_MELEE1V1_PREPARE_EXP_UP;
struct SC_MELEE1V1_BOX_REFRESH;
struct SC_MELEE1V1_STAGE_NOTICE;

class PeakPreparePackets : public Topic<PeakPreparePackets, PeakCompetitionModel> {
public:
    void onSCMelee1v1View(const SC_MELEE1V1_VIEW& packet);
    void onSCMelee1v1PrepareInfo(const SC_MELEE1V1_PREPARE_INFO& packet);
    void onSCMelee1v1PrepareExpUp(const SC_MELEE1V1_PREPARE_EXP_UP& packet);
    void onSCMelee1v1BoxRefresh(const SC_MELEE1V1_BOX_REFRESH& packet);
    void onSCMelee1v1StageNotice(const SC_MELEE1V1_STAGE_NOTICE& packet);
};
