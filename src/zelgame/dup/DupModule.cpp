#include "core/mvc/ModuleRow.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupBossFamilyController.h"
#include "zelgame/dup/subcontroller/DupBountyController.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/subcontroller/DupRegionController.h"
#include "zelgame/dup/subcontroller/DupStressController.h"
#include "zelgame/dup/subcontroller/DupTyroController.h"
#include "zelgame/dup/subcontroller/DupViewController.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/dup/topics/DupHandedOn.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/dup/topics/DupStagePanels.h"

void defineDupModule(ModuleRow& row) {
    row.controller<DupMainController, DupRooms, DupStagePanels, DupFieldDungeons, DupHandedOn>()
        .protocol<DupProtocol>();
    row.subControllers<DupTyroController, DupBountyController, DupStressController, DupPressureController,
                       DupBossFamilyController, DupLimitController, DupRegionController,
                       DupExtraterritorialBossController, DupMultiController, DupBaseController, DupViewController>();
}
