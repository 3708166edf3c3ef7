// The controller of the holy shields.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class HolyShieldModel;

class HolyShieldController : public Controller<HolyShieldController, HolyShieldModel> {
public:
    Ptr<BaseView> openEnter(std::optional<int> /*shield*/, int /*page*/ = 1) { return notYetBuilt(nullptr); }
    void openEnter() override { openEnter(std::nullopt); }
};
