// The controller of the tower competition. Its protocol also carries the quiz, whose requests it sends and whose
// replies it hands, field by field, to the quiz's model.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TowerPVPModel;
struct SC_ANSWER_INFO;
struct SC_ANSWER_TOPIC;
struct SC_ANSWER_WAIT;
struct SC_ANSWER_QUESTION;
struct SC_ANSWER_RANK;
struct SC_ANSWER_SETTLE;
struct SC_ANSWER_MAPINDEX;
struct SC_ANSWER_RIGHT_COUNT;
struct SC_ANSWER_SHOW;

class TowerPVPController : public Controller<TowerPVPController, TowerPVPModel> {
public:
    void openEnter() override { notYetBuilt(); }

    // The quiz's requests.
    /// Joins the quiz once the team lets the player change maps.
    void sendAnswerInfo();
    /// Where the player stands: 0 in no answer area, 1 area A, 2 area B.
    void sendAnswerQuestion(int choice);
    void sendAnswerRank();
    void sendAnswerExit();
    void sendAnswerGetAward();

    void onSCAnswerInfo(const SC_ANSWER_INFO& packet);
    void onSCAnswerTopic(const SC_ANSWER_TOPIC& packet);
    void onSCAnswerWait(const SC_ANSWER_WAIT& packet);
    void onSCAnswerQuestion(const SC_ANSWER_QUESTION& packet);
    void onSCAnswerRank(const SC_ANSWER_RANK& packet);
    void onSCAnswerSettle(const SC_ANSWER_SETTLE& packet);
    void onSCAnswerMapindex(const SC_ANSWER_MAPINDEX& packet);
    void onSCAnswerRightCount(const SC_ANSWER_RIGHT_COUNT& packet);
    void onSCAnswerShow(const SC_ANSWER_SHOW& packet);
};
