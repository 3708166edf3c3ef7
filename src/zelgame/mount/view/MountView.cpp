/*
 * Supplies the mount window's tabs, taken from MountDefine, and its title to the full-screen
 * frame.
 */
#include "zelgame/mount/view/MountView.h"

#include "core/utils/Lang.h"
#include "texts/mount.h"
#include "zelgame/mount/model/constData/MountDefine.h"

TabList MountView::getTabList() {
    return MountDefine::TabView();
}

std::string MountView::getViewTitle() {
    return lang(text::MountWindowTitle);
}
