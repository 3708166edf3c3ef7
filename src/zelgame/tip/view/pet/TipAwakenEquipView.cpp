/*
 * Fills the tip of one awakening piece for a given pet or for none. Both active and an in-place
 * refresh end in refreshDataById, which stores the tid and the pet and then fills the head, the
 * list and the buttons. The list only grows by appending, so the order of the calls there is the
 * order on screen. The click handlers work from the stored tid and pet, and close the tip as they
 * hand over to another window or request.
 */
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

// Shared by both buttons; removal goes by this id, so adding and removing must use the same one.
constexpr int GLOW = 70028;
constexpr const char* CONFIRM_KEY = "TipAwakenEquipView";
constexpr const char* COMPOSE_VIEW = "PetAwakenMeterialCombine";

int qualityOf(const ItemDataRow& item) {
    return std::clamp(item.defaultcolor, 0, Quality::MaxTypeNumber);
}

/// Whether the stage lies beyond the one after the highest cleared.
bool isLockedStage(int stage) {
    // With stage 7 as the highest cleared, stage 8 is open and stage 9 is locked; with 0, stage 1
    // is open.
    return stage > PetAwakenDupController::getModel().getTopState() + 1;
}

}  // namespace

void TipAwakenEquipView::bindAllEvents() {
    bindEvent(_ui.panel.buttons.btnWear, &TipAwakenEquipView::onWearClick);
    bindEvent(_ui.panel.buttons.btnCombine, &TipAwakenEquipView::onCombineClick);
}

// The wear glow is added here and not in refreshDataById, so a refresh in place neither adds it
// twice nor loses it. It is put on even while showButtons keeps the button hidden.
void TipAwakenEquipView::active(int tid, const Shared<PetInfoVo>& pet) {
    refreshDataById(tid, pet);
    UIUtil::addEffectRo(_ui.panel.buttons.btnWear, GLOW);
}

// The tid and pet must be stored first, since showGetWays, showButtons and the click handlers read
// them from the fields. The tid needs a row in the item table.
void TipAwakenEquipView::refreshDataById(int tid, const Shared<PetInfoVo>& pet) {
    _tid = tid;
    _pet = pet;
    const ItemDataRow& item = *confById(table::item_data, tid);
    showTop(item);
    _ui.panel.list->clearItems();
    showAttributes(item);
    showGetWays();
    showButtons();
}

void TipAwakenEquipView::showTop(const ItemDataRow& item) {
    const auto& head = _ui.panel.head;
    head.labName->setText(item.name);
    UIUtil::setNameColorByStep(head.labName, qualityOf(item));
    head.labCount->setText(BagController::getModel().getCntByItemTId(item.id));
    PropItem::createItem(head.itemBox, PropsController::createPropsVo({.itemTid = item.id, .cnt = 0}),
                         {.notTips = true});
    const auto& colors = PetConst::EquipmentColor;
    // The lower bound is 1 here, unlike in qualityOf, so a piece of colour 0 takes the frame of
    // quality 1.
    const int quality = std::clamp(item.defaultcolor, 1, static_cast<int>(colors.size()));
    _ui.panel.imgTop->setState(nth(colors, quality).state);
}

void TipAwakenEquipView::addHeading(const std::string& text, int quality) {
    const auto heading = _ui.panel.list->addItem<layout::PetAwakingMaterialTips::Panel::Heading>();
    // States count from 0 and qualities from 1: quality 3 gives state 2. Quality 0 would give -1
    // and is clamped to the state of quality 1.
    heading.imgHeading->setState(std::clamp(quality - 1, 0, Quality::MaxTypeNumber - 1));
    heading.labHeading->setText(text);
}

void TipAwakenEquipView::showAttributes(const ItemDataRow& item) {
    const int quality = qualityOf(item);
    addHeading(lang(text::BaseAttributesTitle), quality);
    // Each entry gets its own row, but the fight value is worked out from totals by type: entries
    // of 100 and 50 of one type make two rows and one sum of 150.
    std::map<int, double> sums;
    // The attributes come from the compose recipe. A piece without one keeps the heading with no
    // rows under it, and its fight value comes from an empty map.
    if (const auto recipe = conf(table::pet_awaken_compose_cfg).find(item.id)) {
        for (const AttrEntry& attr : recipe->attr_list) {
            const auto row = _ui.panel.list->addItem<layout::PetAwakingMaterialTips::Panel::Attr>();
            row.labName->setText(AttributeConsts::getAttrDes(attr.type));
            row.labValue->setText("+" + std::to_string(attr.value));
            UIUtil::setNameColorByStep(row.labName, quality);
            UIUtil::setNameColorByStep(row.labValue, quality);
            sums[attr.type] += static_cast<double>(attr.value);
        }
    }
    _ui.panel.head.labFight->setText(UIUtil::transformAttrToFight(sums));
    // This heading belongs to the rows that showGetWays appends, so that method has to run next.
    addHeading(lang(text::GetWaysTitle), quality);
    _ui.panel.list->addItem<layout::PetAwakingMaterialTips::Panel::Line>().labLine->setVisible(false);
}

