/*
 * Opens the window on a click on the NPC and answers a request to change with a waiting message, a
 * question about the item, a question about gold or an offer to recharge. A change request is sent
 * only once the player has confirmed. The reply stores the time from which the model counts the
 * wait, and a successful change restarts the game.
 */
#include "zelgame/changeSex/ChangeSexController.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "texts/changeSex.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/changeSex/view/ChangeSexView.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/tip/TipController.h"

void ChangeSexController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ChangeSexController::onNpcClicked);
}

void ChangeSexController::backLogin() {
    // Zero means no known change, so the next character to log in doesn't inherit this one's wait.
    getModel().setTime(0);
}

void ChangeSexController::onNpcClicked(const Event::NPCClicked& event) {
    if (event.npcId == ChangeSexDefine::NpcId) openView();
}

void ChangeSexController::openView() {
    if (MainPlayData::get().level < ChangeSexDefine::OpenLv) {
        return TipController::get().showMsgOnNode(lang(text::ChangeSexNeedsLevel, ChangeSexDefine::OpenLv));
    }
    game().ui().open<ChangeSexView>();
}

// onSure is a plain function pointer, so the lambdas passed here can't capture anything and reach
// what they need through static access.
void ChangeSexController::ask(int questionText, void (*onSure)()) {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(questionText), {*this, [onSure] { onSure(); }});
}

void ChangeSexController::openFindNpcView() {
    if (game().ui().findView("BagView")) game().ui().close("BagView");
    ask(text::ChangeSexGoAsk,
        [] { SceneController::get().playerGotoNpc(ChangeSexDefine::NpcMapId, ChangeSexDefine::NpcId); });
}

void ChangeSexController::reqChangeSex() {
    using namespace ChangeSexDefine;
    // The order of the tests sets the priority: a running wait blocks everything, one held item is
    // used before gold, and exactly 520 gold is still enough.
    if (const double seconds = getModel().getRemainderTime(); seconds > 0) {
        TipController::get().showMsgOnNode(lang(text::ChangeSexCoolingDown, Time::getRemainTime3(seconds)));
    } else if (BagModel::get().getCntByItemTId(ItemTid) > 0) {
        ask(text::ChangeSexWithItemAsk, [] { sendNetMsg(CS_CHANGE_SEX{.pay_type = WithItem}); });
    } else if (MainPlayData::get().gold >= NeedGold) {
        ask(text::ChangeSexWithGoldAsk, [] { sendNetMsg(CS_CHANGE_SEX{.pay_type = WithGold}); });
    } else {
        ask(text::RechargeAsk, [] { ChargeController::get().openEnter(); });
    }
}

void ChangeSexController::onSCChangeSex(const SC_CHANGE_SEX& packet) {
    constexpr int CHANGED = 1;
    // The time is stored whatever the result, and before the restart.
    getModel().setTime(packet.time);
    if (packet.result == CHANGED) game().restartGame();
}
