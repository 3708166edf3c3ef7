// The controller of the activities of a server's first days.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OpenActivityModel;

class OpenActivityController : public Controller<OpenActivityController, OpenActivityModel> {
public:
    void openPromtRankView(std::optional<int> /*rankType*/ = {}) { notYetBuilt(); }
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void open7DaysPayView() { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    void openXFFeedback() { notYetBuilt(); }
    void sendRankActivityPanel(int /*rankType*/) { notYetBuilt(); }
};
