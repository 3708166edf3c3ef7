#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/openactivity_pay.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"

namespace OpenActivityDefine {

namespace {

const OpenActivityModel& model() {
    return OpenActivityController::getModel();
}

}  // namespace

::TabList TabList() {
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
    return {{.id = XFFeedback,
             .pageName = "OpenActivityXFFeedbackView",
             .tabName = lang(text::SkillFeedbackName),
             .showRedDot = [] { return model().isHaveAwardOnXFFBFunc(); },
             .order = 1}};
}

}  // namespace OpenActivityDefine
