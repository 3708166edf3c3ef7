#include "core/mvc/ModuleRow.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"

void defineHundredFeedBackModule(ModuleRow& row) {
    row.controller<HundredController>();
}
