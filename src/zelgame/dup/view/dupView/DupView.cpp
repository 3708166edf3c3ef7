/*
 * Builds the lobby's tabs from DupDefine::TabList and settles which one it opens on. active()
 * hands the frame a kind only when getTabList() holds a tab for it; without one the choice falls
 * to getDefaultPosition(). The advance kind also sets a flag that getDefaultPosition() reads, and
 * opens its own frame after the lobby's.
 */
#include "zelgame/dup/view/dupView/DupView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "schema/function_open.h"
#include "texts/common.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/SceneControlEvents.h"

namespace {

bool isOpen(int funcId) {
    return FuncOpenController::get().isFuncOpen(funcId);
}

// A kind without a record counts as not challengeable, so its tab shows no red dot.
bool canChallenge(DupDefine::DupType type) {
    const auto vo = DupMainController::getModel().getDupVo(type);
    return vo && vo->isDupCanChallenge();
}

int openLevel(int funcId) {
    const auto row = ConfigManager::getFunctionOpenCfg(funcId);
    return row ? row->open_level : 0;
}

}  // namespace

void DupView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, getCloseButton(), {EXP_DUP_OPEN_GUIDE, 3});
    // The close button serves two guides; this condition holds the second back while the exp
    // dungeon's guide passes its check for step 3.
    followGuide(*this, getCloseButton(), {PUSH_DUP, 3},
                {.when = [] { return !GuideController::get().checkGuideById(EXP_DUP_OPEN_GUIDE, 3); }});
}

void DupView::active(std::optional<int> dupType) {
    const TabList tabs = getTabList();
    const bool isListed = dupType && std::ranges::find(tabs, *dupType, &TabListEntry::id) != tabs.end();
    // Set before the frame's active(), so that getDefaultPosition() reads the value of this
    // opening and not of the last one.
    _isUnderAdvancePage = dupType == DupDefine::PushType;
    // The frame finds a tab by its id, which is its kind.
    FrameSmallTabView::active(isListed ? dupType : std::nullopt);
    // The advance dungeon has no tab: its page stands in a frame of its own over the lobby.
    if (dupType == DupDefine::PushType) game().ui().open<DupPushFrameView>();
}

TabList DupView::getTabList() {
    TabList tabs;
    for (const DupDefine::DupTab& tab : DupDefine::TabList) {
        // A kind whose page is still to come has no tab.
        if (!game().ui().hasView(tab.pageName)) continue;
        // Copied out of the loop's entry because the callbacks below outlive it; they look up the
        // open state at each call, while the tip's level is fixed here.
        const int funcId = tab.funcId;
        const DupDefine::DupType type = tab.tabType;
        tabs.push_back({
            .id = type,
            .pageName = std::string(tab.pageName),
            .tabName = tab.tabName != 0 ? lang(tab.tabName) : std::string(tab.tabTitle),
            .showRedDot = [type, funcId] { return isOpen(funcId) && canChallenge(type); },
            .openLimit = [funcId] { return !isOpen(funcId); },
            .tip = lang(text::FunctionOpensAtLevel, openLevel(funcId)),
        });
    }
    return tabs;
}

int DupView::getDefaultPosition() const {
    const TabList& tabs = getTabData();
    const auto open = std::ranges::find_if(tabs, [](const TabListEntry& tab) { return !tab.openLimit(); });
    // Positions count from 1: if the third tab is the first open one, 2 + 1 gives 3. With every
    // tab locked the result is 1, or 0 for no tab under the advance page.
    if (open != tabs.end()) return static_cast<int>(open - tabs.begin()) + 1;
    return _isUnderAdvancePage ? 0 : 1;
}

std::string DupView::getViewTitle() {
    return lang(text::WordDungeon);
}

void DupView::addAllGlobalEventHandler() {
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler(&DupView::onStartChangeFlyMap);
}

void DupView::onStartChangeFlyMap(const Event::StartChangeFlyMap& change) {
    if (DupModel::checkEnterDup(change.oldMapType, change.mapType)) close();
}
