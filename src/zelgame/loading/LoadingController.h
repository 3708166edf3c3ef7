// The controller of the loading steps and their screen.
#pragma once

#include "core/mvc/BaseController.h"

class LoadingModel;

class LoadingController : public Controller<LoadingController, LoadingModel> {
public:
};
