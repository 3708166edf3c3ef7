// What the server reported of the quiz: the standings and lucky names, the open question or the wait, the judge of
// the last question, the rank list, the settlement and the room. `reset` clears what belongs to one quiz's course
// and keeps the standings and the settlement for the windows that show them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/TowerPVPProtocol.h"

/// The quiz's fields, with their values at construction.
struct ExamRecord {
    static constexpr int QuestionCount = 30;

    enum State { NotStarted = 0, Asking = 1, Waiting = 2 };

    std::int64_t remainTime = 0;
    std::vector<AnswerTopRow> rankList;
    int rank = 0;
    int score = 0;
    std::int64_t exp = 0;
    std::string luckyPersonName1;
    std::string luckyPersonName2;
    std::string luckyPersonName3;
    State state = NotStarted;
    int questionId = 0;
    int questionOrder = QuestionCount;
    int posChange = 0;
    std::int64_t questionRemainSeconds = 0;
    std::int64_t waitQuestionRemainTimes = 0;
    int remainQuestionNum = QuestionCount;
    int answerResult = 0;
    int addScore = 0;
    std::int64_t addExp = 0;
    int isLuck = 0;
    int rightPos = 0;
    std::vector<AnswerRankRow> answerRankList;
    int rightAnswerNum = 0;
    int rankNum = 0;
    std::int64_t resultAddExp = 0;
    std::vector<int> LuckIndexList;
    int roomNumber = 0;
};

class ExamModel : public BaseModel, public ExamRecord {
public:
    /// Every field back to its value at construction, as at a return to login.
    void initData() { static_cast<ExamRecord&>(*this) = ExamRecord{}; }

    // What the quiz's replies bring, field by field in packet order.
    void initAnswerInfo(std::int64_t endTime, const std::vector<AnswerTopRow>& tops, int rank, int score,
                        std::int64_t exp, const std::string& lucky1, const std::string& lucky2,
                        const std::string& lucky3);
    void initAnswerTopic(int order, int questionId, int posChange, std::int64_t closeTime);
    void waitAnswerInfo(int remainNum, std::int64_t waitEnd);
    void returnAnswerResult(int result, int addScore, std::int64_t addExp, int isLuck, int rightPos,
                            std::int64_t waitEnd);
    void initAnswerRanks(const std::vector<AnswerRankRow>& ranks);
    void setAnswerResult(int rightNum, int rankNum, std::int64_t exp, const std::vector<int>& luckIndexList);
    void setRightCount(int rightNum) { rightAnswerNum = rightNum; }
    void setRoomNumber(int room);

    const std::vector<AnswerRankRow>& getAnswerList() const { return answerRankList; }
    /// Back to the start of a quiz's course; see the class comment for what stays.
    void reset();
};
