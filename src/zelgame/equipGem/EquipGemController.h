// The controller of the gem sockets of equipment.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

struct SC_GEM_STONE_INFO;
class EquipGemModel;

class EquipGemController : public Controller<EquipGemController, EquipGemModel> {
public:
    void reqGemStonePutOn(int /*position*/, int /*gemTid*/) { notYetBuilt(); }
    void onSCGemStoneInfo(const SC_GEM_STONE_INFO&) { notYetBuilt(); }
};
