#include "zelgame/newYearActivity/model/NewYearActivityModel.h"

#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"

void NewYearActivityModel::initData() {
    _mall.reset();
}

void NewYearActivityModel::initActivityShopInfo(const std::vector<FestivalShopItem>& list) {
    _mall.init(list);
    fireGlobalEvent(Event::UpdateNewYearActivityMallView{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

void NewYearActivityModel::updateActivityShopInfo(const std::vector<FestivalShopItem>& list) {
    _mall.update(list);
    fireGlobalEvent(Event::UpdateActivityShopInfoItem{});
    fireGlobalEvent(Event::UpdateActivityFrameSmallTabViewTabRedDot{});
}

std::int64_t NewYearActivityModel::getMainPlayerActivityScore() const {
    return MainPlayData::get().getFestivalShopScore();
}
