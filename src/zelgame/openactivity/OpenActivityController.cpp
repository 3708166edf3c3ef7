/*
 * Stands between the server and the opening activity's model and windows. Requests go out without
 * touching the model; a server packet is first stored in the model, and then global events tell
 * the windows and the entry icon to read it again. Award replies are put to the model first, and
 * if it turns them down no event is fired. The window openers check that their activity is open
 * before they show anything. The rank activities follow the same path, with the model also judging
 * which rank types are valid.
 */
#include "zelgame/openactivity/OpenActivityController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "protocol/OpenActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/tip/TipController.h"

void OpenActivityController::gameStartCallback() {
    getModel().startTimer();
}

// A game master may move the opening back into the first week after the end stopped the watch.
void OpenActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ServerTimeUpdate>([] { getModel().startTimer(); });
}

// The next account starts from empty pages; its game start runs the timer again.
void OpenActivityController::backLogin() {
    getModel().reset();
}

// The function must be unlocked and the server still within the activity's days; the last day
// counts as open.
bool OpenActivityController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::OpenActivity) &&
           GameData::get().getOpenDays() <= OpenActivityDefine::TotalActivityDays;
}

// The page is ignored: the window opens on the AccPayRebate tab, and a closed activity does
// nothing, without the message that open7DaysPayView gives.
void OpenActivityController::openEnter(int /*page*/) {
    if (isOpen()) game().ui().open("OpenActivityView", {}, {OpenActivityDefine::AccPayRebate});
}

void OpenActivityController::open7DaysPayView() {
    if (!isOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityUnavailable));
    game().ui().open("OpenActivityView", {}, {OpenActivityDefine::SevenDaysPay});
}

void OpenActivityController::openXFFeedback(std::optional<int> tab) {
    // This window has a condition of its own in the model and does not depend on isOpen.
    if (!getModel().isOpenOnXFFB()) return;
    game().ui().open("OpenActivityXFFBView", {}, {tab.value_or(OpenActivityDefine::XFFeedback)});
}

// Sends the claim and changes nothing locally; the award counts as taken once onSCSctgAward has
// passed the reply to the model. The claims below for the rebate, the stages, the targets and the
// XF feedback work the same way with their own replies.
void OpenActivityController::csFirstPayGroupGetAward(int sort) {
    sendNetMsg(openactivity::CS_SCTG_AWARD{.sort = sort});
}

void OpenActivityController::csAccPayRebateGetAward(int id) {
    sendNetMsg(openactivity::CS_PAY_FEEDBACK_AWARD{.id = id});
}

// Claims the award of a stage, in spite of the name: the packet is the award request, and
// onSCQmzdyAward handles the reply.
void OpenActivityController::csQmzdyInfo(int stage) {
    sendNetMsg(openactivity::CS_QMZDY_AWARD{.id = stage});
}

void OpenActivityController::csSevendaysTargetAward(int id) {
    sendNetMsg(openactivity::CS_SEVENDAYS_TARGET_AWARD{.id = id});
}

void OpenActivityController::csXFFeedbackGetAward(int id) {
    sendNetMsg(openactivity::CS_XINFA_FEEDBACK_AWARD{.id = id});
}

// No award reply is handled for this claim; the state of the days comes with onSC7daysPay.
void OpenActivityController::send7daysPay(int day) {
    sendNetMsg(openactivity::CS_7DAYS_PAY{.day = day});
}

