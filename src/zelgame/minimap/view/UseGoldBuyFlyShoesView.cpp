/*
 * Puts the question, runs the callback for the chosen button, then stores the answer under the key
 * if the box is ticked, or an empty one if not, and closes.
 */
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"

#include "zelgame/minimap/model/MiniMapModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void UseGoldBuyFlyShoesView::bindAllEvents() {
    bindEvent(_ui.btn_sure, [this] { answer(true); });
    bindEvent(_ui.btn_cancel, [this] { answer(false); });
}

void UseGoldBuyFlyShoesView::active(const std::string& key, bool isTicked) {
    _key = key;
    // Clears callbacks and text of the previous question, so setSure(), setCancel() and
    // setContent() must follow active().
    _onSure = _onCancel = nullptr;
    setContent({});
    _ui.checkBox->setSelected(isTicked);
    if (MainPlayerStateUtil::getPlayerIsMove() || MainPlayerStateUtil::getPlayerIsHooking()) {
        OnHookController::get().stopOnHook();
        SceneController::get().playerRockerStand();
    }
}

void UseGoldBuyFlyShoesView::answer(bool pays) {
    (pays ? _onSure : _onCancel).take()();
    MiniMapModel::setGoldAnswer(_key, _ui.checkBox->isSelected() ? std::optional(pays) : std::nullopt);
    close();
}
