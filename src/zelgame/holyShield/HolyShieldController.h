// The controller of the holy shields.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class HolyShieldModel;

class HolyShieldController : public Controller<HolyShieldController, HolyShieldModel> {
public:
    void openEnter() override { openEnter(std::nullopt); }
    void openEnter(std::optional<int> /*shield*/, int /*page*/ = 1) { notYetBuilt(); }
};
