#include "zelgame/mount/view/ConsumeLvUpView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace {

constexpr double LIGHT_TURN_SECONDS = 5;
constexpr int GUIDE_WAITING_STEP = 3;
constexpr int GUIDE_NEXT_STEP = 6;

}  // namespace

void ConsumeLvUpView::bindAllEvents() {
    bindEvent(_ui.Panel.close, &ConsumeLvUpView::close);
}

void ConsumeLvUpView::active(mountVo old) {
    oldInfo = std::move(old);
}

void ConsumeLvUpView::onShow() {
    View::onShow();
    showAttributes();
    showFigure();
    showName();
    Audio::get().playEffect(Audio::CONSUME_LV_UP);
    _result.startLight(LIGHT_TURN_SECONDS);
    runGuideHook();
}

void ConsumeLvUpView::deactive() {
    _result.stopLight();
    _figure.release();
}

// Without the new step's entry the window shows the power that the record holds now, without rises.
void ConsumeLvUpView::showAttributes() {
    const int newStep = oldInfo.step + 1;
    const auto entry = oldInfo.getNextAttr(newStep);
    _result.clearLines();
    if (!entry) return _result.showPower(MountController::get().getMountPower(oldInfo.mountType), std::nullopt);
    _result.showPower(entry->power, entry->power - oldInfo.curPower);
    const auto before = sortedByType(oldInfo.curPro);
    const auto after = sortedByType(entry->attr);
    for (std::size_t index = 0; index < after.size(); ++index) {
        const MountAttr& attr = after.at(index);
        const std::int64_t old = index < before.size() ? before.at(index).value : 0;
        _result.addLine(MountDefine::attrLineName(attr.type), attr.value, attr.value - old,
                        index == MountDefine::PERCENT_ATTR_LINE);
    }
}

// The entrance of a figure of two parts stands at the second offsets, and the standing part at the first.
void ConsumeLvUpView::showFigure() {
    _figure.release();
    const auto look = MountController::getModelData(oldInfo.mountType, oldInfo.step + 1);
    if (!look) return;
    const engine::Vec2 shift{MountDefine::MOUNT_LEVEL_UP_OFFSETX, MountDefine::MOUNT_LEVEL_UP_OFFSETY};
    const auto holder = _ui.Panel.result.bg.showBody;
    _figure = look->isDoublePart() ? ShownFigure::create(holder, *look, look->standPlace + shift, look->place + shift)
                                   : ShownFigure::create(holder, *look, look->place + shift, {});
}

void ConsumeLvUpView::showName() {
    const int newStep = oldInfo.step + 1;
    _result.showName(fmt::format("icons/mounts/mountName_{}_{:02d}.png", oldInfo.mountType, newStep), newStep);
}

// A step-up while the mount guide grows ends the guide as the result shows, closing the character window behind it.
void ConsumeLvUpView::runGuideHook() {
    GuideController& guide = GuideController::get();
    if (!guide.checkGuideById(GuideDefine::GUIDE_ID::MOUNT_GUIDE1, GUIDE_WAITING_STEP)) return;
    guide.doGuide(nullptr, GuideDefine::GUIDE_ID::MOUNT_GUIDE1, GUIDE_NEXT_STEP, false, {}, this);
}
