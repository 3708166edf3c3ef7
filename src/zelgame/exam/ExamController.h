// The controller of the quiz: the question window's opener, the settlement's result window, and the model's reset
// when the quiz map is left or the quiz ends. Its packets are the tower competition controller's.
#pragma once

#include "core/mvc/BaseController.h"

class ExamModel;

class ExamController : public Controller<ExamController, ExamModel> {
public:
    static constexpr int ActivityId = 109;

    /// The question window, unless it is open.
    void openEnter() override;
    void backLogin() override;

private:
    void addAllGlobalEventHandler() override;
    void onSettled();
};
