/*
 * Stores each quiz reply in the model's fields and then fires the matching event. The event comes
 * last, so a listener that reads the model finds the whole reply in place. The fields keep their
 * values until the next reply, reset or initData.
 */
#include "zelgame/exam/model/ExamModel.h"

#include <algorithm>

#include "zelgame/exam/ExamEvents.h"

void ExamModel::initAnswerInfo(std::int64_t endTime, const std::vector<AnswerTopRow>& tops, int ownRank, int ownScore,
                               std::int64_t ownExp, const std::string& lucky1, const std::string& lucky2,
                               const std::string& lucky3) {
    remainTime = endTime;
    rankList = tops;
    // Rows with equal rank keep the order in which they arrived.
    std::ranges::stable_sort(rankList, {}, &AnswerTopRow::rank);
    rank = ownRank;
    score = ownScore;
    exp = ownExp;
    luckyPersonName1 = lucky1;
    luckyPersonName2 = lucky2;
    luckyPersonName3 = lucky3;
    fireGlobalEvent(Event::UpdateAnswerInfo{});
}

void ExamModel::initAnswerTopic(int order, int id, int swap, std::int64_t closeTime) {
    state = Asking;
    questionOrder = order;
    questionId = id;
    posChange = swap;
    questionRemainSeconds = closeTime;
    fireGlobalEvent(Event::GetQuestionInfo{});
}

void ExamModel::waitAnswerInfo(int remainNum, std::int64_t waitEnd) {
    state = Waiting;
    remainQuestionNum = remainNum;
    waitQuestionRemainTimes = waitEnd;
    fireGlobalEvent(Event::WaitQuestionInfo{});
}

// Leaves state as it was; only waitAnswerInfo moves it to Waiting. Both write the same end of the
// wait.
void ExamModel::returnAnswerResult(int result, int scoreAdded, std::int64_t expAdded, int lucky, int side,
                                   std::int64_t waitEnd) {
    answerResult = result;
    addScore = scoreAdded;
    addExp = expAdded;
    isLuck = lucky;
    rightPos = side;
    waitQuestionRemainTimes = waitEnd;
    fireGlobalEvent(Event::AnswerQuestionReturn{});
}

void ExamModel::initAnswerRanks(const std::vector<AnswerRankRow>& ranks) {
    answerRankList = ranks;
    fireGlobalEvent(Event::UpdateAnswerList{});
}

void ExamModel::setAnswerResult(int rightNum, int finalRank, std::int64_t quizExp,
                                const std::vector<int>& luckIndexList) {
    rightAnswerNum = rightNum;
    rankNum = finalRank;
    resultAddExp = quizExp;
    LuckIndexList = luckIndexList;
    fireGlobalEvent(Event::ExamSettled{});
}

void ExamModel::setRoomNumber(int room) {
    roomNumber = room;
    fireGlobalEvent(Event::ExamRoomChange{});
}

// Fires no event, so open windows are not told to redraw. The lucky indexes and right answers go,
// while rankNum, resultAddExp, answerRankList and state stay.
void ExamModel::reset() {
    rankList.clear();
    LuckIndexList.clear();
    rightAnswerNum = 0;
    addScore = 0;
    addExp = 0;
    questionId = 0;
    waitQuestionRemainTimes = 0;
    questionRemainSeconds = 0;
    // Both counters start from the full 30, as at construction, and not from 0.
    questionOrder = QuestionCount;
    remainQuestionNum = QuestionCount;
}
