// The controller of floating messages, dialogs and tips.
#pragma once

#include "core/mvc/BaseController.h"

class TipController : public Controller<TipController> {
public:
};
