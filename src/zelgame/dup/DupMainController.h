// The controller of entering, tracing and leaving dungeons.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DupModel;

class DupMainController : public Controller<DupMainController, DupModel> {
public:
    void openEnter(int /*type*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void onSCDupExpCharacter(int /*source*/, std::int64_t /*gain*/) { notYetBuilt(); }
    void requestActivityDupBuff(int /*buffId*/, int /*x*/, int /*y*/) { notYetBuilt(); }
    void onSCDupExpPet(int /*source*/, std::int64_t /*gain*/) { notYetBuilt(); }
    void enterGameInDupSceneCallback() { notYetBuilt(); }
    void showDupTraceView() { notYetBuilt(); }
    void openDupMultiApplyList() { notYetBuilt(); }
    void requestEnterDup(int /*dupId*/, int /*a*/ = 0, int /*b*/ = 0) { notYetBuilt(); }
};
