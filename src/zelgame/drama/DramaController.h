// The controller of the scripted story scenes.
#pragma once

#include "core/mvc/BaseController.h"

class DramaModel;

class DramaController : public Controller<DramaController, DramaModel> {
public:
};
