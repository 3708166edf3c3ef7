// What the quiz reports.
#pragma once

namespace Event {

struct UpdateAnswerInfo {};
struct GetQuestionInfo {};
struct WaitQuestionInfo {};
struct AnswerQuestionReturn {};
struct UpdateAnswerList {};
/// The quiz has settled; the result is in the model.
struct ExamSettled {};
struct ExamRoomChange {};

}  // namespace Event
