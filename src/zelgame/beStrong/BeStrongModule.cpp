/*
 * Registers the feature's controller and its panel, which is given the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/beStrong/BeStrongController.h"
#include "zelgame/beStrong/model/BeStrongModel.h"
#include "zelgame/beStrong/view/BeStrongView.h"

void defineBeStrongModule(ModuleRow& row) {
    row.controller<BeStrongController>();
    row.view<BeStrongView>({.style = UIDefine::MODAL});
}
