#include "zelgame/global/view/OlderInit.h"

#include "zelgame/global/view/InfoTips.h"
#include "zelgame/global/view/OlderViewManager.h"
#include "zelgame/global/view/PlayerMenu.h"
#include "zelgame/global/view/TipsWindows.h"

namespace older {

void init() {
    UIManager& manager = UIManager::get();
    manager.registerWindow(std::string(TipsWindow::NAME), &TipsWindow::make);
    manager.registerWindow(std::string(Tips2Window::NAME), &Tips2Window::make);
    manager.registerWindow(std::string(PlayerMenu::NAME), &PlayerMenu::make);
    manager.registerWindow(std::string(InfoTipsPanel::NAME), &InfoTipsPanel::make);
    manager.registerWindow(std::string(InfoTips2Panel::NAME), &InfoTips2Panel::make);
}

}  // namespace older
