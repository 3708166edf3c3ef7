/*
 * Registers the treasure's controller with its packet protocol, and its window as a modal view.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/TrumpProtocol.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"
#include "zelgame/trump/view/TrumpView.h"

void defineTrumpModule(ModuleRow& row) {
    row.controller<TrumpController>().protocol<TrumpProtocol>();
    row.view<TrumpView>({.style = UIDefine::MODAL});
}
