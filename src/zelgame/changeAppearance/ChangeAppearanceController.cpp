/*
 * Passes the player's wishes for act figures to the server and the server's answers to the model.
 * The model is updated first, then a result window opens for each stored record, and
 * UpdateActFigure is fired last, so its listeners read the new state.
 */
#include "zelgame/changeAppearance/ChangeAppearanceController.h"

#include "platform/base/Log.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/changeAppearance/ChangeAppearanceEvents.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/props/model/vo/PropsVo.h"

ChangeAppearanceController::ChangeAppearanceController() {
    guardRequests(_strengthenings, {CS_STEP_ACT_FIGURE::ID});
}

void ChangeAppearanceController::openEnter(std::optional<int> type, std::optional<int> modelId) {
    if (FuncOpenController::get().isFuncOpen(FuncId::ChangeApperance, true))
        game().ui().open<ChangeAppearanceMasterView>(type, modelId);
}

// Drops the owned figures, so the next login does not start with those of the last one.
void ChangeAppearanceController::backLogin() {
    getModel().reset();
}

void ChangeAppearanceController::useChangeAppeaProp(const Shared<PropsVo>& item) {
    const int type = item->getEffectParam(1).value_or(0);
    const int modelId = item->getEffectParam(2).value_or(0);
    const auto row = getModel().findActModel(type, modelId);
    if (!row) log_error("appearance item {} names no figure", item->getTid());
    const bool isTimeLimited = row && row->type_time == 1;
    // A permanent figure that is already owned is shown and the item kept. A time-limited one goes
    // on to the request even when owned, as that renews it.
    if (!isTimeLimited && getModel().getActFigureInfoByModelId(type, modelId)) return openEnter(type, modelId);
    BagController::get().reqBagUseById(item->getId(), 1);
}

void ChangeAppearanceController::sendStepActFigure(int type, int figureId) {
    // The key holds kind and figure, so a pending request for one figure does not hold up another,
    // even one with the same id in another kind.
    if (!_strengthenings.take(RequestLatches::keyOf(type, figureId))) return;
    sendNetMsg(CS_STEP_ACT_FIGURE{.type = type, .figure_id = figureId});
}

void ChangeAppearanceController::sendChooseFigure(int type, int figureId) {
    sendNetMsg(CS_CHOOSE_FIGURE{.type = type, .figure_id = figureId});
}

void ChangeAppearanceController::onSCSendActFigureInfo(const SC_SEND_ACT_FIGURE_INFO& packet) {
    getModel().initActFigureInfo(packet.list);
}

void ChangeAppearanceController::onSCUpdateActFigureInfo(const SC_UPDATE_ACT_FIGURE_INFO& packet) {
    for (const auto& [isNew, record] : getModel().updateActFigureInfo(packet.list)) {
        _strengthenings.release(RequestLatches::keyOf(record.type, record.figure_id));
        game().ui().open<ChangeAppearanceLvUpView>(isNew, record);
    }
    fireGlobalEvent(Event::UpdateActFigure{.list = packet.list});
}
