/*
 * Puts together the recharge frame's tabs and title and ties the open frame to global events. Pay
 * and rebate events refresh the tabs' red dots, while loop activity events make the frame check
 * whether it may stay open.
 */
#include "zelgame/payfeedback/view/PayFeedbackView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackEvents.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/welfare/WelfareEvents.h"

void PayFeedbackView::active(std::optional<int> tab) {
    FrameSmallTabView::active(tab);
}

TabList PayFeedbackView::getTabList() {
    TabList tabs = PayFeedbackDefine::TabList();
    // A tab without openLimit stays; one whose openLimit returns true is left out, so the callback
    // answers "still closed", not "open".
    std::erase_if(tabs, [](const TabListEntry& entry) { return entry.openLimit && entry.openLimit(); });
    return tabs;
}

std::string PayFeedbackView::getViewTitle() {
    return lang(text::PayRebateName);
}

void PayFeedbackView::addAllGlobalEventHandler() {
    using namespace Event;
    // The base class registers its own handlers here, so this call must stay when handlers are
    // added.
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<AccpayFeedbackDataInit, AccPayFeedbackAfterGetAward, NDaysPayDataUpdate,
                          UpdateCyclePayFeedInfo>(&PayFeedbackView::onUpdateRedDot);
    addGlobalEventHandler<LoopActivityStateUpdate, LoopActivityInfoUpdate>(&PayFeedbackView::closeWhenCycleCloses);
}

void PayFeedbackView::closeWhenCycleCloses() {
    // Both loop activity events arrive for changes of any kind, so the state is asked again and
    // the frame closes only when the pay kind itself is shut.
    if (!LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeAccPay)) close();
}
