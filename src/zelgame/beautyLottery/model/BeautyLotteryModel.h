// The state of the girl box and its super box: the two records apart, the activation test, the red dot of the HUD's
// button, and the latches that keep one paid request of each kind in flight.
#pragma once

#include <memory>

#include "core/mvc/BaseModel.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "zelgame/beautyLottery/model/vo/BeautyLotteryVo.h"
#include "zelgame/beautyLottery/model/vo/SuperLotteryVo.h"

struct SC_BEAUTY_BOX_PANEL_RETURN;
struct SC_SUPER_BEAUTY_BOX_PANEL;
struct SC_SUPER_BEAUTY_BOX_REFRESH;

class BeautyLotteryModel : public BaseModel {
public:
    /// Seconds after a panel before the windows redraw.
    static constexpr double VIEW_REFRESH_DELAY = 1;

    BeautyLotteryModel() { initData(); }

    void updateBeautyLotteryViewData(const SC_BEAUTY_BOX_PANEL_RETURN& panel);
    void updateBeautyLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awards, int bestItemTimes);
    void updateBeautyLotteryLogData(int logType, const std::vector<DrawLogEntry>& logs);
    void updateBeautyLotteryCount(int lotteryCount, int needLotteryCount);
    void updateSuperLotteryOverTime(std::int64_t overTime);
    void updateSuperLotteryViewData(const SC_SUPER_BEAUTY_BOX_PANEL& panel);
    void updateSuperLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awards);
    void updateSuperLotteryLogData(int logType, const std::vector<DrawLogEntry>& logs);
    void updateSuperLotteryPetId(const SC_SUPER_BEAUTY_BOX_REFRESH& refresh);

    Ptr<BeautyLotteryVo> getBeautyLotteryVo() const { return Ptr<BeautyLotteryVo>(_beautyLotteryVo); }
    Ptr<SuperLotteryVo> getSuperLotteryVo() const { return Ptr<SuperLotteryVo>(_superLotteryVo); }
    bool isBeautyLotteryFunctionOpen() const { return _beautyLotteryVo->getIsOpen(); }
    /// Not open yet, and the girl box has counted enough draws.
    bool getIsSuperLotteryCanActivate() const;
    /// A free draw or a card of the girl box, or a dot of the exchange or the talent loft.
    bool getBeautyLotteryRedDotState() const;
    /// The super box can be activated, or has a free draw or a card.
    bool getSuperLotteryRedDotState() const;
    bool getRedDotState() const { return getBeautyLotteryRedDotState() || getSuperLotteryRedDotState(); }

    /// One girl box draw, one super box draw and one re-roll in flight at most.
    RequestLatch& girlDrawLatch() { return _girlDrawLatch; }
    RequestLatch& superDrawLatch() { return _superDrawLatch; }
    RequestLatch& refreshLatch() { return _refreshLatch; }

    /// New records, as at the start: nothing of the last account is kept.
    void resetData() { initData(); }

private:
    void initData();

    std::shared_ptr<BeautyLotteryVo> _beautyLotteryVo;
    std::shared_ptr<SuperLotteryVo> _superLotteryVo;
    RequestLatch _girlDrawLatch;
    RequestLatch _superDrawLatch;
    RequestLatch _refreshLatch;
};
