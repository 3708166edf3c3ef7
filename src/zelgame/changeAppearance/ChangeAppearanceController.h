// The controller of the appearance figures.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ChangeAppearanceModel;

class PropsVo;

class ChangeAppearanceController : public Controller<ChangeAppearanceController, ChangeAppearanceModel> {
public:
    void useChangeAppeaProp(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
