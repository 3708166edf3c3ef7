// The state of the quiz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "protocol/TowerPVPProtocol.h"

class ExamModel : public BaseModel {
public:
    // What the quiz's replies bring, field by field in packet order.
    void initAnswerInfo(std::int64_t /*endTime*/, const std::vector<AnswerTopRow>& /*tops*/, int /*rank*/,
                        int /*score*/, std::int64_t /*exp*/, const std::string& /*lucky1*/,
                        const std::string& /*lucky2*/, const std::string& /*lucky3*/) {
        notYetBuilt();
    }
    void initAnswerTopic(int /*order*/, int /*questionId*/, int /*posChange*/, std::int64_t /*closeTime*/) {
        notYetBuilt();
    }
    void waitAnswerInfo(int /*remainNum*/, std::int64_t /*waitEnd*/) { notYetBuilt(); }
    void returnAnswerResult(int /*result*/, int /*addScore*/, std::int64_t /*addExp*/, int /*isLuck*/, int /*rightPos*/,
                            std::int64_t /*waitEnd*/) {
        notYetBuilt();
    }
    void initAnswerRanks(const std::vector<AnswerRankRow>& /*ranks*/) { notYetBuilt(); }
    void setAnswerResult(int /*rightNum*/, int /*rankNum*/, std::int64_t /*exp*/,
                         const std::vector<int>& /*luckIndexList*/) {
        notYetBuilt();
    }
    void setRightCount(int /*rightNum*/) { notYetBuilt(); }
    void setRoomNumber(int /*room*/) { notYetBuilt(); }
};
