// The controller of mounts and wings.
#pragma once

#include <cstdint>
#include <utility>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/mount/model/MountPills.h"

class MountModel;

class MountController : public Controller<MountController, MountModel> {
public:
    bool isMaterialEnough(int /*type*/) const { return notYetBuilt(false); }
    int getConsumeStep(int /*type*/) const { return notYetBuilt(0); }
    /// The template and the number of the current step's main material.
    std::pair<int, int> getFitCurStepMateriaTid(int /*type*/) const { return notYetBuilt(std::pair(0, 0)); }
    MountPills getInfoByType(int /*type*/) const { return notYetBuilt(MountPills{}); }
    void openDressStrenView(int /*dressId*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    std::int64_t getMountPower(int /*type*/) const { return notYetBuilt(0); }
    /// Presses one-key grow in the open mount tab.
    void guideMountGrow() { notYetBuilt(); }
};
