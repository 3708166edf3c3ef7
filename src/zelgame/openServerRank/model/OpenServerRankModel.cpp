/*
 * Keeps the last speed rank panel and answers questions about it. A new panel replaces the old one
 * whole, and a successful claim marks its row; the events follow the change, so handlers read the
 * new state. The lists for links, pet models and titles are cut from the panel's strings on each
 * call.
 */
#include "zelgame/openServerRank/model/OpenServerRankModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/sevenDaysCelebrate/view/CelebrationParts.h"

namespace {

constexpr int CLAIMED = 1;
constexpr int CLAIMABLE = 3;

}  // namespace

void OpenServerRankModel::setOpenServerRankPanelData(const SC_SPEED_RANK_PANEL& panel) {
    _panel = panel;
    fireGlobalEvent(Event::RefreshOpenServerRankView{});
    fireGlobalEvent(Event::RefreshOpenServerRankViewRed{});
}

// An answer for a race other than the panel's is ignored. Otherwise a row with this sort goes from
// 3 to 1 and no longer counts as claimable.
bool OpenServerRankModel::updateSpeedRankAward(int rankType, int sort) {
    if (rankType != _panel.rank_type) return false;
    for (SpeedRankAwardRow& row : _panel.rank_award_list) {
        if (row.sort == sort) row.state = CLAIMED;
    }
    fireGlobalEvent(Event::RefreshOpenServerRankAwardStateChange{});
    fireGlobalEvent(Event::RefreshOpenServerRankViewRed{});
    return true;
}

std::string OpenServerRankModel::getPetTitle() const {
    return CelebrationParts::serverPicture(_panel.get_pet_title);
}

// A single row in state 3 is enough; an empty list gives false.
bool OpenServerRankModel::isCanReceiveAward() const {
    return std::ranges::any_of(_panel.rank_award_list,
                               [](const SpeedRankAwardRow& row) { return row.state == CLAIMABLE; });
}

std::vector<std::string> OpenServerRankModel::getLinkIDList() const {
    return WayLinks::pieces(_panel.get_connect);
}

std::vector<std::string> OpenServerRankModel::getLinkIconImageList() const {
    return WayLinks::pieces(_panel.get_image);
}

std::vector<std::string> OpenServerRankModel::getLinkNameList() const {
    return WayLinks::pieces(_panel.get_des);
}

std::vector<std::string> OpenServerRankModel::getPetModelIdList() const {
    return WayLinks::pieces(_panel.pet_show);
}

std::vector<std::string> OpenServerRankModel::getTitleIDList() const {
    return WayLinks::pieces(_panel.title_show);
}