void TipAwakenEquipView::showGetWays() {
    const auto ways = PropsController::createPropsVo({.itemTid = _tid})->getGetWays();
    if (ways.empty()) {
        _ui.panel.list->addItem<layout::PetAwakingMaterialTips::Panel::NoGetWay>();
        return;
    }
    for (const GetWay& way : ways) {
        // A way to the stage choice that carries no argument counts as an ordinary way, with
        // neither lock nor count.
        const bool isStage = way.link == BagDefine::Source::PetAwakenDupChooseLv && way.argument;
        std::string caption = way.caption;
        const bool locked = isStage && isLockedStage(*way.argument);
        if (isStage && !locked) {
            const auto times = PetAwakenDupController::getModel().getLvTimes(*way.argument);
            if (times.dailyLimit != 0) {
                // Shows what is left of today's tries: a limit of 5 with 2 passed reads (3/5). A
                // limit of 0 adds no count.
                caption += fmt::format("({}/{})", times.dailyLimit - times.passedToday, times.dailyLimit);
            }
        }
        const auto line = _ui.panel.list->addItem<layout::PetAwakingMaterialTips::Panel::Way>();
        line.btnWay->setText(caption);
        line.btnWay->setGrayEnabled(locked);
        // A locked way is grey but still bound, so that a click can explain the lock. The way is
        // captured by value because the list it comes from ends with this method.
        bindEvent(line.btnWay, [this, way] { follow(way); });
    }
}

void TipAwakenEquipView::showButtons() {
    const auto& buttons = _ui.panel.buttons;
    // A refresh may switch to a piece that can't be composed, so the old glow goes before the new
    // state is known.
    UIUtil::removeEffect(buttons.btnCombine, GLOW);
    const auto recipe = conf(table::pet_awaken_compose_cfg).find(_tid);
    const bool wearable = _pet && PetModel::judgePetCanWearAwakenEquipByPetAndTid(*_pet, _tid);
    // Wearing comes first: composing is offered only when the pet can't wear the piece and the
    // recipe lists something to compose from. Without a pet both buttons and their box are hidden.
    const bool composable = _pet && !wearable && recipe && !recipe->equip_list.empty();
    buttons.btnWear->setVisible(wearable);
    buttons.btnCombine->setVisible(composable);
    buttons->setVisible(wearable || composable);
    if (composable && PetModel::checkAwakenMaterilCanCombine(_tid, true)) UIUtil::addEffectRo(buttons.btnCombine, GLOW);
}

void TipAwakenEquipView::onWearClick() {
    // The bag is asked at the click, not when the tip was filled, so a piece that has gone since
    // then just closes the tip.
    const auto pieces = BagController::getModel().getItemIdByItemTId(_tid);
    if (pieces.empty() || !_pet) return close();
    const std::string petId = _pet->getId();
    const std::int64_t itemId = pieces.front();
    // Holds copies of both ids and not the view, because the tip closes below while the
    // confirmation may still wait for an answer.
    const auto putOn = [petId, itemId] { PetController::get().reqPutOnEquip(petId, itemId); };
    if (_pet->isFree()) {
        TipController::get().showConfirmWithNomoreHint(
            CONFIRM_KEY, "该美人为非出战/贴身美人，穿戴装备不增加战斗力，是否要穿戴？", {PetController::get(), putOn});
    } else {
        putOn();
    }
    close();
}

void TipAwakenEquipView::onCombineClick() {
    // Copied before close, so that opening the window doesn't depend on the state of a closed tip.
    const auto pet = _pet;
    const int tid = _tid;
    close();
    openPetWindow(COMPOSE_VIEW, {pet, tid});
}

void TipAwakenEquipView::follow(const GetWay& way) {
    close();
    const bool isStage = way.link == BagDefine::Source::PetAwakenDupChooseLv && way.argument;
    // The lock is worked out again here, so a stage opened since the tip was filled can be
    // followed although its button is still grey.
    if (isStage && isLockedStage(*way.argument)) return TipController::get().showMsgOnNode("该关卡未解锁");
    PropsController::get().onGetWayClick({.id = way.link, .itemTid = _tid, .argument = way.argument});
}

void TipAwakenEquipView::deactive() {
    _ui.panel.list->clearItems();
    UIUtil::removeEffect(_ui.panel.buttons.btnWear, GLOW);
    UIUtil::removeEffect(_ui.panel.buttons.btnCombine, GLOW);
}