void OpenActivityController::onSCSctgInfo(const openactivity::SC_SCTG_INFO& packet) {
    // The model is filled before the events, which carry no data, so a listener that reads the
    // model finds the new numbers. The other info handlers keep the same order.
    getModel().firstPayGroup().initFirstPayGroupData(packet.todayPayNum, packet.todayPayPeopleNum, packet.list);
    fireGlobalEvent(Event::OpenActivityFirstPayGroupDataInit{});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCSctgAward(const openactivity::SC_SCTG_AWARD& packet) {
    // The model judges the reply by its sort and result. On false neither the page nor the icon
    // event is fired, so nothing is redrawn; the other award handlers stop in the same way.
    if (!getModel().firstPayGroup().afterFirstPayGroupGetAward(packet.sort, packet.result)) return;
    fireGlobalEvent(Event::OpenActivityFirstPayGroupAfterGetAward{});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCPayFeedback(const openactivity::SC_PAY_FEEDBACK& packet) {
    getModel().accPayRebate().initAccPayRebateDataInit(packet.todayPayNum, packet.list);
    fireGlobalEvent(Event::OpenActivityAccPayRebateDataInit{});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCPayFeedbackAward(const openactivity::SC_PAY_FEEDBACK_AWARD& packet) {
    if (!getModel().accPayRebate().afterAccPayRebateGetAward(packet.id, packet.result)) return;
    // The id goes along so that a listener can tell which award the reply was for.
    fireGlobalEvent(Event::OpenActivityAccPayRebateAfterGetAward{packet.id});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCQmzdyInfo(const openactivity::SC_QMZDY_INFO& packet) {
    getModel().levyInMess().initLevyInMessDataInit(packet.todayPayNum, packet.list);
    fireGlobalEvent(Event::OpenActivityLevyInMessDataInit{});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCQmzdyAward(const openactivity::SC_QMZDY_AWARD& packet) {
    if (!getModel().levyInMess().afterLevyInMessGetAward(packet.id, packet.result)) return;
    fireGlobalEvent(Event::OpenActivityLevyInMessAfterGetAward{packet.id});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCSevendaysTarget(const openactivity::SC_SEVENDAYS_TARGET& packet) {
    // This packet brings just the list, with no amount paid today.
    getModel().sevenDayTarget().initSevenDaysTargetDataInit(packet.list);
    fireGlobalEvent(Event::OpenActivitySevenDaysTargetDataInit{});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCSevendaysTargetAward(const openactivity::SC_SEVENDAYS_TARGET_AWARD& packet) {
    if (!getModel().sevenDayTarget().afterSevenDaysTargetGetAward(packet.id, packet.result)) return;
    fireGlobalEvent(Event::OpenActivitySevenDaysTargetAfterGetAward{packet.id});
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
}

void OpenActivityController::onSCXinfaFeedback(const openactivity::SC_XINFA_FEEDBACK& packet) {
    getModel().xfFeedback().initXFFeedbackDataInit(packet.todayXFNum, packet.list);
    fireGlobalEvent(Event::OpenActivityXFFeedbackDataInit{});
    // The XF feedback has an icon event of its own; the one for the main entry is not fired here.
    fireGlobalEvent(Event::OpenActivityXFFeedbackEnterIconRed{});
}

void OpenActivityController::onSCXinfaFeedbackAward(const openactivity::SC_XINFA_FEEDBACK_AWARD& packet) {
    if (!getModel().xfFeedback().afterXFFeedbackGetAward(packet.id, packet.result)) return;
    fireGlobalEvent(Event::OpenActivityXFFeedbackAfterGetAward{packet.id});
    fireGlobalEvent(Event::OpenActivityXFFeedbackEnterIconRed{});
}

void OpenActivityController::onSCXinfaFeebackNum(const openactivity::SC_XINFA_FEEBACK_NUM& packet) {
    // Brings the new amount without the list. If the model reports false no event is fired,
    // otherwise the same events as for the full data, so listeners need no separate case.
    if (!getModel().xfFeedback().updateXFFeedbackXFNum(packet.todayXFNum)) return;
    fireGlobalEvent(Event::OpenActivityXFFeedbackDataInit{});
    fireGlobalEvent(Event::OpenActivityXFFeedbackEnterIconRed{});
}

// The paid days and the config of this page come in two packets, and each fires the same event. A
// listener can therefore run when only one of them has arrived and must cope with the other part
// still being absent.
void OpenActivityController::onSC7daysPay(const openactivity::SC_7DAYS_PAY& packet) {
    getModel().sevenDaysPay().initSevenDaysPay(packet.payAccDay, packet.bits);
    fireGlobalEvent(Event::OpenActivitySevenDaysPayDataInit{});
}

void OpenActivityController::onSC7daysPayCfg(const openactivity::SC_7DAYS_PAY_CFG& packet) {
    getModel().sevenDaysPay().initSevenDaysPayCfg(packet.list);
    fireGlobalEvent(Event::OpenActivitySevenDaysPayDataInit{});
}

// Returns the opened window, or null with a message when the rank activity is over, so callers
// must check the result.
Ptr<BaseView> OpenActivityController::openPromtRankView(std::optional<int> rankType) {
    if (!getModel().isOpenActivityPromtRankOpen()) {
        TipController::get().showMsgOnNode(lang(text::ActivityOver));
        return nullptr;
    }
    // A type that is absent or not valid falls back to the model's current rank type.
    const int shown =
        getModel().rankActivities().getValidRankType(rankType).value_or(getModel().getNowRankActivitRankType());
    // The window opens at once and does not wait for the answer, which arrives later as
    // RankActivityPanelInfoUpdate with its type. An invalid type sends no request, yet the window
    // still opens.
    sendRankActivityPanel(shown);
    return game().ui().open<OpenActivityPromtRankContentView>(shown);
}

void OpenActivityController::sendRankActivityPanel(int rankType) {
    // Sends the type that the model hands back; for an invalid one nothing is sent.
    if (const auto valid = getModel().rankActivities().getValidRankType(rankType)) {
        sendNetMsg(CS_RANK_ACTIVITY_PANEL{.type = *valid});
    }
}

void OpenActivityController::sendRankActivityRank(int rankType) {
    sendNetMsg(CS_RANK_ACTIVITY_RANK{.type = rankType});
}

void OpenActivityController::reqRankActivityAward(int rankType, int sort) {
    sendNetMsg(CS_RANK_ACTIVITY_AWARD{.type = rankType, .sort = sort});
}

void OpenActivityController::onSCRankActivityPanel(const SC_RANK_ACTIVITY_PANEL& packet) {
    getModel().rankActivities().initRankActivityPanelInfo(packet);
    fireGlobalEvent(Event::RankActivityPanelInfoUpdate{packet.type});
}

void OpenActivityController::onSCRankActivityRank(const SC_RANK_ACTIVITY_RANK& packet) {
    getModel().rankActivities().initRankActivityRankList(packet.type, packet.list);
    // Unlike the panel's event this one does not say which type's list has changed.
    fireGlobalEvent(Event::RankActivityRankListUpdate{});
}

void OpenActivityController::onSCRankActivityState(const SC_RANK_ACTIVITY_STATE& packet) {
    // The states are stored first, and the model returns the types for which a panel is to be
    // requested.
    const auto started =
        getModel().rankActivities().initRankActivityState(packet.list, GameData::get().getServerTime());
    // Up to and including the last rank day, each returned type gets its own panel request; after
    // that the states are still stored but no panel is asked for.
    if (GameData::get().getOpenDays() <= OpenActivityDefine::RankActivityLastDay) {
        for (const int type : started) sendRankActivityPanel(type);
    }
    // Fired whether or not a type was returned. The panels requested above have not been answered
    // yet, so their contents follow with their own event.
    fireGlobalEvent(Event::RankActivityRankStateChange{});
}

void OpenActivityController::onSCRankActivityTypeList(const SC_RANK_ACTIVITY_TYPE_LIST& packet) {
    getModel().rankActivities().initRankActivityTypeList(packet.types);
    // Fired for each such packet, even if the list is the same as before.
    fireGlobalEvent(Event::UpdateRankActivityTypeList{});
}
