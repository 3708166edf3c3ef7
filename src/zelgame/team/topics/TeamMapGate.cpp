/*
 * Runs the caller's action at once unless the player is in a ring team, in which case he is asked
 * first and leaves the team on agreeing.
 */
#include "zelgame/team/topics/TeamMapGate.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/tip/TipController.h"

namespace {
constexpr int LEAVE_FOR_MAP = 1;
}

void TeamMapGate::checkChangeMapAsk(Callback<> proceed, const std::string& text, Callback<> declined) {
    const TeamModel& model = getModel();
    if (!model.isHasTeam() || !model.isRingTeam()) {
        if (proceed) proceed();
        return;
    }
    // Moves the callback out of the parameter, so proceed must not be used in this method after
    // this point.
    const auto leaveAndGo = [proceed = std::move(proceed)] {
        // The request to leave goes out first, but the action follows directly without waiting for
        // the server's answer.
        TeamController::get().reqTeamDelete(MainPlayData::get().getPlayerId(), LEAVE_FOR_MAP);
        if (proceed) proceed();
    };
    TipController::get().showConfirm(lang(text::PromptTitle), text.empty() ? lang(text::LeaveRingTeamAsk) : text,
                                     {this, leaveAndGo}, std::move(declined));
}
