#include "core/mvc/ModuleRow.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/topics/ItemPackets.h"
#include "zelgame/bag/topics/ItemRelays.h"
#include "zelgame/bag/topics/SafetyLockPackets.h"

void defineBagModule(ModuleRow& row) {
    row.controller<BagController, ItemPackets, SafetyLockPackets, ItemRelays>().protocol<PropsProtocol>();
}
