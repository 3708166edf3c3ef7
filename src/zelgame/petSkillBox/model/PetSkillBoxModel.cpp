/*
 * Stores the pet protocol's answers in the model's parts and works out the red dots from them,
 * together with the bag's keys, the player's level and chips, and the depot's size. A panel answer
 * is announced here by events and followed by a forced key check. The opening, stone shop and
 * super-open answers are only stored, so telling the windows is left to the caller. The red-dot
 * tests keep nothing: each is computed anew from the current state.
 */
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "params/petSkillBox.h"
#include "params/pet_control.h"
#include "platform/base/Preferences.h"
#include "texts/petSkillBox.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petSkillBox/PetSkillBoxEvents.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"
#include "zelgame/tip/TipController.h"

using namespace PetSkillBoxDefine;

namespace {

struct ColorKey {
    const char* name;
    const char* selected;
    int color;
};
// The mark of a selected colour is that colour's number as text, so "isBlue" counts as selected
// only while it holds "2". SuperOpenColors::write() pairs its arguments with these rows by
// position, so the order green, blue, purple must stay.
constexpr ColorKey COLOR_KEYS[] = {{"isGreen", "1", GREEN}, {"isBlue", "2", BLUE}, {"isPurple", "3", PURPLE}};
constexpr const char* NEVER_SAVED = "0";
// Stored for a colour left unticked, so that it can be told from one that was never saved.
constexpr const char* NOT_SELECTED = "4";

// The player id in front keeps the choices of several players on one device apart.
std::string playerKey(const char* name) {
    return MainPlayData::get().getPlayerId() + name;
}

bool isBoxFuncOpen() {
    return FuncOpenController::get().isFuncOpen(FuncId::PetSkillBox, false);
}

}  // namespace

// Examples: "4", "2", "4" gives only blue, and "4", "4", "4" gives an empty list, not the default.
std::vector<int> SuperOpenColors::read() {
    std::vector<int> colors;
    bool anySaved = false;
    for (const ColorKey& key : COLOR_KEYS) {
        const std::string value = game().preferences().getString(playerKey(key.name), NEVER_SAVED);
        anySaved = anySaved || value != NEVER_SAVED;
        if (value == key.selected) colors.push_back(key.color);
    }
    if (!anySaved) return {GREEN, BLUE};
    return colors;
}

// Writes all three keys each time, so after one save read() no longer falls back on green and
// blue.
void SuperOpenColors::write(bool green, bool blue, bool purple) {
    const bool marks[] = {green, blue, purple};
    for (std::size_t i = 0; i < std::size(COLOR_KEYS); ++i)
        game().preferences().setString(playerKey(COLOR_KEYS[i].name), marks[i] ? COLOR_KEYS[i].selected : NOT_SELECTED);
    game().preferences().flush();
}

void PetSkillBoxModel::updateSkillBoxViewData(const SC_PET_XINFA_BOX_PANEL& packet) {
    // The gain is measured against the count still held, so this must run before the update
    // overwrites it. With 120 held and 150 in the packet the message says 30; an equal or lower
    // count shows nothing.
    if (packet.stone_count > getStoneCnt())
        TipController::get().showMsgOnNode(lang(text::SkillBoxStonesGained, packet.stone_count - getStoneCnt()));
    SkillBoxLadder::update(packet.boxes, packet.stone_count, packet.guide_index);
    fireGlobalEvent(Event::UpdateSkillBoxView{});
    fireGlobalEvent(Event::UpdatePetSkillBoxRedDot{});
    // Forced because the key test also depends on the current box, which the panel may have moved
    // without a change in the bag. The empty change is never looked at.
    onKeyCntUpdateHandler({}, true);
}

void PetSkillBoxModel::updateSkillBoxOpenData(const SC_PET_XINFA_BOX_OPEN& packet) {
    storeOpening(packet);
}

