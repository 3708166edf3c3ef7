// The double pay's and the pay rewards' packets and requests.
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void MergeActivityController::onSCMergeDoublePayPanel(const SC_MERGE_DOUBLE_PAY_PANEL& packet) {
    getModel().updateMergeDoublePayData(packet.end_time, packet.pay_flag);
}

bool MergeActivityController::isShowMergeDoublePayIsShowRed() const {
    return getModel().isShowMergeDoublePayIsShowRed();
}

void MergeActivityController::reqMergePayAward(int listType, int day) {
    if (!takeRequest(CS_MERGE_PAY_AWARD::ID, day, listType)) return;
    sendNetMsg(CS_MERGE_PAY_AWARD{.type = listType, .day = day});
}

bool MergeActivityController::isShowMergePayRed() const {
    return getModel().isShowMergePayRed();
}

// The answer frees the row; what it carries is read from the next panel.
void MergeActivityController::onSCMergePayAward(const SC_MERGE_PAY_AWARD& packet) {
    answered(CS_MERGE_PAY_AWARD::ID, packet.day, packet.type);
}

void MergeActivityController::onSCMergePayPanel(const SC_MERGE_PAY_PANEL& packet) {
    getModel().updateMeregPayData(packet.low_info_list, packet.high_info_list, packet.need_pay_num);
}
