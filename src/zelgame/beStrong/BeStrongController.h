// The controller of the advice on how to become stronger.
#pragma once

#include "core/mvc/BaseController.h"

class BeStrongModel;

class BeStrongController : public Controller<BeStrongController, BeStrongModel> {
public:
};
