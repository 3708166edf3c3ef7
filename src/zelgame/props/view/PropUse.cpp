/*
 * Shows the front entry of a queue it does not own and works through the rest one by one.
 * setNotifiQueue has to come first; refreshContent then copies the front entry into _curData and
 * fills the card. A finished use, a tap on close and the time limit all lead to onCloseClick,
 * which takes the entry off the queue and calls refreshContent again, until an empty queue leads
 * to delayClose. The use itself goes to the controller for that kind of item or out as a global
 * event. _pending holds either the time limit or the delayed closing, not both.
 */
#include "zelgame/props/view/PropUse.h"

#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "params/bag.h"
#include "platform/base/Numbers.h"
#include "texts/bag.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace ItemType = BagDefine::ItemType;

constexpr double OFFER_SECONDS = 10;
constexpr double CLOSING_DELAY = 0.01;
constexpr int LEVEL_PILL_SUBTYPE = 4;

bool isPetExpBook(const PropsVo& item) {
    return item.getType() == ItemType::MATERIA &&
           Common::IsInList(BagDefine::PET_EXP_BOOK_SUBTYPE_LIST, item.getSubtype());
}

// Tests no item type, so it counts on the NumberChange case of use() to have chosen the item. A
// missing first effect parameter counts as 0 and makes the answer false.
bool isLevelPill(const PropsVo& item) {
    return item.getSubtype() == LEVEL_PILL_SUBTYPE && item.getEffect() == PropsDefine::PropEffect::Exp &&
           item.getEffectParam(1).value_or(0) != 0;
}

/// What goes to the HUD's list of improvements when the offer gets no answer; nothing for an offer that waits.
std::optional<Event::MODULE_OPRATE_NOTIFICATION> noticeFor(const GetPropNotifiEntry& entry) {
    const auto notice = [](int function, ModuleNotifiParams params = {}) {
        return Event::MODULE_OPRATE_NOTIFICATION{.funId = function, .show = true, .params = std::move(params)};
    };
    const PropsVo& item = *entry.data;
    const int subtype = item.getSubtype();
    if (item.getType() == ItemType::PlayerEquip) return notice(FuncId::Role_Attr, {.subType = subtype});
    if (item.getType() == ItemType::PetEquip)
        return notice(FuncId::Pet_Equip_Promt, {.index = entry.index, .pos = PetConst::getPosBySubtype(subtype)});
    // Has to stand before the subtype checks below, which would end in no notice for a book.
    if (isPetExpBook(item)) return notice(FuncId::Pet_Exp_Book_Promt, {.tid = item.itemTid});
    if (item.getType() != ItemType::MATERIA) return std::nullopt;
    if (subtype == BagDefine::SUBTYPE_HORSE_STEP_MATERIA) return notice(FuncId::Role_Mount);
    if (subtype == BagDefine::SUBTYPE_WING_STEP_MATERIA) return notice(FuncId::Role_Wing);
    return std::nullopt;
}

void wearOfferedPiece(const PropsVo& piece) {
    // A player exactly at the configured level still gets the window with the piece; direct
    // wearing starts one level above it.
    if (MainPlayData::get().level > ConfigManager::getSystemParam(param::DirectWearLevel))
        return BagController::get().reqOnEquip(piece.itemId);
    CharacterController::get().openNatureView(piece.getSubtype(), piece.itemId);
}

void inlayOfferedGem(const PropsVo& gem) {
    // Without a position above 0 no request goes out, yet the card still moves on to the next
    // entry.
    const int position = EquipGemController::getModel().getOneGemCanInlayBetter(gem.itemTid);
    if (position > 0) EquipGemController::get().reqGemStonePutOn(position, gem.itemTid);
}

void useOfferedMaterial(const GetPropNotifiEntry& entry) {
    const int subtype = entry.data->getSubtype();
    if (isPetExpBook(*entry.data)) {
        // Turns the subtype into a number counted from 1: the list's first subtype gives 1, and a
        // subtype two higher gives 3.
        const int book = subtype - BagDefine::PET_EXP_BOOK_SUBTYPE_LIST.front() + 1;
        fireGlobalEvent(Event::FAST_USE_PET_EXP_BOOK{entry.index, book});
    } else if (subtype == BagDefine::SUBTYPE_HORSE_STEP_MATERIA || subtype == BagDefine::SUBTYPE_WING_STEP_MATERIA) {
        PropsController::get().usePropGuide(*entry.data);
    }
}

}  // namespace

void PropUse::bindAllEvents() {
    bindEvent(_ui.panel.btnUse, &PropUse::useProp);
    bindEvent(_ui.panel.btnClose, &PropUse::onCloseClick);
}

void PropUse::deactive() {
    // The next item's card comes in its own place, unless a window stands it in another again.
    standInItsOwnPlace();
    // Without this, a time limit or closing still under way could run after the card has gone and
    // the queue pointer is null.
    _pending.dropCallbacks();
    _waitNotiProps = nullptr;
    _curData.reset();
}

void PropUse::setNotifiQueue(PromptQueue& queue) {
    _waitNotiProps = &queue;
    refreshContent();
}

void PropUse::delayClose() {
    // Cancels the time limit of the last entry. In the same way, a refreshContent that finds an
    // entry within the delay cancels this closing, so the card stays open.
    _pending.dropCallbacks();
    // With no current entry, a tap during the delay takes nothing off the queue.
    _curData.reset();
    game().timer().delayCallback(CLOSING_DELAY, {_pending, [this] { close(); }});
}

