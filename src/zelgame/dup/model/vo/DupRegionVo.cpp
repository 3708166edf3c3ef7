/*
 * Stores the passed dungeons and the bought tickets, each update replacing both lists, and looks
 * them up by dungeon id.
 */
#include "zelgame/dup/model/vo/DupRegionVo.h"

#include <algorithm>

void DupRegionVo::parseInfo(std::vector<int> passed, std::vector<DupRegionTicket> tickets) {
    _passDupList = std::move(passed);
    _buyTicketList = std::move(tickets);
}

bool DupRegionVo::getPassState(int dupId) const {
    return std::ranges::find(_passDupList, dupId) != _passDupList.end();
}

DupRegionTicket DupRegionVo::getPassStateByDupId(int dupId) const {
    const auto found = std::ranges::find(_buyTicketList, dupId, &DupRegionTicket::dup_id);
    // The id is filled in even without a purchase, so callers need no empty case.
    if (found == _buyTicketList.end()) return {.dup_id = dupId, .times = 0};
    return *found;
}

void DupRegionVo::parseSweepAwardData(const std::vector<DupSweepRecord>& records) {
    _sweepAwardList = flatSweepAwards(records);
}
