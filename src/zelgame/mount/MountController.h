// The controller of mounts and wings.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MountModel;

class MountController : public Controller<MountController, MountModel> {
public:
    void openDressStrenView(int /*dressId*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    std::int64_t getMountPower(int /*type*/) const { return notYetBuilt(0); }
};