void PropUse::standIn(const engine::Rect& place) {
    _place = place;
    standInPlace();
}

void PropUse::standInItsOwnPlace() {
    _place.reset();
    _ui.panel->resetAlignment();
}

void PropUse::standInPlace() {
    if (!_place) return;
    const auto& panel = _ui.panel;
    const engine::Rect now = panel->getDerivedRect();
    // The foot is the middle of the edge at the rectangle's y. With the foot at (300, 100) and the
    // place's at (500, 40), the panel moves by (200, -60); a repeated call then moves it by
    // nothing.
    const engine::Vec2 foot{now.center().x, now.y};
    panel->setDerivedPosition(panel->getDerivedPosition() + engine::Vec2{_place->center().x, _place->y} - foot);
}

void PropUse::refreshContent() {
    if (!_waitNotiProps || _waitNotiProps->entries.empty()) return delayClose();
    _pending.dropCallbacks();
    // The entry stays in the queue while it is shown; onCloseClick removes it.
    _curData = _waitNotiProps->entries.front();
    const Item item = _curData->data;
    _ui.panel.name->setText(item->getName());
    UIUtil::setNameColorByStep(_ui.panel.name, item->getDefaultcolor());
    PropItem::createItem(_ui.panel.goodsicon, item);
    _ui.panel.btnUse->setText(lang(item->getType() == ItemType::PlayerEquip ? text::WordPutOn
                                   : item->getType() == ItemType::Gem       ? text::WordInlay
                                                                            : text::WordUseItem));
    // A longer name makes the card taller about its middle: its foot stays in its place.
    standInPlace();
    // An entry without a notice gets no time limit and waits for the player. Otherwise, after ten
    // seconds the notice goes out first and the entry is then dropped as if closed.
    if (const auto notice = noticeFor(*_curData)) {
        game().timer().delayCallback(OFFER_SECONDS, {_pending, [this, event = *notice] {
                                                         fireGlobalEvent(event);
                                                         onCloseClick();
                                                     }});
    }
}

void PropUse::onCloseClick() {
    if (_waitNotiProps && _curData) {
        // The reference stays valid while the queue shrinks, because _curData keeps its own copy
        // of the entry until refreshContent replaces it.
        const PropsVo& left = *_curData->data;
        _waitNotiProps->takeFirst();
        // One answer settles all entries of the same item for these two types: with three equal
        // cards waiting, the first close removes all three.
        if (left.getType() == ItemType::GirlCard || left.getType() == ItemType::NewYearActivity) {
            std::erase_if(_waitNotiProps->entries,
                          [&](const GetPropNotifiEntry& entry) { return entry.data->itemTid == left.itemTid; });
        }
    }
    refreshContent();
}

void PropUse::useProp() {
    // Stops the time limit before the use starts, so that it cannot send its notice or drop the
    // entry while the use is going on.
    _pending.dropCallbacks();
    // A copy: what the use opens may change the queue.
    const auto entry = _curData;
    if (!entry || use(*entry)) onCloseClick();
}

bool PropUse::use(const GetPropNotifiEntry& entry) {
    const PropsVo& item = *entry.data;
    switch (item.getType()) {
        case ItemType::PlayerEquip: wearOfferedPiece(item); break;
        case ItemType::Gem: inlayOfferedGem(item); break;
        case ItemType::PetEquip:
            fireGlobalEvent(Event::FAST_USE_PET_EQUIP{entry.index, PetConst::getPosBySubtype(item.getSubtype())});
            break;
        // The server refuses a card past the pet limit with that question, which only the client can ask.
        case ItemType::GirlCard: BagController::get().usePetCard(item, 1); break;
        case ItemType::MATERIA: useOfferedMaterial(entry); break;
        case ItemType::DRESS:
            // A dress without its first effect parameter sends no request, and the card stays
            // until the player closes it.
            if (!item.getEffectParam(1)) return false;
            if (!ItemUse::showOwnedDress(item)) BagController::get().reqBagUseByTid(item.itemTid, 1);
            break;
        case ItemType::ChangeAppearance: ChangeAppearanceController::get().useChangeAppeaProp(entry.data); break;
        case ItemType::NumberChange:
            // The dialog takes over the use of a pill, so the entry is kept. Other items of this
            // type fall through and are used as a whole stack.
            if (isLevelPill(item)) {
                TipController::get().showUseLvUpPropDialog(entry.data);
                return false;
            }
            [[fallthrough]];
        default: useWholeStack(item);
    }
    return true;
}

void PropUse::useWholeStack(const PropsVo& item) {
    const engine::Vec2 start = _ui.panel.btnUse->getDerivedPosition();
    // The int is just for the flying coins; the request below carries the full count. The coins
    // start from the button without waiting for an answer.
    const int coins = toInt(static_cast<double>(item.cnt));
    if (item.getCoinKind() == CoinKind::Gold) HudController::get().goldFlyToLeftTop(start, coins);
    if (item.getCoinKind() == CoinKind::BindGold) HudController::get().bindGoldFlyToLeftTop(start, coins);
    BagController::get().reqBagUseByTid(item.itemTid, item.cnt);
}
