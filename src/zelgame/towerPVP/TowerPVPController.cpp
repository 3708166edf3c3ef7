#include "zelgame/towerPVP/TowerPVPController.h"

#include "core/net/Net.h"
#include "platform/base/Log.h"
#include "protocol/TowerPVPProtocol.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/team/TeamController.h"

void TowerPVPController::sendAnswerInfo() {
    TeamController::get().checkChangeMapAsk({this, [] { sendNetMsg(CS_ANSWER_INFO{}); }});
}

void TowerPVPController::sendAnswerQuestion(int choice) {
    log_info("回答问题 {}", choice);
    sendNetMsg(CS_ANSWER_QUESTION{.choice = choice});
}

void TowerPVPController::sendAnswerRank() {
    sendNetMsg(CS_ANSWER_RANK{});
}

void TowerPVPController::sendAnswerExit() {
    sendNetMsg(CS_ANSWER_EXIT{});
}

void TowerPVPController::sendAnswerGetAward() {
    sendNetMsg(CS_ANSWER_GET_AWARD{});
}

void TowerPVPController::onSCAnswerInfo(const SC_ANSWER_INFO& packet) {
    ExamController::getModel().initAnswerInfo(packet.end_time, packet.tops, packet.rank, packet.score, packet.exp,
                                              packet.lucky_name1, packet.lucky_name2, packet.lucky_name3);
}

void TowerPVPController::onSCAnswerTopic(const SC_ANSWER_TOPIC& packet) {
    ExamController::getModel().initAnswerTopic(packet.order, packet.question_id, packet.pos_change, packet.close_time);
}

void TowerPVPController::onSCAnswerWait(const SC_ANSWER_WAIT& packet) {
    ExamController::getModel().waitAnswerInfo(packet.remain_num, packet.wait_end);
}

void TowerPVPController::onSCAnswerQuestion(const SC_ANSWER_QUESTION& packet) {
    ExamController::getModel().returnAnswerResult(packet.result, packet.add_score, packet.add_exp, packet.is_luck,
                                                  packet.right_pos, packet.wait_end);
}

void TowerPVPController::onSCAnswerRank(const SC_ANSWER_RANK& packet) {
    ExamController::getModel().initAnswerRanks(packet.list);
}

void TowerPVPController::onSCAnswerSettle(const SC_ANSWER_SETTLE& packet) {
    ExamController::getModel().setAnswerResult(packet.right_num, packet.rank, packet.exp, packet.luck_index_list);
}

void TowerPVPController::onSCAnswerMapindex(const SC_ANSWER_MAPINDEX& packet) {
    ExamController::getModel().setRoomNumber(packet.room);
}

void TowerPVPController::onSCAnswerRightCount(const SC_ANSWER_RIGHT_COUNT& packet) {
    ExamController::getModel().setRightCount(packet.right_num);
}

void TowerPVPController::onSCAnswerShow(const SC_ANSWER_SHOW& packet) {
    log_info("正确答案为 {}", packet.answer);
}
