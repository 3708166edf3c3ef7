#include "zelgame/openactivity/OpenActivityController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/OpenActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/tip/TipController.h"

void OpenActivityController::backLogin() {
    getModel().clearRankActivities();
}

Ptr<BaseView> OpenActivityController::openPromtRankView(std::optional<int> rankType) {
    if (!getModel().isOpenActivityPromtRankOpen()) {
        TipController::get().showMsgOnNode(lang(text::ActivityOver));
        return nullptr;
    }
    const int shown =
        getModel().rankActivities().getValidRankType(rankType).value_or(getModel().getNowRankActivitRankType());
    sendRankActivityPanel(shown);
    return game().ui().open<OpenActivityPromtRankContentView>(shown);
}

void OpenActivityController::sendRankActivityPanel(int rankType) {
    if (const auto valid = getModel().rankActivities().getValidRankType(rankType)) {
        sendNetMsg(CS_RANK_ACTIVITY_PANEL{.type = *valid});
    }
}

void OpenActivityController::sendRankActivityRank(int rankType) {
    sendNetMsg(CS_RANK_ACTIVITY_RANK{.type = rankType});
}

void OpenActivityController::reqRankActivityAward(int rankType, int sort) {
    sendNetMsg(CS_RANK_ACTIVITY_AWARD{.type = rankType, .sort = sort});
}

void OpenActivityController::onSCRankActivityPanel(const SC_RANK_ACTIVITY_PANEL& packet) {
    getModel().rankActivities().initRankActivityPanelInfo(packet);
    fireGlobalEvent(Event::RankActivityPanelInfoUpdate{packet.type});
}

void OpenActivityController::onSCRankActivityRank(const SC_RANK_ACTIVITY_RANK& packet) {
    getModel().rankActivities().initRankActivityRankList(packet.type, packet.list);
    fireGlobalEvent(Event::RankActivityRankListUpdate{});
}

void OpenActivityController::onSCRankActivityState(const SC_RANK_ACTIVITY_STATE& packet) {
    const auto started =
        getModel().rankActivities().initRankActivityState(packet.list, GameData::get().getServerTime());
    if (GameData::get().getOpenDays() <= OpenActivityDefine::RankActivityLastDay) {
        for (const int type : started) sendRankActivityPanel(type);
    }
    fireGlobalEvent(Event::RankActivityRankStateChange{});
}

void OpenActivityController::onSCRankActivityTypeList(const SC_RANK_ACTIVITY_TYPE_LIST& packet) {
    getModel().rankActivities().initRankActivityTypeList(packet.types);
    fireGlobalEvent(Event::UpdateRankActivityTypeList{});
}
