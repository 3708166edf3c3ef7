/*
 * Registers the leaderboards' controller and protocol together, and their window as a modal view.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/RankProtocol.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankView.h"

void defineRankModule(ModuleRow& row) {
    row.controller<RankController>().protocol<RankProtocol>();
    row.view<RankView>({.style = UIDefine::MODAL});
}
