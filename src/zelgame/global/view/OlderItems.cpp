/*
 * Answers the older windows' questions about items from today's tables, bag and tips. Colours out
 * of range give no glow or frame, while text colours are clamped. The tip functions build a
 * temporary piece from a template id and hand it to the tip controller; `getEquip` looks in the
 * bag before it builds one.
 */
#include "zelgame/global/view/OlderItems.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace older {
namespace {

// Indexed by quality less `FIRST_COLOR`, so the order must follow the qualities from 1 to 5.
constexpr std::array<std::string_view, LAST_COLOR> BOUND_FRAMES{
    "com.img.quality1", "com.img.quality2", "com.img.quality3", "com.img.quality4", "com.img.quality5"};
constexpr int STRENGTH_PER_COLOR = 5;
/// The levels from which a stone's level shows in its brighter font.
constexpr int HIGH_STONE_LEVEL = 6;

bool isColor(int color) {
    return color >= FIRST_COLOR && color <= LAST_COLOR;
}

::Item pieceOf(int tid, int step, int strength, std::int64_t expiry = 0, std::int64_t count = 1) {
    const auto piece = PropsController::createPropsVo({.itemTid = tid, .cnt = count, .expTime = expiry, .step = step});
    // The strength is not among the values given at creation, so it is set on the finished piece.
    piece->strength = strength;
    return piece;
}

}  // namespace

ColorLook ColorDefine(int color) {
    return {.effectId = isColor(color) ? BagDefine::getQualityEffectIdByColor(color) : 0};
}

BoundLook EquipBoundIcon(int quality) {
    if (!isColor(quality)) return {};
    return {.icon = BOUND_FRAMES.at(quality - FIRST_COLOR), .effectId = BagDefine::getQualityEffectIdByColor(quality)};
}

std::string_view Str_ColorDefine(int color) {
    // Unlike the frames, this accepts 0 and clamps the rest: a negative colour reads entry 0, and
    // one too high reads the last.
    return Quality::PropNameColor.at(std::clamp(color, 0, Quality::MaxTypeNumber));
}

namespace Item {

void showEquipTip(int tid, int step, int strength) {
    const auto piece = pieceOf(tid, step, strength);
    TipController& tips = TipController::get();
    piece->getType() == BagDefine::ItemType::PetEquip ? tips.showPetEquipTips(piece) : tips.showPlayerEquipTips(piece);
}

void showItemTipUI(int tid, std::int64_t expiry, std::int64_t count) {
    // A count of 0 or less is shown as 1.
    TipController::get().showItemTips(pieceOf(tid, 0, 0, expiry, std::max<std::int64_t>(count, 1)));
}

// The division drops the remainder: step 2 with strength 7 gives 2 + 1 = 3. Step 0 with strength 3
// gives 0, which is raised to 1, and step 5 with strength 10 is held at 5.
std::optional<int> getEquipColor(int step, int strength) {
    if (step == 0 && strength == 0) return std::nullopt;
    return std::clamp(step + strength / STRENGTH_PER_COLOR, FIRST_COLOR, LAST_COLOR);
}

Ptr<const GemstoneRow> getStoneAttr(int tid) {
    return conf(table::gemstone).findFirst(&GemstoneRow::id, tid);
}

int getItemColor(int tid, int step, int strength) {
    const auto row = ConfigManager::getItemData(tid);
    if (!row) return 0;
    if (row->type == BagUICode::EQUIP || row->type == BagUICode::ROLE_EQUIP) {
        // Equipment with neither step nor strength has no colour of its own and falls through to
        // the template's. An unknown template gives 0.
        if (const auto color = getEquipColor(step, strength)) return *color;
    }
    return row->defaultcolor;
}

}  // namespace Item

namespace Bag {

::Item getEquip(int tid, int step, int strength) {
    // A held piece comes back as the bag has it; the step and strength asked for count only for a
    // piece made here.
    if (const auto held = BagModel::get().getItemByTid(tid)) return held;
    return pieceOf(tid, step, strength);
}

}  // namespace Bag

namespace EquipInterface {

std::string getStoneLvFont(int level) {
    return level >= HIGH_STONE_LEVEL ? "fonts/olderStoneLv2.fnt" : "fonts/olderStoneLv1.fnt";
}

}  // namespace EquipInterface

}  // namespace older