void PetSkillBoxModel::updateStoneShopData(std::int64_t stones, const std::vector<StoneShopOffer>& offers) {
    // The stones belong to the ladder, so the box tests count them at once, without waiting for a
    // new panel.
    setStones(stones);
    StoneShopOffers::update(offers);
}

void PetSkillBoxModel::updateSkillBoxSuperOpenData(const SC_PET_XINFA_BOX_SUPER_OPEN& packet) {
    _superOpen = {packet.xinfa_list, packet.add_xinfa_exp, packet.add_xinfa_chip};
}

// Even a forced call does nothing while the function is closed. A negative result is sent too, for
// example once the last key is spent.
void PetSkillBoxModel::onKeyCntUpdateHandler(const BagRefreshInfo& change, bool forceUpdate) {
    if (!forceUpdate && !BagModel::isItemCountChangedInBag(change, KEY_ITEMTID)) return;
    if (!isBoxFuncOpen()) return;
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::PetSkillBox, .show = checkHasKeyToExchange()});
    fireGlobalEvent(Event::UpdatePetSkillBoxRedDot{});
}

std::int64_t PetSkillBoxModel::getKeyCnt() const {
    return BagController::getModel().getCntByItemTId(KEY_ITEMTID);
}

int PetSkillBoxModel::depotCapacity() {
    return ConfigManager::getSystemParam(param::XinfaDepotSize);
}

bool PetSkillBoxModel::checkSkillWarehouseIsFull() const {
    return PetController::getModel().getDepotSize() >= depotCapacity();
}

bool PetSkillBoxModel::checkHasBoxToOpen() const {
    for (const SkillBoxRecord& box : getBoxDataList()) {
        // A cost equal to the stones held is enough. A box without a config row costs 0, so it
        // passes whenever it is current.
        if (box.state == STATE_CURRENT && costOf(box.index) <= getStoneCnt()) return true;
    }
    return false;
}

bool PetSkillBoxModel::isSuperOpenAvailable() {
    return FuncOpenController::get().isFuncOpen(FuncId::PetSkillSuperOpen, false);
}

// This test and the next two exclude one another. Without super open, level 74 can light only this
// one and level 75 only isOpenAllRed(); with super open, only isSuperOpenRed() can hold.
bool PetSkillBoxModel::isOpenRed() const {
    return !isSuperOpenAvailable() && MainPlayData::get().getLevel() < OPEN_ALL_LEVEL && checkHasBoxToOpen();
}

bool PetSkillBoxModel::isOpenAllRed() const {
    return !isSuperOpenAvailable() && MainPlayData::get().getLevel() >= OPEN_ALL_LEVEL && checkHasBoxToOpen();
}

bool PetSkillBoxModel::isSuperOpenRed() const {
    return isSuperOpenAvailable() && getStoneCnt() >= ConfigManager::getSystemParam(param::SuperOpenStoneMark) &&
           !checkSkillWarehouseIsFull();
}

bool PetSkillBoxModel::checkHasSkillChipToExchange() const {
    return MainPlayData::get().getPetSkillChip() >= CHIP_EXCHANGE_MARK;
}

// A key helps only below box 4, where the advance leads: with one key, current box 3 gives true,
// box 4 gives false, and so does a ladder without a current box.
bool PetSkillBoxModel::checkHasKeyToExchange() const {
    const auto current = currentBox();
    return getKeyCnt() > 0 && current && *current < HIGHER_POS;
}

bool PetSkillBoxModel::isRedOnFunc() const {
    return checkStoneShopHasFreeCnt() || checkHasSkillChipToExchange() || checkHasKeyToExchange() || isSuperOpenRed() ||
           isOpenAllRed() || isOpenRed();
}

// Reads the preferences again on each call. The reference is to a member, so a later call changes
// the list that an earlier caller still holds.
const std::vector<int>& PetSkillBoxModel::getColorSelect() {
    _selectColor = SuperOpenColors::read();
    return _selectColor;
}

void PetSkillBoxModel::RefreshRedOnClose() {
    fireGlobalEvent(Event::UpdatePetSkillBoxRedDot{});
}
