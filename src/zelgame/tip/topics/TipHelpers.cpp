#include "zelgame/tip/topics/TipHelpers.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"

class TipInstructionView;

void TipHelpers::closeHelp() {
    game().ui().close<TipInstructionView>();
}
