#include "zelgame/worldBoss/WorldBossController.h"

#include "core/utils/Lang.h"
#include "platform/base/NotYetBuilt.h"
#include "texts/common.h"
#include "zelgame/tip/TipController.h"

// The world boss has no window: the player who asks for it is told so, rather than left before a button that does
// nothing.
bool WorldBossController::tryOpenEnter() {
    TipController::get().showMsgOnNode(lang(text::FunctionNotOpenYet));
    return notYetBuilt(false);
}
