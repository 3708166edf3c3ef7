// The controller of the prompts that follow the gain of an item.
#pragma once

#include "core/mvc/BaseController.h"

class GetPropNotificationController : public Controller<GetPropNotificationController> {
public:
};
