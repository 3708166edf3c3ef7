/*
 * Builds a tab frame whose tabs come from BossFamilyConst::TAB_LIST, each with its own callbacks
 * for the red dot and for whether it is open. The base class does the paging; active, onShow and
 * addAllGlobalEventHandler each pass on to it beside their own work. The rampage tag is a child
 * added to the boss family's tab, brought up to date on each show and each daily activity update.
 */
#include "zelgame/bossFamily/view/BossFamilyMainView.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "schema/function_open.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/scene/SceneControlEvents.h"

namespace {

constexpr std::string_view SHEET = "ui/plist/worldboss.plist";
constexpr std::string_view ACTIVITY_TAG = "activityTag";
constexpr std::string_view ACTIVITY_TAG_PICTURE = "img_rampageTag.png";
/// The tag's centre from the tab's top left corner: on the tab's top edge, above its name and short of the tab over it.
constexpr float TAG_LEFT = 30;
constexpr float TAG_BELOW_TOP = 6;
constexpr int TAG_ORDER = 10;

// A dungeon type without a record counts as not challengeable, so its tab stays unlit.
bool canChallenge(int dupType) {
    const auto vo = DupMainController::getModel().getDupVo(dupType);
    return vo && vo->isDupCanChallenge();
}

/// Whether a tab is lit: the boss challenges' and multi-player dungeons' records, and the boss family's own.
std::function<bool()> redDotOf(int index) {
    using namespace BossFamilyConst::ViewIndex;
    // The answer is a callback and not a value, so the model is read each time the dot is asked
    // for. A tab number without a case stays unlit.
    switch (index) {
        case StressDup: return [] { return canChallenge(DupDefine::StressType); };
        case BossFamily: return [] { return BossFamilyController::getModel().isRedOnFunc(); };
        case DupMultiPlayer: return [] { return canChallenge(DupDefine::MultiType); };
        default: return [] { return false; };
    }
}

}  // namespace

void BossFamilyMainView::active(std::optional<int> page) {
    zel::WidgetManager::get().preloadResources(std::string(SHEET));
    FrameSmallTabView::active(page);
}

void BossFamilyMainView::onShow() {
    FrameSmallTabView::onShow();
    getCloseButton()->setVisible(true);
    updateBossFamilyActivityTag();
}

TabList BossFamilyMainView::getTabList() {
    TabList tabs;
    for (const BossFamilyConst::BossTab& tab : BossFamilyConst::TAB_LIST) {
        // Kept as a plain int so that openLimit can hold its own copy. That callback answers true
        // while the function is closed, hence its negation.
        const int funcId = tab.funcId;
        const std::string page(tab.pageName);
        // A function without a config row gives a tip that names level 0.
        const auto row = ConfigManager::getFunctionOpenCfg(funcId);
        tabs.push_back({
            .id = tab.index,
            .pageName = page,
            .tabName = lang(tab.tabName),
            .showRedDot = redDotOf(tab.index),
            .openLimit = [funcId] { return !FuncOpenController::get().isFuncOpen(funcId); },
            .tip = lang(text::FunctionOpensAtLevel, row ? row->open_level : 0),
        });
    }
    return tabs;
}

std::string BossFamilyMainView::getViewTitle() {
    return lang(text::BossWindowTitle);
}

void BossFamilyMainView::addAllGlobalEventHandler() {
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler(&BossFamilyMainView::onStartChangeFlyMap);
    addGlobalEventHandler<Event::DailyActivityUpdate>(&BossFamilyMainView::onDailyActivityUpdate);
}

void BossFamilyMainView::updateBossFamilyActivityTag() {
    const auto item = getTabItem(BossFamilyConst::ViewIndex::BossFamily);
    if (!item) return;
    // The tag is looked up by name first, so repeated calls reuse the one child instead of
    // stacking new ones.
    auto tag = item->getChild(std::string(ACTIVITY_TAG)).as<zel::Picturebox>();
    if (!tag) {
        tag = item->createChild<zel::Picturebox>(std::string(ACTIVITY_TAG));
        tag->setPictureName(std::string(ACTIVITY_TAG_PICTURE));
        // Positions count up from the tab's bottom edge: in a tab 50 high the tag's centre lies at
        // y 44.
        tag->setPosition(TAG_LEFT, item->getHeight() - TAG_BELOW_TOP);
        tag->setOrder(TAG_ORDER);
    }
    tag->setVisible(BossFamilyController::get().isInActivityTime());
}

void BossFamilyMainView::onDailyActivityUpdate() {
    updateBossFamilyActivityTag();
    // The cast is empty while another tab's page is current, and then only the tag changes.
    if (const auto page = getCurrentUI().as<BossFamilyView>()) page->initBossFamily();
}

void BossFamilyMainView::onStartChangeFlyMap(const Event::StartChangeFlyMap& change) {
    if (DupModel::checkEnterDup(change.oldMapType, change.mapType)) close();
}
