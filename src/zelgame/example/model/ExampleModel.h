// Where the example feature would keep its state and its rules.
#pragma once

#include "core/mvc/BaseModel.h"

class ExampleModel : public BaseModel {};
