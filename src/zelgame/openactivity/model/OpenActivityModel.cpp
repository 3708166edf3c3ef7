#include "zelgame/openactivity/model/OpenActivityModel.h"

#include <algorithm>

#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

bool OpenActivityModel::isOpenActivityPromtRankOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::OpenActivityPromtRank) &&
           GameData::get().getOpenDays() <= OpenActivityDefine::RankActivityLastDay;
}

int OpenActivityModel::getCelebrateOpenDay() const {
    return std::clamp(GameData::get().getOpenDays(), 1, OpenActivityDefine::RankActivityLastDay);
}
