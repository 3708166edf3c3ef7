// The controller of strengthening, composing and making equipment.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ForgingModel;

class ForgingController : public Controller<ForgingController, ForgingModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void openSubView(int /*page*/) { notYetBuilt(); }
    void openComposeView(int /*tab*/, int /*index*/) { notYetBuilt(); }
};
