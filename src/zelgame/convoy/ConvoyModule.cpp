#include "core/mvc/ModuleRow.h"
#include "protocol/ConvoyProtocol.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/convoy/topics/ConvoyResults.h"
#include "zelgame/convoy/topics/ConvoyTrip.h"

void defineConvoyModule(ModuleRow& row) {
    row.controller<ConvoyController, ConvoyArrival, ConvoyGuard, ConvoyResults, ConvoyTrip>()
        .protocol<ConvoyProtocol>();
}
