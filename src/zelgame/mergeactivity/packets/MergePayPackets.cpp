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
    sendNetMsg(CS_MERGE_PAY_AWARD{.type = listType, .day = day});
}

bool MergeActivityController::isShowMergePayRed() const {
    return getModel().isShowMergePayRed();
}

void MergeActivityController::onSCMergePayPanel(const SC_MERGE_PAY_PANEL& packet) {
    getModel().updateMeregPayData(packet.low_info_list, packet.high_info_list, packet.need_pay_num);
}
