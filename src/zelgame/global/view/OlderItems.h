// The item constants and services of the older windows, as today's item table, quality looks, bag and tips give them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct GemstoneRow;
struct ItemDataRow;

namespace older {

/// The older tables' `uiid` codes are today's item types: an older cell reads a row's `type` where they read `uiid`.
namespace BagUICode {
constexpr int EQUIP = BagDefine::ItemType::PetEquip;
constexpr int ROLE_EQUIP = BagDefine::ItemType::PlayerEquip;
}  // namespace BagUICode

namespace ItemType {
constexpr int EQUIP_ROLE = BagDefine::ItemType::PlayerEquip;
constexpr int STONE = BagDefine::ItemType::Gem;
constexpr int FAKE_PROPS = BagDefine::ItemType::FakeProp;
}  // namespace ItemType

/// Colours and qualities run from 1 to 5, as today's quality looks do from green to red.
constexpr int FIRST_COLOR = 1;
constexpr int LAST_COLOR = 5;

struct ColorLook {
    /// 0 for none.
    int effectId = 0;
};
struct BoundLook {
    std::string_view icon;
    int effectId = 0;
};

/// The glow of each colour's frame: today's glows of item cells.
ColorLook ColorDefine(int color);
/// The frame and glow of each quality.
BoundLook EquipBoundIcon(int quality);
/// The text colour of each colour, for markup: today's name colours.
std::string_view Str_ColorDefine(int color);

constexpr int GOLD_TID = BagDefine::VirtualItem::Gold;
constexpr int GOLD_CARD_TID = 1030002;
/// The sample table has no gold bricks: the first is bound gold.
constexpr int GOLD_BRICK_1 = BagDefine::VirtualItem::BindGold;
/// The flights of gained items go above every window.
constexpr int ITEM_GAIN_ITEM_SHOW_ZORDER = 10000;

namespace Item {
void showEquipTip(int tid, int step, int strength);
void showItemTipUI(int tid, std::int64_t expiry, std::int64_t count);
/// A colour from 1 to 5 by the step, raised by one for every five of strength; none when both are 0.
std::optional<int> getEquipColor(int step, int strength);
Ptr<const GemstoneRow> getStoneAttr(int tid);
/// Of equipment by its step and strength, else its template's.
int getItemColor(int tid, int step, int strength);
}  // namespace Item

namespace Bag {
/// A piece of that template that the bag holds, or the template itself, with that step and strength.
::Item getEquip(int tid, int step, int strength);
}  // namespace Bag

namespace EquipInterface {
/// The bitmap font of a stone's level.
std::string getStoneLvFont(int level);
}  // namespace EquipInterface

}  // namespace older
