/*
 * Answers how much fight power each source contributes by asking the model or controller that owns
 * the figure; nothing is calculated or cached here. Opening the feature merely shows a message.
 */
#include "zelgame/beStrong/BeStrongController.h"

#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beStrong/model/constData/BeStrongDefine.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/tip/TipController.h"

void BeStrongController::openEnter() {
    TipController::get().showMsgOnNode("功能尚未开启，敬请期待！");
}

std::int64_t BeStrongController::getFightByType(int source) const {
    using enum BeStrongDefine::FightSource;
    // The enum counts from 1, so 1 is the base equipment and 13 the wing. Any int may be cast to
    // it: 0 or 14 matches no case and falls through to the final return. A new source needs a case
    // here, or it counts as 0.
    switch (static_cast<BeStrongDefine::FightSource>(source)) {
        case EquipBase: return BagController::getModel().getPlayerEquipBaseFight();
        case EquipStrength: return BagController::getModel().getPlayerEquipStrongFight();
        case EquipRandom: return BagController::getModel().getPlayerEquipRandomFight();
        case PetFit: return PetController::getModel().getPetCombineFight();
        case PetLevel: return PetController::getModel().getPetLevelFight();
        case PetStar: return PetController::getModel().getPetStarFight();
        case PetAwaken: return PetController::getModel().getPetAwakenFight();
        case PetEquipBase: return PetController::getModel().getPetEquipBaseFight();
        case PetEquipRefine: return PetController::getModel().getPetEquipRefineFight();
        case PetEquipRandom: return PetController::getModel().getPetEquipRandomFight();
        case PetSkill: return PetController::getModel().getPetSkillFight();
        // Mount and wing share one method and differ in the type passed.
        case Mount: return MountController::get().getMountPower(MountDefine::MOUNT_TYPE::TYPE_ZQ);
        case Wing: return MountController::get().getMountPower(MountDefine::MOUNT_TYPE::TYPE_XY);
    }
    return 0;
}
