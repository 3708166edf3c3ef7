// The controller of the love track.
#pragma once

#include "core/mvc/BaseController.h"

class LoveModel;

class LoveController : public Controller<LoveController, LoveModel> {
public:
};
