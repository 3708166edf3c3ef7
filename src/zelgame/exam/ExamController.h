// The controller of the quiz.
#pragma once

#include "core/mvc/BaseController.h"

class ExamModel;

class ExamController : public Controller<ExamController, ExamModel> {
public:
};
