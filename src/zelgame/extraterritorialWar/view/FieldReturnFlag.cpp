/*
 * Closes a field window, then settles the field's main window, which one path may open again and
 * the other closes as well.
 */
#include "zelgame/extraterritorialWar/view/FieldReturnFlag.h"

#include "core/mvc/BaseView.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"

void FieldReturnFlag::closeFrom(BaseView& view) const {
    view.close();
    if (_returnsToMain) ExtraterritorialWarController::get().openEnter();
}

void FieldReturnFlag::closeBoth(BaseView& view) {
    view.close();
    ExtraterritorialWarController::get().closeExtraterritorialWarView();
}
