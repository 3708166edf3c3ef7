/*
 * Answers two separate questions about the source an item was gained from, each against its own
 * fixed list. Nothing is stored, and the result depends on the source number alone.
 */
#include "zelgame/bag/model/constData/GetWaySources.h"

#include "core/utils/Common.h"

// A source that is not in the list gives false, so a newly added one shows no popup until it is
// entered here.
bool BagDefine::getIsNeedShowGetPop(int source) {
    using namespace SourceType;
    // clang-format off
    constexpr int SHOWN[] = {
        COLLECT, RAWARD_BRANCH, GUILD_WELFARE, MATERIA_EXCHANGE, VIP, GUILD_BOX, GUILD_BOX_AWARD, LILIAN,
        ONLINE_REWARD, SIGN_UP, SEVEN_DAY, OPEN_SERVER_FIRST_PAY, ACTIVIE_CODE, HUNDRED_WELFARE, INVEST_PLAN,
        OPEN_SERVER_RECHARGE, OPEN_SERVER_ALL_PERSON, FIRST_PAY, EVERY_DAY_FIRST_PAY, OPEN_SERVER_SEVEN_TARGET,
        CONVEY, MARKET, RESOURCE_BAK, TIANFU, REWARD_TASK, OPERATE_ACC_PAY, OPERATE_ACC_COST, OPENACTIVITY_PROMT_RANK,
        DUPLIMIT, OPENSERVERRANK, PAYFEEDBACK, XF_FEEDBACK, OPEN_SERVER_SEVEN_PAY, CIRCLEPAYFEEDBACK,
        NEW_YEAR_ACTIVITY_LOTTERY, NEW_YEAR_ACTIVITY_SHOP, AREA_WAR_WELFARE, MERGE_BUYING, MERGE_DOUBLE_PAY,
        MERGE_LOGIN_AWARD, MERGE_PAY_AWARD, MERGE_INVEST_AWARD, MERGE_TERRITORY_AWARD, MERGE_CONSUMERANK_AWARD,
        PET_SAVVY, MergeRankActivity, ForgingConvert, EXTRATERRITORIAL_WAR_TASK_BOX, MAKE_GET, ExtraterritorialInvest,
        ExtraterritorialInvestDailyAward, HappyRollActiveAward,
    };
    // clang-format on
    return Common::IsInList(SHOWN, source);
}

// Asked independently of getIsNeedShowGetPop: the four sources named here do not appear by name in
// that list.
bool BagDefine::getIsNeedNoticeGetProp(int source) {
    using namespace SourceType;
    return source == GUILD_TASK || source == TEAM_TASK || source == Drop || source == EXTRATERRITORIAL_BOSS_TICKET;
}
