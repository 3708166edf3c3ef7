// The controller of the four-day celebration.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FourDaysCelebrationModel;
struct AchievementRecord;
struct SC_FOUR_DAY_ACHIEVE_CFG_LIST;
struct SC_FOUR_DAY_ACHIEVE_LIST;
struct SC_FOUR_DAY_BOX;
struct SC_GET_ACHI_AWARD;
struct SC_GET_FOUR_DAY_BOX_AWARD;

class FourDaysCelebrationController : public Controller<FourDaysCelebrationController, FourDaysCelebrationModel> {
public:
    void openEnter(int /*loop*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void onSCFourDayAchieveCfgList(const SC_FOUR_DAY_ACHIEVE_CFG_LIST& /*packet*/) { notYetBuilt(); }
    void onSCFourDayAchieveList(const SC_FOUR_DAY_ACHIEVE_LIST& packet);
    void onSCAchievementDataList(const std::vector<AchievementRecord>& /*list*/) { notYetBuilt(); }
    void onSCFourDayBox(const SC_FOUR_DAY_BOX& packet);
    void onSCBoxDataList(const std::vector<int>& /*boxKeys*/) { notYetBuilt(); }
    void onSCGetAchiAward(const SC_GET_ACHI_AWARD& packet);
    void onSCGetAchievementAwardResult(int /*result*/) { notYetBuilt(); }
    void onSCGetFourDayBoxAward(const SC_GET_FOUR_DAY_BOX_AWARD& packet);
    void onSCGetBoxAwardResult(int /*result*/) { notYetBuilt(); }
};
