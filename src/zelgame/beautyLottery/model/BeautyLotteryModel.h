// The state of the beauty lottery.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"
#include "zelgame/beautyLottery/model/vo/BeautyLotteryVo.h"
#include "zelgame/beautyLottery/model/vo/SuperLotteryVo.h"

class BeautyLotteryModel : public BaseModel {
public:
    bool getRedDotState() const { return notYetBuilt(false); }
    Ptr<const BeautyLotteryVo> getBeautyLotteryVo() const { return notYetBuilt(Ptr<const BeautyLotteryVo>()); }
    Ptr<const SuperLotteryVo> getSuperLotteryVo() const { return notYetBuilt(Ptr<const SuperLotteryVo>()); }
};
