/*
 * Presents one companion and waits for the button. active() stores the record, builds the figure
 * and starts three fades side by side; the button, bound once in bindAllEvents(), closes the view
 * and opens the popup with the same record. deactive() takes the figure away.
 */
#include "zelgame/pet/view/obtain/PetObtainedPreView.h"

#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"

namespace {

namespace act = engine::action;

constexpr double BODY_SECONDS = 0.5;
constexpr double NAME_WAIT = 0.5;
constexpr double NAME_SECONDS = 0.3;
constexpr double BOTTOM_WAIT = 0.8;
constexpr double BOTTOM_SECONDS = 0.3;

}  // namespace

void PetObtainedPreView::bindAllEvents() {
    bindEvent(_ui.Panel.btnReceive, [this] {
        // Copied before close(), so that opening the popup does not depend on this view's member
        // afterwards.
        const ObtainedPetRecord record = _data;
        close();
        game().ui().open<PetObtainedSmallView>(record);
    });
}

void PetObtainedPreView::active(const ObtainedPetRecord& record, const std::string& nameImg) {
    _data = record;
    const auto& panel = _ui.Panel;
    panel.wtName.imgName->setPictureName(nameImg);
    panel.labPetInfo->setVisible(false);
    if (const auto model = Ptr<zel::Widget>(_model)) model->removeFromParent();
    // An id of 0 or less leaves the view without a figure.
    _model = record.modelId > 0 ? UIUtil::addEffectRo(panel.imgModel, record.modelId) : nullptr;
    panel.imgModel->stopAllActions();
    panel.imgModel->setScale(0);
    panel.imgModel->setOpacity(0);
    panel.imgModel->runAction(act::spawn({act::scaleTo(BODY_SECONDS, 1), act::fadeIn(BODY_SECONDS)}));
    panel.wtName->setOpacity(0);
    panel.wtName->runAction(act::sequence({act::delay(NAME_WAIT), act::fadeIn(NAME_SECONDS)}));
    panel.btnReceive->setOpacity(0);
    // A button faded to nothing could still be pressed, so touch comes back only after the wait
    // and fade, 0.8 + 0.3 = 1.1 seconds.
    panel.btnReceive->setTouchEnabled(false);
    panel.btnReceive->runAction(
        act::sequence({act::delay(BOTTOM_WAIT), act::fadeIn(BOTTOM_SECONDS),
                       act::call({whileOpen(), [this] { _ui.Panel.btnReceive->setTouchEnabled(true); }})}));
}

void PetObtainedPreView::deactive() {
    if (const auto model = Ptr<zel::Widget>(_model)) model->removeFromParent();
    _model = {};
}
