/*
 * Builds the tab lists of two frames and decides which items count towards a ranking. Each tab
 * carries a red dot callback that asks the model when it is called, so the dot follows later
 * changes without a new list. The frames sort the lists by the order field before use.
 */
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/openactivity_pay.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"

namespace OpenActivityDefine {

namespace {

// Fetched anew on each call, so the tab callbacks capture nothing.
const OpenActivityModel& model() {
    return OpenActivityController::getModel();
}

}  // namespace

::TabList TabList() {
    // Two tabs share order 2; a stable sort keeps them in the sequence written here. LevyInMess
    // and SevenDays are left out, as the frame opens them by id without a tab.
    return {
        {.id = AccPayRebate,
         .pageName = "OpenActivityAccPayRebateView",
         .tabName = lang(text::PayRebateName),
         .showRedDot = [] { return model().accPayRebate().isHaveAwardOnAPRFunc(); },
         .order = 1},
        {.id = SevenDaysPay,
         .pageName = "OpenActivitySevenDaysPayView",
         .tabName = lang(text::SevenDaysPayName),
         .showRedDot = [] { return model().sevenDaysPay().isHaveAwardOnSevenDaysPay(); },
         .order = 2},
        {.id = FirstPayGroup,
         .pageName = "OpenActivityFirstPayGroupView",
         .tabName = lang(text::GroupBuyName),
         .showRedDot = [] { return model().firstPayGroup().isHaveAwardOnPFGFunc(); },
         .order = 2},
    };
}

::TabList XFFBTabList() {
    // This id equals FirstPayGroup's, 1, so a tab id has meaning only within its own frame.
    return {{.id = XFFeedback,
             .pageName = "OpenActivityXFFeedbackView",
             .tabName = lang(text::SkillFeedbackName),
             .showRedDot = [] { return model().isHaveAwardOnXFFBFunc(); },
             .order = 1}};
}

bool isRankActivitySpecialProp(int rankType, int tid) {
    using namespace RankActivitySpecialProp;
    const auto isOneOf = [tid](std::initializer_list<int> ids) { return std::ranges::find(ids, tid) != ids.end(); };
    switch (rankType) {
        case RankType::level: return isOneOf({PrimaryExp, MiddleExp, SeniorExp});
        case RankType::xf: {
            // The fixed ids are tried first; other items count by their type in item_data, and an
            // item with no row does not count.
            if (isOneOf({LingYu1, LingYu2, BaseHeartPackage1, BaseHeartPackage2, RareHeartPackage1, RareHeartPackage2,
                         SpecialHeartPackage1, SpecialHeartPackage2}))
                return true;
            const auto item = conf(table::item_data).find(tid);
            return item && item->type == PetSkillType;
        }
        case RankType::skill: return isOneOf({PetSkillExp1, PetSkillExp2});
        default: return false;
    }
}

}  // namespace OpenActivityDefine
