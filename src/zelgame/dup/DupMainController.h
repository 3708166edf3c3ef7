// The controller of entering, tracing and leaving dungeons.
#pragma once

#include <cstdint>

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class DupModel;

class DupMainController : public Controller<DupMainController, DupModel> {
public:
    void onSCDupExpCharacter(int /*source*/, std::int64_t /*gain*/) { notYetBuilt(); }
};
