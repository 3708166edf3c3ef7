/*
 * Registers the example's controller and its window, a modal one with the touchClose option set.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/example/ExampleController.h"
#include "zelgame/example/model/ExampleModel.h"
#include "zelgame/example/view/ExampleView.h"

void defineExampleModule(ModuleRow& row) {
    row.controller<ExampleController>();
    row.view<ExampleView>({.style = UIDefine::MODAL, .touchClose = true});
}
