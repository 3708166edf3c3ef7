/*
 * Describes the pages of the settings window as a list of tabs and, each time the window is
 * activated, writes the package version into its frame. The base frame gets the list through
 * getTabList, where a tab's id selects it and pageName names the view class to show.
 */
#include "zelgame/setting/view/SettingView.h"

#include "core/update/VersionData.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "texts/setting.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

TabList SettingView::getTabList() {
    using namespace SettingDefine;
    // Three names are fixed literals and the rest go through lang.
    return {{.id = TabSys, .pageName = "SettingSysTabView", .tabName = lang(text::SettingTabSystem)},
            {.id = TabHang, .pageName = "SettingHangTabView", .tabName = lang(text::SettingTabAutoBattle)},
            {.id = TabPush, .pageName = "SettingPushTabView", .tabName = lang(text::SettingTabPush)},
            {.id = TabChat, .pageName = "ChatSettingView", .tabName = lang(text::SettingTabChat)},
            {.id = Attack, .pageName = "AttackSettingView", .tabName = "战斗设置"},
            {.id = SafetyLock, .pageName = "SettingSafetyLockTabView", .tabName = "安全锁"},
            {.id = TabAdvise, .pageName = "SettingAdviseTabView", .tabName = lang(text::SettingTabFeedback)}};
}

void SettingView::active(std::optional<int> tab) {
    FrameTinyTabView::active(tab);
    const auto version = VersionData::get().getVersionInfo();
    // Without version info the label still gets its text, with 0 as the version.
    getFrameWidget("lb_version")
        .as<zel::Label>()
        ->setText(lang(text::PackageVersion, version ? version->packageVersion : 0));
}
