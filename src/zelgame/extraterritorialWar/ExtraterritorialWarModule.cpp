#include "core/mvc/ModuleRow.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/topics/ExtraterritorialWarPackets.h"

void defineExtraterritorialWarModule(ModuleRow& row) {
    row.controller<ExtraterritorialWarController, ExtraterritorialWarPackets>().protocol<ExtraterritorialWarProtocol>();
}
