// The constants of the appearance window.
#pragma once

#include <vector>

#include "zelgame/mount/model/constData/MountDefine.h"

struct TabListEntry;
struct BagRefreshInfo;

namespace ChangeAppearanceDefine {

namespace MOUNT_TYPE = MountDefine::MOUNT_TYPE;

/// The pages of the window: mounts, wings and weapons; `subIndex` is the kind.
std::vector<TabListEntry> TabView();
/// "坐骑", "羽翼" or "武器".
int kindNameText(int type);

/// The origin of the figures on the window's stage.
constexpr float MOUNT_OFFSETX = 20;
constexpr float MOUNT_OFFSETY = 40;
constexpr float SB_OFFSETX = -30;
constexpr float SB_OFFSETY = -200;

/// The item type of appearance items, their use effect, and the material subtype of their fragments.
constexpr int ITEM_TYPE = 30;
constexpr int ITEM_EFFECT = 26;
constexpr int FRAGMENT_SUBTYPE = 26;

/// The attributes in hundredths of a percent: the damage deepened, reduced, the critical damage and the resistance.
bool isPercentKind(int attributeType);
/// The change holds an appearance item or fragment.
bool touchesAppearance(const BagRefreshInfo& change);

}  // namespace ChangeAppearanceDefine
