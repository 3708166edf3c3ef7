#include "zelgame/mount/model/MountModel.h"

#include "schema/mount_step.h"
#include "zelgame/mount/model/constData/MountDefine.h"

Ptr<const MountStepRow> MountModel::getConsumeConfig(int type, int step) {
    if (type == MountDefine::MOUNT_TYPE::TYPE_ZQ) return ConfigManager::getMainMount(step);
    if (type == MountDefine::MOUNT_TYPE::TYPE_XY) return ConfigManager::getMainWing(step);
    return nullptr;
}
