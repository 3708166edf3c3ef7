/*
 * Makes the older windows known in two steps: `init` first adds their host views to the game's
 * view list, then registers the panels by name with the older view manager. Nothing is opened
 * here; the manager gets each panel's name with its `make` function.
 */
#include "zelgame/global/view/OlderInit.h"

#include "core/GameMode.h"
#include "core/base/TypeId.h"
#include "core/ui/UI.h"
#include "core/ui/ViewClass.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/view/InfoTips.h"
#include "zelgame/global/view/OlderViewManager.h"
#include "zelgame/global/view/PlayerMenu.h"
#include "zelgame/global/view/RewardTips.h"
#include "zelgame/global/view/TipsWindows.h"
#include "zelgame/global/view/WaittingUI.h"

namespace older {
namespace {

// Builds the entry from the host's own type and name, and puts every host under
// `GlobalController`, so the calls in `listHosts` differ only in type, style and order.
template <class Host>
void listHost(const ViewListEntry& entry) {
    ViewClass host = ViewClass::of<Host>(viewName<Host>(), entry);
    host.ctrl = TYPE_ID<GlobalController>;
    game().ui().addView(host);
}

void listHosts() {
    // Both confirmation windows share one entry, so a change to its style or order affects the two
    // alike.
    const ViewListEntry confirmation{.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP};
    listHost<TipsUI>(confirmation);
    listHost<TipsUI2>(confirmation);
    listHost<PlayerMenuUI>(entryFor(kTransparent | kTouch2Close));
    listHost<InfoTipsUI>(entryFor(UI_EFFECT_TOUCHCLOSE_TRANSPARENT));
    listHost<InfoTips2UI>(entryFor(UI_EFFECT_TOUCHCLOSE_TRANSPARENT));
    listHost<RewardTips>(entryFor(kGray | kScaleIn | kScaleOut | kFull));
    listHost<WaittingUI>(entryFor(FIRST_TEMP_LABEL));
}

}  // namespace

void init() {
    listHosts();
    UIManager& manager = UIManager::get();
    manager.registerWindow(std::string(TipsWindow::NAME), &TipsWindow::make);
    manager.registerWindow(std::string(Tips2Window::NAME), &Tips2Window::make);
    manager.registerWindow(std::string(PlayerMenu::NAME), &PlayerMenu::make);
    manager.registerWindow(std::string(InfoTipsPanel::NAME), &InfoTipsPanel::make);
    manager.registerWindow(std::string(InfoTips2Panel::NAME), &InfoTips2Panel::make);
    manager.registerWindow(std::string(RewardTipsPanel::NAME), &RewardTipsPanel::make);
}

}  // namespace older
