/*
 * Reveals the help button and fetches text and position inside the handler, so both are those of
 * the press.
 */
#include "zelgame/common/frames/NoTabFrames.h"

#include "core/utils/Lang.h"
#include "zelgame/tip/TipController.h"

void NoTabFrame::registerHelp(int langId) {
    const auto help = getFrameWidget("btnFrameHelp");
    help->setVisible(true);
    bindEvent(help, [this, langId] {
        TipController::get().showHelp(lang(langId), getFrameWidget("btnFrameHelp")->getScreenCenter());
    });
}
