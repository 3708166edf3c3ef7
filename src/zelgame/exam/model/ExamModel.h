// The state of the quiz.
#pragma once

#include "core/mvc/BaseModel.h"

class ExamModel : public BaseModel {
public:
};
