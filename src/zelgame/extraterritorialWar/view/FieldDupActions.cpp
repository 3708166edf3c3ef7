/*
 * Gates the fight and the sweep of a field dungeon behind one set of tests, then sends the
 * request, with a question first where one is due. Both take two ids: the tests run on
 * `testedDupId`, the request goes out for `dupId`.
 */
#include "zelgame/extraterritorialWar/view/FieldDupActions.h"

#include "core/utils/Lang.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/task/topics/TaskNpcs.h"
#include "zelgame/tip/TipController.h"

namespace {

const ExtraterritorialDupEntranceVo& points() {
    return ExtraterritorialWarController::getModel().getEntranceVo();
}

void refuse(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

}  // namespace

// The order decides which message appears: a locked dungeon is refused before its tickets are
// looked at, so no ticket is offered for one that cannot be entered.
bool FieldDupActions::passesTests(int dupId) {
    if (!ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(dupId).isEnough ||
        !points().isPassPreDupByCurDupId(dupId)) {
        refuse(text::DupEntranceLocked);
        return false;
    }
    if (points().isDupTicketEnoughByDupId(dupId).isEnough) return true;
    // No price means that no purchase is left, so there is nothing to offer.
    if (!DupFieldDungeons::get().getRegionTicketPrice(dupId)) {
        refuse(text::NotEnoughItems);
    } else {
        DupFieldDungeons::get().buyRegionTicket(dupId);
    }
    // Also false after a ticket was offered: the fight or sweep does not resume by itself, and the
    // player has to press again.
    return false;
}

void FieldDupActions::fight(Owner& owner, int testedDupId, int dupId, std::function<void()> closeWindow) {
    if (!passesTests(testedDupId)) return;
    const auto player = SceneQueries::getMainPlayerVo();
    // A convoy pet level above 0 marks an escort under way. Without one, or without a main player,
    // the entry is requested straight away.
    if (!player || player->getConvoyPetLv() <= 0) {
        DupMainController::get().requestEnterDup(dupId);
        return closeWindow();
    }
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveWhileEscortingAsk),
                                     {owner, [dupId, closeWindow = std::move(closeWindow)] {
                                          // The player is looked up again, since the one seen
                                          // before the question may be gone by the time of the
                                          // answer. The escort's level and the called NPC are
                                          // cleared before the entry is requested.
                                          if (const auto escort = SceneQueries::getMainPlayerVo())
                                              escort->setConvoyPetLv(0);
                                          TaskNpcs::cancleCallNpc();
                                          DupMainController::get().requestEnterDup(dupId);
                                          closeWindow();
                                      }});
}

void FieldDupActions::sweep(Owner& owner, int testedDupId, int dupId) {
    if (!passesTests(testedDupId)) return;
    const auto icon = points().getEntranceTicketIconPicByDupId(dupId).icon;
    // The cost shown is that of the tested dungeon, while the icon above follows the one to be
    // swept.
    const int cost = points().isDupTicketEnoughByDupId(testedDupId).cost;
    TipController::get().showConfirmWithNomoreHint(
        ExtraterritorialDupEntranceDefine::MESSAGE_TIP_QUICK_KEY, lang(text::SweepAsk, icon, cost),
        {owner, [dupId] { DupMainController::get().requestSweepDup(dupId); }});
}
