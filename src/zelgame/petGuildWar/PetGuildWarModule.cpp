/*
 * Registers the guild pet war with a module row: its controller, its protocol and six modal views,
 * of which the result view is also flagged as awaiting an answer and the lucky view is given the
 * tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetGuildWarProtocol.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/PetGuildWarViews.h"

void definePetGuildWarModule(ModuleRow& row) {
    row.controller<PetGuildWarController>().protocol<PetGuildWarProtocol>();
    row.view<PetGuildWarSignUpView>({.style = UIDefine::MODAL});
    row.view<PetGuildWarReportView>({.style = UIDefine::MODAL});
    row.view<PetGuildWarRankView>({.style = UIDefine::MODAL});
    row.view<PetGuildWarResultView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    row.view<PetGuildWarAwardView>({.style = UIDefine::MODAL});
    row.view<PetGuildWarLuckyView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
