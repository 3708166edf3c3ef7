/*
 * Fills the page with another player's mount or wings, taken from the record that the lookup's
 * model holds. Everything hangs on the type: refreshType sets it first, record() then picks the
 * matching record, and the name, figure, attributes and pill counters follow from that record and
 * its step. The pill buttons read the type and the record again at the click, so a tip matches the
 * page then shown. The figure is released on each refresh and when the page is left.
 */
#include "zelgame/lookOther/view/OtherRideAndPlumeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "texts/lookOther.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountPills.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/props/PropsController.h"

namespace {

using MountDefine::MOUNT_TYPE::TYPE_XY;
using MountDefine::MOUNT_TYPE::TYPE_ZQ;
using namespace AttributeConsts;

constexpr int GROWTH_PILL = 1;
constexpr int APTITUDE_PILL = 2;

Ptr<const MountStepRow> stepRowOf(int kind, int step) {
    return MountController::getMountConfig(kind, step);
}

}  // namespace

void OtherRideAndPlumeView::bindAllEvents() {
    bindEvent(_ui.wtPellet.wtPellet1.btnUseInner, [this] { showPillTip(true); });
    bindEvent(_ui.wtPellet.wtPellet2.btnUseApti, [this] { showPillTip(false); });
}

// Without a kind nothing is refreshed, and the page keeps the type it had.
void OtherRideAndPlumeView::active(int, std::optional<int> kind) {
    if (kind) refreshType(*kind);
}

void OtherRideAndPlumeView::deactive() {
    _figure.release();
}

const std::optional<OtherRideInfo>& OtherRideAndPlumeView::record() const {
    const LookOtherModel& model = LookOtherController::getModel();
    return type == TYPE_XY ? model.roleWingsInfo() : model.roleRideInfo();
}

// A kind other than TYPE_XY falls back to TYPE_ZQ. The type has to change before record() is
// called, because record() chooses by it.
void OtherRideAndPlumeView::refreshType(int kind) {
    type = kind == TYPE_XY ? TYPE_XY : TYPE_ZQ;
    // Released ahead of the check for a record, so that a player without one doesn't leave the
    // previous figure standing.
    _figure.release();
    const bool isWing = type == TYPE_XY;
    _ui.wtPellet.wtPellet1.btnUseInner.imgIcon->setPictureName(isWing ? "img_wingsgrow.png" : "img_horsegrow.png");
    _ui.wtPellet.wtPellet2.btnUseApti.imgIcon->setPictureName(isWing ? "img_wingsquality.png" : "img_horsequality.png");
    const auto& shown = record();
    if (!shown) return;
    const auto attribute = [&](int id) { return LookOtherModel::getAttrByKeyInList(shown->attrList, id); };
    showNameAndFigure(shown->step);
    _ui.hurtNumber->setText(std::to_string(attribute(UPDATE_ATTACK)));
    _ui.defenceNumber->setText(std::to_string(attribute(UPDATE_DEFENSE)));
    _ui.bloodNumber->setText(std::to_string(attribute(UPDATE_MAX_HP)));
    // The step may have no row. showPills accepts a null pointer for that case, and this local
    // keeps the row alive during the call.
    const auto row = stepRowOf(type, shown->step);
    if (!row) log_warn("{} step {} has no row", isWing ? "wing" : "mount", shown->step);
    showPills(row.get(), *shown);
    _ui.fight->setText(std::to_string(attribute(isWing ? WINGS_FIGHT : RIDE_FIGHT)));
    const int bonus = isWing ? UPDATE_CRITICAL_DAMAGE : UPDATE_DEEPEN_DAMAGE;
    // The attribute counts hundredths of a percent: 1250 becomes 12.5%.
    _ui.wtNatureTxt.attrValue->setText(numberText(double(attribute(bonus)) / 100) + "%");
    _ui.wtNatureTxt.attrName->setText(lang(text::WordPet) + getAttrDes(bonus));
    _ui.wtPellet.labShowWhenEmpty->setText(lang(isWing ? text::WingPillsNone : text::MountPillsNone));
}

// The name and step are written before the look is sought, so they show even for a step without a
// figure. The step is padded to two digits: kind 2 at step 3 asks for mountName_2_03.png.
void OtherRideAndPlumeView::showNameAndFigure(int step) {
    _ui.stage.wtMountsName.mountName->setPictureName(fmt::format("icons/mounts/mountName_{}_{:02}.png", type, step));
    _ui.stage.wtMountsName.blabClassNum->setText(uprightStepText(step));
    const auto look = MountController::getModelData(type, step);
    if (!look) return log_warn("step {} of kind {} has no figure", step, type);
    const auto holder = type == TYPE_XY ? _ui.stage.wtModel2 : _ui.stage.wtModel;
    _figure = ShownFigure::create(holder, *look, look->place, look->standPlace);
    // The name's step label may have grown by a line.
    _ui.stage->updateLayout();
    // The room depends on the holder and the name block, so this has to follow the layout update.
    _figure.fitInto(UIModels::stageRoom(*holder, _ui.stage.wtMountsName), UIModels::STAGE_MOST_SCALE);
}

// Each limit is the row's maximum plus the record's own addition: a maximum of 10 with 5 added and
// 3 used reads 3/15. Without a row only the addition counts. A counter with a limit of 0 is
// hidden, and the label for the empty case shows only when both are.
void OtherRideAndPlumeView::showPills(const MountStepRow* row, const OtherRideInfo& record) {
    auto& pellets = _ui.wtPellet;
    const int growthMost = (row ? row->max_inner : 0) + record.add_inner_num;
    const int aptitudeMost = (row ? row->max_apti : 0) + record.add_apti_num;
    pellets.wtPellet1.useProNum.propgressNum->setText(fmt::format("{}/{}", record.inner_num, growthMost));
    pellets.wtPellet2.useProNum.propgressNum->setText(fmt::format("{}/{}", record.apti_num, aptitudeMost));
    pellets.wtPellet1->setVisible(growthMost != 0);
    pellets.wtPellet2->setVisible(aptitudeMost != 0);
    pellets.labShowWhenEmpty->setVisible(growthMost == 0 && aptitudeMost == 0);
}

// Gives up quietly without a record or a step row; a pill without an item row is logged.
void OtherRideAndPlumeView::showPillTip(bool isGrowth) {
    const auto& shown = record();
    if (!shown) return;
    const auto row = stepRowOf(type, shown->step);
    if (!row) return;
    const int pill = isGrowth ? row->inner_alchemy_tid : row->apti_tid;
    if (!ConfigManager::getItemData(pill)) return log_warn("pill {} has no item row", pill);
    PropsController::get().showConsumeItemTips(
        PropsController::createPropsVo({.itemTid = pill}), {}, type, isGrowth ? GROWTH_PILL : APTITUDE_PILL,
        MountPills{.step = shown->step,
                   .innerNum = shown->inner_num,
                   .aptiNum = shown->apti_num,
                   .bonus = {.inner = shown->add_inner_num, .apti = shown->add_apti_num}});
}
