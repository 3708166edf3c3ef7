#include "core/mvc/ModuleRow.h"
#include "zelgame/example/ExampleController.h"
#include "zelgame/example/model/ExampleModel.h"

void defineExampleModule(ModuleRow& row) {
    row.controller<ExampleController>();
}
