/*
 * Draws the prompt for one item and sends the player on from its single button. active stores the
 * button kind and tid, which onGoAndCheck later reads to choose between using the item and opening
 * the place that awards it, and which deactive needs to take the effect off again.
 */
#include "zelgame/mountFlyUp/view/FlyUpItemUseTipsView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"
#include "zelgame/vip/VipController.h"

namespace {

using namespace MountFlyUpDefine;

constexpr int GO_GET_EFFECT = 70028;

/// The pictures before and after, by the item.
std::pair<int, int> picturesOf(int tid) {
    if (tid == MOUINT_TID_1) return {0, 1};
    if (tid == FEATHER_TID) return {1, 2};
    return {0, 0};
}

}  // namespace

void FlyUpItemUseTipsView::bindAllEvents() {
    bindEvent(_ui.btn_close, &FlyUpItemUseTipsView::close);
    bindEvent(_ui.btnGoAndCheck, &FlyUpItemUseTipsView::onGoAndCheck);
}

void FlyUpItemUseTipsView::active(int btnType, int tid, int step) {
    _btnType = btnType;
    _tid = tid;
    const auto [before, after] = picturesOf(tid);
    _ui.sc1->setState(before);
    _ui.sc2->setState(after);
    _ui.step1->setText(lang(text::StepN, step));
    // The jump is shown as one step: step 5 reads as 5 to 6.
    _ui.step2->setText(lang(text::StepN, step + 1));
    _ui.lbGetPathText->setText(GETPATHMAG(tid));
    // deactive leaves the button's effect in place, so one from an earlier opening is cleared
    // before the new kind decides whether to add it.
    UIUtil::removeEffect(_ui.btnGoAndCheck, GO_GET_EFFECT);
    switch (btnType) {
        case BTN_TYPE::QUICK_USE: _ui.btnGoAndCheck.lbBtnTxt->setText("立即使用"); break;
        case BTN_TYPE::GO_CHECK: _ui.btnGoAndCheck.lbBtnTxt->setText("前往查看"); break;
        default:
            _ui.btnGoAndCheck.lbBtnTxt->setText(lang(text::GoAndGet));
            UIUtil::addEffect(_ui.btnGoAndCheck, GO_GET_EFFECT);
    }
    UIUtil::addEffectRo(_ui.itemEffect, EFFECTID(tid), {.suffix = "effectNode"});
}

void FlyUpItemUseTipsView::deactive() {
    // Id and suffix must match those given in active, or the effect would stay on the node.
    UIUtil::removeEffect(_ui.itemEffect, EFFECTID(_tid), "effectNode");
}

void FlyUpItemUseTipsView::onGoAndCheck() {
    namespace Tab = CharacterDefine::ViewIndex;
    if (_btnType == BTN_TYPE::QUICK_USE) {
        // The item is looked up again at the click, since it may have left the bag meanwhile; the
        // mount or wing page opens either way.
        if (const auto item = BagModel::get().getItemByTid(_tid)) BagController::get().reqBagUseById(item->getId(), 1);
        CharacterController::get().openSubView(_tid == FEATHER_TID ? Tab::Wing : Tab::Mount);
    } else if (_tid == MOUINT_TID_1) {
        VipController::get().openEnter(3);
    } else if (_tid == FEATHER_TID) {
        VipController::get().openEnter(5);
    } else {
        FirstPayController::get().openEnterFirstPay();
    }
    close();
}
