/*
 * Registers the buff popup's controller and its view in the PROP style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/buffList/BuffListController.h"
#include "zelgame/buffList/view/BuffListView.h"

void defineBuffListModule(ModuleRow& row) {
    row.controller<BuffListController>();
    row.view<BuffListView>({.style = UIDefine::PROP});
}
