#include "core/mvc/ModuleRow.h"
#include "zelgame/beStrong/BeStrongController.h"
#include "zelgame/beStrong/model/BeStrongModel.h"

void defineBeStrongModule(ModuleRow& row) {
    row.controller<BeStrongController>();
}
