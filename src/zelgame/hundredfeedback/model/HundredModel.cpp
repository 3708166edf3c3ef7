/*
 * Holds the server's last report of the gift and judges from it and the server's time whether the
 * gift is on sale.
 */
#include "zelgame/hundredfeedback/model/HundredModel.h"

#include "core/base/EventBus.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/hundredfeedback/model/constData/HundredDefine.h"

void HundredModel::initAwardData(int awardState, std::int64_t awardTime, std::int64_t endTime) {
    _awardStates = awardState;
    _awardTime = awardTime;
    _endTime = endTime;
    // Fired after the three fields are set, so that listeners read the new state.
    fireGlobalEvent(Event::HundredAfterGetAward{});
    fireGlobalEvent(Event::HundredFeedBack{});
}

bool HundredModel::isGotAward() const {
    return _awardStates == HundredDefine::AlreadyGot;
}

bool HundredModel::isOnSale() const {
    // The end second itself is already too late.
    return _endTime - GameData::get().getServerTime() > 0 && !isGotAward();
}

std::string HundredModel::adboardKey() {
    return MainPlayData::get().getPlayerId() + "hundredAdboard";
}

void HundredModel::clearData() {
    // A zero end time takes the gift off sale until the next report; no event is fired.
    _awardStates = 0;
    _awardTime = 0;
    _endTime = 0;
}
