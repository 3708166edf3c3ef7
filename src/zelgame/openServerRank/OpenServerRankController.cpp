/*
 * Sends the speed rank requests and passes on their answers. The panel is requested at game start
 * and after a reconnect and is stored in the model, which fires the refresh events itself, as it
 * does for a successful claim. Ranked lists and player looks are not stored: they go straight out
 * as global events. The main window opens only past the checks for an open function and the right
 * loop, while the detail windows open without a check here.
 */
#include "zelgame/openServerRank/OpenServerRankController.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/OpenServerRankProtocol.h"
#include "texts/common.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace OpenServerRankDefine;

constexpr int CLAIM_SUCCEEDED = 1;

}  // namespace

void OpenServerRankController::gameStartCallback() {
    reqCSSpeedRankPanel();
}

// The model holds the panel as last received, so it is fetched whole again after a break in the
// connection.
void OpenServerRankController::reconnect() {
    reqCSSpeedRankPanel();
}

// The next account must not see the last one's claimable rows on the HUD.
void OpenServerRankController::backLogin() {
    getModel().clear();
}

bool OpenServerRankController::isFunctionOpen() const {
    const auto& loop = LoopActivityController::get();
    // One open race type is enough, but it does not count until the function itself is unlocked.
    const bool raceOpen = std::ranges::any_of(RANK_TYPES, [&](int type) { return loop.checkIsOpen(type); });
    return raceOpen && FuncOpenController::get().isFuncOpen(FuncId::OpenServerRank);
}

// The closed function is reported before the wrong loop. With loop 3 running, a request for loop 2
// is refused, while 3 or no loop at all goes through.
bool OpenServerRankController::openOpenServerRankView(std::optional<int> loop) {
    if (!isFunctionOpen()) {
        TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
        return false;
    }
    if (loop && *loop != LoopActivityController::get().getLoopNum()) {
        TipController::get().showMsgOnNode(lang(text::ActivityNotThisRound));
        return false;
    }
    // A window that is already open is left as it is, and the call still returns true.
    if (!game().ui().isOpened("OpenServerRankView")) game().ui().open("OpenServerRankView");
    return true;
}

void OpenServerRankController::openRankDetailsView() {
    game().ui().open("RankDetailsView");
}

void OpenServerRankController::openGirlRankDetailsView() {
    game().ui().open("GirlRankDetailsView");
}

void OpenServerRankController::openGuildRankDetailsView() {
    game().ui().open("GuildRankDetailsView");
}

void OpenServerRankController::openFightPowerRankView() {
    game().ui().open("FightPowerRiseRankView");
}

void OpenServerRankController::openNewFightPowerRankView() {
    game().ui().open("NewFightPowerRiseRankView");
}

bool OpenServerRankController::isShowRed() const {
    return getModel().isCanReceiveAward();
}

void OpenServerRankController::reqCSSpeedRankPanel() {
    sendNetMsg(CS_SPEED_RANK_PANEL{});
}

void OpenServerRankController::reqCSSpeedRankAward(int rankType, int sort) {
    sendNetMsg(CS_SPEED_RANK_AWARD{.rank_type = rankType, .sort = sort});
}

void OpenServerRankController::reqSpeedRank(int rankType, int page) {
    sendNetMsg(CS_SPEED_RANK{.rank_type = rankType, .page = page});
}

void OpenServerRankController::reqSpeedRankModel(const std::string& playerId) {
    sendNetMsg(CS_SPEED_RANK_MODEL{.player_id = playerId});
}

void OpenServerRankController::onSCSpeedRankPanel(const SC_SPEED_RANK_PANEL& packet) {
    getModel().setOpenServerRankPanelData(packet);
}

// The answer repeats the rank type and sort of the request, by which the model finds the row to
// mark. A result other than 1 leaves the model unchanged.
void OpenServerRankController::onSCSpeedRankAward(const SC_SPEED_RANK_AWARD& packet) {
    if (packet.result == CLAIM_SUCCEEDED) getModel().updateSpeedRankAward(packet.rank_type, packet.sort);
}

// Repacks the answer into one common shape and lets the rank type choose the event, so that a list
// reaches only the listeners of its own race.
void OpenServerRankController::onSCSpeedRank(const SC_SPEED_RANK& packet) {
    SpeedRankListInfo info{.rank_player_list = packet.list,
                           .page = packet.page,
                           .self_rank = packet.self_rank,
                           .self_value1 = packet.self_value1,
                           .self_value2 = packet.self_value2};
    switch (packet.rank_type) {
        // Moving the info is fine in each case, as one answer takes a single branch and nothing
        // reads it afterwards.
        case RANK_TYPE::personal: fireGlobalEvent(Event::RefreshRankDetailsView{std::move(info)}); break;
        case RANK_TYPE::girl: fireGlobalEvent(Event::RefreshGirlRankDetailsView{std::move(info)}); break;
        case RANK_TYPE::guild: fireGlobalEvent(Event::RefreshGuildRankDetailsView{std::move(info)}); break;
        case RANK_TYPE::fightPower: fireGlobalEvent(Event::RefreshFightPowerRankView{std::move(info)}); break;
        default: break;  // the improvement race has no list
    }
}

// The player id travels with the look, so a listener can tell whose answer it is.
void OpenServerRankController::onSCSpeedRankModel(const SC_SPEED_RANK_MODEL& packet) {
    fireGlobalEvent(Event::RefreshRankPlayerModel{packet.player_id, packet.player_model});
}
