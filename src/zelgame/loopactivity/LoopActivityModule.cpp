/*
 * Registers the cycle's controller together with the protocol that carries its packets; no view is
 * registered.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/LoopActivityProtocol.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/LoopActivityModel.h"

void defineLoopActivityModule(ModuleRow& row) {
    row.controller<LoopActivityController>().protocol<LoopActivityProtocol>();
}
