/*
 * Counts down the 72 hours after a change: 3600 seconds later 259200 - 3600 = 255600 remain, and
 * the result never drops below 0.
 */
#include "zelgame/changeSex/model/ChangeSexModel.h"

#include <algorithm>

#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/global/GameData.h"

double ChangeSexModel::getRemainderTime() const {
    if (_time == 0) return 0;
    const double elapsed = static_cast<double>(GameData::get().getServerTime()) - static_cast<double>(_time);
    return std::max(ChangeSexDefine::ColldownTime - elapsed, 0.0);
}
