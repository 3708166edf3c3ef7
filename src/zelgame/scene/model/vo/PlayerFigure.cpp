/*
 * Turns the keys that a figure wears into model ids by looking each one up in its table. Mount and
 * wings are looked up through getReplaceRide() and getReplaceWing(), so a subclass can swap them
 * without touching the stored keys. A missing row yields 0 throughout.
 */
#include "zelgame/scene/model/vo/PlayerFigure.h"

#include "core/GameConsts.h"
#include "platform/base/Log.h"
#include "schema/arms_model.h"
#include "schema/dress.h"
#include "schema/frame.h"
#include "schema/mount_model.h"
#include "schema/wing_model.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/vo/RowField.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace {

constexpr int DEFAULT_WEAPON = 1;

/// While its resource pack is missing, a mount is drawn as another.
const MountModelRow& mountAsDrawn(const MountModelRow& mount) {
    // The other mount is used only if the frame names one and ResUtil asks for it. If a mount with
    // res_id 300 names 200, the row whose res_id is 200 is returned; when there is none, the mount
    // itself is.
    const auto frame = ConfigManager::getFrame(mount.res_id);
    if (!frame || frame->replaceId == 0 || !ResUtil::checkIsUseReplaceRes(frame->ext)) return mount;
    for (const MountModelRow& other : ConfigManager::getMount()) {
        if (other.res_id == frame->replaceId) return other;
    }
    return mount;
}

}  // namespace

int PlayerFigure::getBodyModelId() const {
    return fieldOrZero(ConfigManager::getDress(_dress), &DressRow::res_id);
}

int PlayerFigure::getHairModelId() const {
    return fieldOrZero(ConfigManager::getDress(_dress), &DressRow::hair);
}

int PlayerFigure::getRideModelId() const {
    // The mount actually ridden decides whether there is one at all, so a prescribed mount does
    // not appear under a player on foot.
    return _ride == 0 ? 0 : fieldOrZero(getRideConfig(), &MountModelRow::res_id);
}

int PlayerFigure::getWingModelId() const {
    return fieldOrZero(ConfigManager::getWing(getReplaceWing()), &WingModelRow::res_id);
}

int PlayerFigure::getWingModelLeftId() const {
    return fieldOrZero(ConfigManager::getWing(getReplaceWing()), &WingModelRow::left_res_id);
}

int PlayerFigure::getWingModelRightId() const {
    // The qualified name skips overrides, so a subclass's getWingModelId() does not affect the
    // right wing.
    return PlayerFigure::getWingModelId();
}

int PlayerFigure::getWeaponModelId() const {
    return fieldOrZero(ConfigManager::getArmsModel(_weapon), &ArmsModelRow::res_id);
}

int PlayerFigure::getSwinBodyModelID() const {
    return isMan() ? ObjectConsts::MaleSwimModelID : ObjectConsts::FemaleSwimModelID;
}

int PlayerFigure::getShadowBodyModelID() const {
    return isMan() ? ObjectConsts::MaleShadowModelID : ObjectConsts::FemaleShadowModelID;
}

int PlayerFigure::getArmsDefaultModelId() {
    return fieldOrZero(ConfigManager::getArmsModel(DEFAULT_WEAPON), &ArmsModelRow::res_id);
}

Ptr<const MountModelRow> PlayerFigure::getRideConfig() const {
    const int mountId = getReplaceRide();
    const auto mount = ConfigManager::getMount(mountId);
    // An id of 0 means no mount and is not worth a log entry.
    if (!mount && mountId > 0) log_error_once("mount config is nil! {}", mountId);
    return mount;
}

bool PlayerFigure::getIsFlyRideModel() const {
    return fieldOrZero(getRideConfig(), &MountModelRow::is_can_fly) == 1;
}

int PlayerFigure::getRideUpHeight() const {
    const auto mount = getRideConfig();
    // Only the height comes from the mount drawn in its place; getRideModelId() still names the
    // original.
    return mount ? mountAsDrawn(*mount).mount_high : 0;
}

bool PlayerFigure::isMan() const {
    return _sex == GameConsts::SEX_MAN;
}
