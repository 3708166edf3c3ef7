// What the HUD asks of other features, and what its panels are told.
#pragma once

#include "zelgame/hud/HudDefine.h"

namespace Event {

struct OpenMiniMap {};

// The last buff of the main player, of its pet or of its target has gone.
struct CloseBuffListView {};
struct ClosePetBuffListView {};
struct CloseTargetBuffListView {};

struct UpdateMainPlayerActionEffect {};

struct ChangeBottomRightState {
    HudDefine::BottomRightState mode = HudDefine::ShowSkillIcon;
};

/// The function menu has unfolded over the skills, or folded away again.
struct FunctionMenuShown {
    bool show = false;
};

/// Folds the activity buttons away or unfolds them.
struct RefreshTopRightActivityBtnShow {
    bool show = false;
};

// What a map leaves of the HUD.
struct UpdateTopRightViewBtnsVisible {
    bool show = false;
};
struct UpdateTopRightViewRadarMapVisible {
    bool show = false;
};
struct UpdateBottomRightViewFuncBtnsVisible {
    bool show = false;
};
struct UpdateTopLeftViewVisible {
    bool show = false;
};
struct UpdateBottomMiddleChatVisible {
    bool show = false;
};

/// The whole bottom middle panel.
struct ChatViewVisible {
    bool show = false;
};

}  // namespace Event
