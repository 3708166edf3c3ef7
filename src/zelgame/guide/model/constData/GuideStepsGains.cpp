// The gain guides: one step each, run by the start without an arrow.
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/mount/model/constData/MountDefine.h"

void GuideStepConfig::addGainGuides(GuideStepTable& table) {
    using namespace GuideActs;
    namespace Id = GuideDefine::GUIDE_ID;
    namespace Kind = MountDefine::MOUNT_TYPE;

    table[Id::MOUNT_GAIN_GUIDE] = {
        {.callBack = {record, stateOn,
                      call([] { GuideController::get().onGetNewConsume({Kind::TYPE_ZQ, GuideDefine::NewMountID}); })}},
    };
    // It records no step, so that the step before stays current while the window is open.
    table[Id::WING_GAIN] = {
        {.callBack = {stateOn,
                      call([] { GuideController::get().onGetNewConsume({Kind::TYPE_XY, GuideDefine::NewWingID}); })}},
    };
    table[Id::ARM_GET_GUIDE] = {
        {.callBack = {call([] { GuideController::get().onGetArmGuide(); }), record, stateOn}},
    };
    table[Id::PET_GAIN_GUIDE] = {
        {.callBack = {stateOn, record, call([] { GuideController::get().onGetNewPet(); })}},
    };
}
