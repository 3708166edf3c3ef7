/*
 * Keeps the strengthening page in step with the bag, the suit and the server's answers, redrawing
 * from the models on each event. The selected position, _slotIndex, is the state most methods
 * share: selectSlot sets it, and the panel, cost, blessing and request methods build a fresh
 * StrengthSlot from it. A click on the strengthen button goes through sendStrengMsg, which checks
 * before it sends; the answer arrives as an EquipStrengRes event, which plays the impact and,
 * after a pause, the outcome. Bag and suit events can move the selection without a click, through
 * refreshCostRows and chooseSlot. _showLv is separate and concerns the weapon figure alone.
 */
#include "zelgame/forging/view/EquipIntensifyView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/equip_data.h"
#include "schema/player_artifact_data.h"
#include "texts/forging.h"
#include "texts/guide.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/common/Motions.h"
#include "zelgame/common/WornSlotWidgets.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/model/topics/StrengthRules.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/TipEvents.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

namespace {

using StrengthRequest::Verdict;
// Positions count from 1 up to and including this number, so loops over the slots start at 1.
constexpr int SLOTS = BagDefine::PlayerEquipMaxNum;
constexpr float ARROW_BOUNCE = 10;
constexpr double ARROW_BOUNCE_SECONDS = 0.5;
constexpr float SLOT_CELL_SCALE = 1.29F;
// An effect number also serves as its handle: the number that adds an effect later finds or
// removes it on the same widget.
constexpr int BLESS_FULL_EFFECT = 70131;
constexpr float BLESS_EFFECT_X = 55;
constexpr int SUIT_RISE_EFFECT = 70132;
constexpr int IMPACT_EFFECT = 70053;
constexpr int SUCCESS_EFFECT = 70054;
constexpr int FAILURE_EFFECT = 70055;
constexpr engine::Vec2 IMPACT_OFFSET{15, 0};
constexpr engine::Vec2 SUCCESS_OFFSET{20, 0};
constexpr engine::Vec2 FAILURE_OFFSET{0, 20};
// The wait between the start of the impact effect and playResult.
constexpr double SUCCESS_PAUSE = 0.7;
constexpr double FAILURE_PAUSE = 0.8;
// Any other result is played as a failure.
constexpr int RESULT_SUCCESS = 1;
/// A failure at a level that may fall back.
constexpr int RESULT_SECOND_FAILURE = 3;
constexpr double REQUEST_ARROW_SECONDS = 2;
constexpr double WEAPON_REFRESH_DELAY = 0.1;
constexpr int LAST_SUIT = 15;
constexpr int SHOWN_AHEAD_FROM = 12;
constexpr engine::Vec2 COPPER_TIP_AT{100, 20};
constexpr auto ENOUGH_COLOR = "#00b001";

std::string plus(int level) {
    return fmt::format("+{}", level);
}

void setEnoughColor(Ptr<zel::Label> label, bool isEnough) {
    label->setTextColor(isEnough ? Color::parseStr(ENOUGH_COLOR) : Color::RED);
}

}  // namespace

void EquipIntensifyView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.page.pagestate.wt7.streng, {EQUIP_STRENGTH_GUIDE, 1});
    // A new page has _autoState 0, so the tick starts hidden; active sets it again from the state
    // the page has kept.
    _ui.page.pagestate.wt7.auto_.yesbox->setVisible(false);
}

void EquipIntensifyView::bindAllEvents() {
    for (int position = 1; position <= SLOTS; ++position) {
        // The position is captured by value, since the loop variable is gone when the click comes.
        bindEvent(slotWidget(position), [this, position] { selectSlot(position); });
    }
    const auto& panel = _ui.page.pagestate;
    bindEvent(panel.wt7.streng, [this] {
        // The sound belongs to the click: it plays even when sendStrengMsg then refuses the
        // request.
        game().audio().playEffect("ui_dzdj");
        sendStrengMsg(1);
    });
    bindEvent(panel.wt7.btnQuickStreng, &EquipIntensifyView::onQuickStreng);
    bindEvent(panel.wt7.auto_, &EquipIntensifyView::onAutoClicked);
    bindEvent(_ui.showArea.model, &EquipIntensifyView::openShowWindow);
    bindEvent(_ui.showArea.leftArrow, [this] { stepWeapon(-1); });
    bindEvent(_ui.showArea.rightArrow, [this] { stepWeapon(1); });
    bindEvent(_ui.wt10.btnTips,
              [this] { TipController::get().showHelp(lang(text::SuitHelp), _ui.wt10.btnTips->getDerivedPosition()); });
    bindEvent(panel.bless.btnTips, [this] {
        TipController::get().showHelp(lang(text::BlessingHelp), _ui.page.pagestate.bless.btnTips->getDerivedPosition(),
                                      "属性说明");
    });
    bindEvent(_ui.page.btn1, &EquipIntensifyView::onFirstLink);
    bindEvent(_ui.page.btn2, &EquipIntensifyView::onSecondLink);
    // Does nothing for an empty slot, as there is no worn item to describe.
    bindEvent(_ui.page.equip, [this] {
        if (const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(_slotIndex))
            TipController::get().showPlayerEquipTips(worn);
    });
}

void EquipIntensifyView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<BagAdd>([this] {
        // Passing true lets the refresh leave a slot whose material has run short and select one
        // that can pay.
        refreshMessageView(true);
        refreshEquipmentView(false);
    });
    addGlobalEventHandler<BagUpdate, BagDel>([this] { refreshMessageView(true); });
    addGlobalEventHandler<UpdateEquipSuitInfo>(&EquipIntensifyView::refreshSuitProgress);
    // No event is named for these three: its type comes from the handler's own parameter.
    addGlobalEventHandler(&EquipIntensifyView::onDivine);
    addGlobalEventHandler(&EquipIntensifyView::onSuitLevel);
    addGlobalEventHandler(&EquipIntensifyView::onResult);
}

Ptr<zel::Widget> EquipIntensifyView::slotWidget(int position) const {
    return wornSlotWidget(_ui.equipment, position);
}

// The order matters. The full equipment refresh hides the selection frame of each slot, and
// refreshSuitProgress then ends in chooseSlot, which shows one frame again. The other way round,
// no slot would look selected. _slotIndex is set to 1 first so that chooseSlot has a valid slot to
// fall back on.
void EquipIntensifyView::active(int /*subIndex*/) {
    for (int position = 1; position <= SLOTS; ++position) slotWidget(position)->setIntParam("tag", position);
    _slotIndex = 1;
    _ui.page.equip->setVisible(true);
    // The level after the one reached.
    _showLv = std::min(ForgingConst::MaxWeaponLv, WeaponModels::reachedLevel(BagModel::get().getEquipSuitLevel()) + 1);
    // deactive leaves _autoState alone, so auto-buy stays as the player set it when the same page
    // object is opened again.
    _ui.page.pagestate.wt7.auto_.yesbox->setVisible(isAutoBuy());
    refreshEquipmentView(true);
    refreshMessageView();
    refreshSuitProgress();
    refreshWeaponShow();
}

void EquipIntensifyView::deactive() {
    _weapons.release();
    UIUtil::removeEffect(_ui.page.pagestate.bless.blessBar, BLESS_FULL_EFFECT);
    removeResultEffects();
    // Drops an outcome that onResult has scheduled on the root widget, which would otherwise play
    // after the page has closed.
    getRootWidget()->stopAllActions();
    removeArrow();
    // sendStrengMsg may have led to this window when material was short; it must not outlive the
    // page.
    if (game().ui().isOpened("FastBuyView")) game().ui().close("FastBuyView");
}

void EquipIntensifyView::refreshEquipmentView(bool isFull) {
    for (int position = 1; position <= SLOTS; ++position) refreshSlot(position, isFull);
}

// An arrow bounces where a strengthening can be paid, or where the blessing is full.
void EquipIntensifyView::refreshSlot(int position, bool isFull) {
    const layout::IntensifySlot cell{slotWidget(position)};
    const BagModel& bag = BagModel::get();
    const auto worn = bag.getPlayerEquipOnBodyByPos(position);
    const StrengthSlot slot = StrengthSlot::of(position);
    cell.blabLevel->setText(plus(slot.level));
    // The icon, frame and red dot change only on a full refresh; a light one updates the level
    // text and the arrow.
    if (isFull) {
        cell.selectFrame->setVisible(false);
        cell.blabLevel->setVisible(true);
        if (worn) {
            PropItem::createItem(cell.icon, PropsVo::createByReward({.tid = worn->itemTid, .num = 0}),
                                 {.notTips = true, .notShowCnt = true});
            UIUtil::setRedDocVisible(cell, false);
        } else {
            PropItem::clear(cell.icon);
            // On an empty slot the dot means that the depot holds a piece which could be worn
            // here.
            UIUtil::setRedDocVisible(cell, !bag.getPlayerEquipInDepotByType(position).empty());
        }
        cell.icon->setVisible(worn != nullptr);
    }
    // Without a next level there is nothing to pay for, so slot.next is tested before copper and
    // material. Holding exactly the cost is enough.
    const bool canPay = slot.next && slot.copperCost() <= MainPlayData::get().getCopper() &&
                        slot.materialHeld() >= slot.materialCount();
    // A full blessing shows the arrow even when copper or material is short.
    const bool showsArrow = worn && !slot.isMax() && (canPay || slot.isBlessFull());
    cell.up->setVisible(showsArrow);
    // Refreshes come often, so the bounce starts only if none is running; a second one would be
    // added on top of the first.
    if (showsArrow && cell.up->getNumberOfRunningActions() == 0)
        Motions::bob(cell.up, ARROW_BOUNCE, ARROW_BOUNCE_SECONDS);
    if (showsArrow) return;
    // Stopped half way up, the arrow would start its next bounce from there.
    cell.up->stopAllActions();
    cell.up->setOffset({});
}

void EquipIntensifyView::selectSlot(int position) {
    // The old frame is hidden before _slotIndex changes, because afterwards the old position is
    // lost. Selecting the same slot again also works: its frame goes off and on.
    layout::IntensifySlot{slotWidget(_slotIndex)}.selectFrame->setVisible(false);
    _slotIndex = position;
    layout::IntensifySlot{slotWidget(position)}.selectFrame->setVisible(true);
    if (BagModel::get().getPlayerEquipOnBodyByPos(position)) {
        _ui.page->setState(1);
        // Called without fromBag, so that refreshCostRows cannot pick another slot and enter
        // selectSlot again from here.
        refreshMessageView();
    } else {
        _ui.page->setState(0);
        showNoEquipment(position);
    }
}

void EquipIntensifyView::showNoEquipment(int position) {
    // The same depot test decides in onFirstLink where the first button leads, so texts and
    // targets must be changed together.
    const bool hasSpare = !BagModel::get().getPlayerEquipInDepotByType(position).empty();
    _ui.page.rlabNoEquip->setText(hasSpare ? "<text>穿上装备才能强化<br/>点击以下途径穿戴</text>"
                                           : "<text>您还没有此类装备<br/>点击以下途径获取</text>");
    _ui.page.btn1->setText(hasSpare ? "立即前往" : "个人BOSS");
    _ui.page.btn2->setVisible(!hasSpare);
}

void EquipIntensifyView::onFirstLink() {
    // The depot is asked again at the click, so the target follows what it holds now, not what it
    // held when the button was labelled. This way out leaves the smithy open, while the one to the
    // boss page closes it.
    if (!BagModel::get().getPlayerEquipInDepotByType(_slotIndex).empty()) {
        CharacterController::get().openNatureView(_slotIndex);
        return;
    }
    if (!FuncOpenController::get().isFuncOpen(FuncId::Dup_Stress, true)) return;
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::StressDup);
    ForgingController::get().closeExit();
}

void EquipIntensifyView::onSecondLink() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::BossFamily, true)) return;
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::BossFamily);
    ForgingController::get().closeExit();
}

void EquipIntensifyView::refreshMessageView(bool fromBag) {
    const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(_slotIndex);
    const StrengthSlot slot = StrengthSlot::of(_slotIndex);
    if (worn) {
        PropItem::createItem(_ui.page.equip, PropsVo::createByReward({.tid = worn->itemTid, .num = 0}),
                             {.notTips = true, .scale = SLOT_CELL_SCALE, .notShowCnt = true});
    }
    _ui.page.slotLevel->setText(plus(slot.level));
    const auto& panel = _ui.page.pagestate;
    // At the top level there is no next row, so cost, blessing and rate are left alone and only
    // the reached values are shown. If slot.current is missing, the old labels stay.
    if (slot.isMax()) {
        panel->setState(0);
        _ui.page.labTarget->setText("");
        if (slot.current) {
            panel.labMaxAttr->setText(AttributeConsts::getAttrDes(slot.current->base_attr_index));
            panel.labMaxValue->setText(std::to_string(slot.current->base_attr_val));
            panel.labMaxFight->setText(std::to_string(slot.current->combat));
        }
        return;
    }
    panel->setState(1);
    refreshBlessBar();
    // With fromBag this call may select another slot, which runs refreshMessageView again for it.
    // The local slot is then the old one, so refreshNextLevel must not be given it; it reads
    // _slotIndex anew and fills in the new slot.
    refreshCostRows(fromBag);
    refreshNextLevel();
}

// With a full blessing the one-key button names the suit row's level, and the gains are those of that level.
void EquipIntensifyView::refreshNextLevel() {
    const StrengthSlot slot = StrengthSlot::of(_slotIndex);
    const auto& panel = _ui.page.pagestate;
    const bool isFull = slot.isBlessFull();
    // At level 4 with a blessing that isn't full the target is 5. With a full one it is whatever
    // oneKeyTarget gives, which may lie several levels up, and the gains below then cover the
    // whole jump.
    const int target = isFull ? slot.oneKeyTarget() : slot.level + 1;
    const auto row = conf(table::player_equipstr_data).find(_slotIndex);
    const auto reached = row ? findNth(row->lvs, target) : nullptr;
    // Without a table row for the target the labels keep their former text.
    if (!reached) return;
    _ui.page.labTarget->setText(fmt::format("(+{})", target));
    panel.labAttr->setText(AttributeConsts::getAttrDes(reached->base_attr_index));
    panel.labValue->setText(std::to_string(reached->base_attr_val));
    panel.labFight->setText(std::to_string(reached->combat));
    // Without a current row the whole value counts as gain. From 90 to 120 the label shows ↑30;
    // with no current row it shows ↑120.
    const std::int64_t valueUp = reached->base_attr_val - (slot.current ? slot.current->base_attr_val : 0);
    const std::int64_t fightUp = reached->combat - (slot.current ? slot.current->combat : 0);
    panel.labValueUp->setText(fmt::format("↑{}", valueUp));
    panel.labFightUp->setText(fmt::format("↑{}", fightUp));
    // Taken from the current level's row, not the target's, and ignored when the blessing is full,
    // since the rate is then shown as 100%.
    const bool isFallRate = !isFull && slot.current && slot.current->is_fall == 1;
    panel.scStrengRate->setState(isFallRate ? 0 : 1);
    // The table holds hundredths of a percent: 3550 becomes 35.5. The text goes to both labels
    // below, so it is right whichever state the box is in.
    const std::string rate = isFull ? "100%" : fmt::format("{}%", numberText(slot.next->strsuccesspro / 100.0));
    panel.scStrengRate.labRate->setText(rate);
    panel.scStrengRate.labRateFall->setText(rate);
    panel.wt7->setState(isFull ? 1 : 0);
    if (isFull && slot.suitRow) panel.wt7.btnQuickStreng->setText(fmt::format("一键强化至+{}", slot.suitRow->strlevel));
}

void EquipIntensifyView::refreshBlessBar() {
    const StrengthSlot slot = StrengthSlot::of(_slotIndex);
    const auto& bless = _ui.page.pagestate.bless;
    bless.blessBar->setValue(slot.blessPercent(), 100);
    bless.lab9->setText(std::to_string(slot.blessing));
    // The blessing can drop again or belong to another slot after a selection, so the glow is
    // taken off here as well as in deactive.
    if (!slot.isBlessFull()) return UIUtil::removeEffect(bless.blessBar, BLESS_FULL_EFFECT);
    // The glow stays on between refreshes; without this test each refresh at full blessing would
    // add another.
    if (!UIUtil::findEffect(bless.blessBar, BLESS_FULL_EFFECT))
        UIUtil::addEffectRo(bless.blessBar, BLESS_FULL_EFFECT, {.offset = engine::Vec2{BLESS_EFFECT_X, 0}});
    // Fired on each refresh that finds the blessing full, not just when it fills up, so handlers
    // must bear repeats.
    fireGlobalEvent(Event::BlessFull{});
}

void EquipIntensifyView::refreshCostRows(bool fromBag) {
    const StrengthSlot slot = StrengthSlot::of(_slotIndex);
    const auto& panel = _ui.page.pagestate;
    panel.labCopper->setText(std::to_string(slot.copperCost()));
    setEnoughColor(panel.labCopper, slot.copperCost() <= MainPlayData::get().getCopper());
    const int material = slot.materialTid();
    // A tid of 0 means that no material is named; the cell and the name are then left as they are.
    if (material != 0) {
        const Item item = PropsVo::createByReward({.tid = material, .num = 0});
        PropItem::createItem(panel.materialCell, item, {.notShowCnt = true});
        panel.labMaterialName->setText(item->getName());
        UIUtil::setNameColorByStep(panel.labMaterialName, item->getDefaultcolor(), NameColors::ExceptBag);
    }
    const bool isEnough = slot.materialHeld() >= slot.materialCount();
    panel.labMaterialNum->setText(fmt::format("({}/{})", slot.materialHeld(), slot.materialCount()));
    setEnoughColor(panel.labMaterialNum, isEnough);
    // Only a shortage of material moves the selection; a lack of copper just turns its label red.
    // With auto-buy on, the selection stays, and it also stays when no slot can pay.
    if (fromBag && !isAutoBuy() && !isEnough) {
        if (const auto payable = CharacterController::get().getStrengEnoughPos()) selectSlot(*payable);
    }
}

// The weakest slot worth a red dot; with auto-buy the weakest worn; else the weakest that can pay; else it stays.
void EquipIntensifyView::chooseSlot() {
    // Each source is asked only if those before it gave nothing, so their order is the order of
    // preference.
    const CharacterController& character = CharacterController::get();
    std::optional<int> chosen = character.getCanbeStrongPos();
    if (!chosen && isAutoBuy()) chosen = character.getMinStrLvPos();
    if (!chosen) chosen = character.getStrengEnoughPos();
    // Falling back on the current slot still calls selectSlot, which shows its frame and refreshes
    // its panel. active relies on this after its full refresh has hidden the frames.
    selectSlot(chosen.value_or(_slotIndex));
}

void EquipIntensifyView::refreshSuitProgress() {
    const ForgingModel& model = ForgingController::getModel();
    const int progress = model.getEquipProgress();
    if (model.getEquipCurNum() >= LAST_SUIT) {
        _ui.wt10->setState(1);
    } else {
        _ui.wt10->setState(0);
        _ui.wt10.blab1->setText(plus(model.getEquipNextNum()));
        // The number of the band that the next level opens, counting from 1. With a band of 3,
        // next level 6 gives 6 / 3 + 1 = 3.
        _ui.wt10.blab2->setText(std::to_string(model.getEquipNextNum() / StrengthSlot::BAND + 1));
        // The bar's target is read before setValue below replaces it, so the flash plays only when
        // progress has risen. Its offset moves 40 for each slot: at progress 3 it is 120 - 190 =
        // -70.
        if (_ui.wt10.imgBar->getTargetValue() < progress) {
            UIUtil::addEffect(
                _ui.wt10.barEffect, SUIT_RISE_EFFECT,
                {.offset = engine::Vec2{40.0F * static_cast<float>(progress) - 190, 0}, .once = true, .remove = true});
        }
        _ui.wt10.imgBar->setValue(progress, BagDefine::PlayerEquipMaxNum);
        _ui.wt10.lab12->setText(fmt::format("{}/8", progress));
    }
    // Runs in both states, so each suit update may move the player's selection.
    chooseSlot();
}

void EquipIntensifyView::onSuitLevel(const Event::SuitStrengLevelUpdate& event) {
    // Updates the band texts from the event's level alone; the bar and the count wait for
    // refreshSuitProgress.
    if (event.level >= LAST_SUIT) return _ui.wt10->setState(1);
    _ui.wt10->setState(0);
    // floorDiv rounds down, which matters for a level below 0. With a band of 3, level -1 gives
    // next level 0 and band number 1, where plain division would give 3 and 2. Level 4 gives 6 and
    // 3, matching refreshSuitProgress.
    _ui.wt10.blab1->setText(plus(StrengthSlot::BAND * (floorDiv(event.level, StrengthSlot::BAND) + 1)));
    _ui.wt10.blab2->setText(std::to_string(floorDiv(event.level, StrengthSlot::BAND) + 2));
}

void EquipIntensifyView::onDivine(const Event::DivineUpdate& event) {
    // Shows the figure of the band just reached, while active shows the one after it. With a band
    // of 3, level 6 gives 6 / 3 + 1 = 3, if the maximum allows it.
    _showLv = std::min(ForgingConst::MaxWeaponLv, floorDiv(event.level, StrengthSlot::BAND) + 1);
    // Only _showLv comes from the event; the later refresh reads the reached level from BagModel.
    // whileOpen() ties the callback to the open page.
    game().timer().delayCallback(WEAPON_REFRESH_DELAY, {whileOpen(), [this] { refreshWeaponShow(); }});
}

void EquipIntensifyView::refreshWeaponShow() {
    const auto& show = _ui.showArea;
    show.leftArrow->setVisible(_showLv > 1);
    show.rightArrow->setVisible(_showLv < ForgingConst::MaxWeaponLv);
    _weapons.show(show.model, _showLv);
    show.mountName->setPictureName(fmt::format("icons/trump/divine{}.png", _showLv));
    show.blabClassNum->setText(fmt::format("{}\n阶", Common::getChineseNum(_showLv).value_or("")));
    const int reached = WeaponModels::reachedLevel(BagModel::get().getEquipSuitLevel());
    const auto reachedRow = conf(table::player_artifact_data).find(reached);
    const auto shownRow = conf(table::player_artifact_data).find(_showLv);
    // A missing table row counts as a fight value of 0.
    const std::int64_t reachedFight = reachedRow ? reachedRow->combat : 0;
    _ui.powerNum->setText(std::to_string(reachedFight));
    // Compares the shown figure with the reached one: 800 against 500 gives ↑300. Stepping back to
    // a lower figure can make it negative, and the label is then hidden.
    const std::int64_t more = (shownRow ? shownRow->combat : 0) - reachedFight;
    _ui.TotalFightPowerUp->setVisible(more > 0);
    _ui.TotalFightPowerUp->setText(fmt::format("↑{}", more));
}

void EquipIntensifyView::stepWeapon(int step) {
    const int level = _showLv + step;
    // The arrows are hidden at both ends, but the range is held here too, since _showLv picks the
    // picture and the table row.
    if (level < 1 || level > ForgingConst::MaxWeaponLv) return;
    _showLv = level;
    refreshWeaponShow();
}

void EquipIntensifyView::openShowWindow() {
    const int suit = BagModel::get().getEquipSuitLevel();
    // Opens the window one band ahead while there is still some way to go. With a band of 3, suit
    // level 4 asks for 7, while 12 asks for 12.
    ForgingController::get().openStrengShowView(suit < SHOWN_AHEAD_FROM ? suit + StrengthSlot::BAND : suit);
}

void EquipIntensifyView::sendStrengMsg(int times) {
    // The hint has done its work once a request is tried, whether or not it is then sent.
    removeArrow();
    // The auto-buy state is part of the check, so the verdict can depend on it.
    const Verdict verdict = StrengthRequest::check(_slotIndex, isAutoBuy());
    if (verdict == Verdict::Send) {
        sendNetMsg(CS_EQUIP_STRENGTH{.pos = _slotIndex, .kind = 0, .times = times, .auto_buy = _autoState});
        return;
    }
    // Each refusal gets its message; only a shortage of copper or material also offers a way to
    // get more.
    TipController::get().showMsgOnNode(lang(StrengthRequest::messageOf(verdict)));
    if (verdict == Verdict::CopperShort) {
        TipController::get().showHowToBeRich(TipDefine::GoldType::FullSilver,
                                             TopCurrencyConst::GetWay(TipDefine::GoldType::FullSilver), COPPER_TIP_AT);
    } else if (verdict == Verdict::MaterialShort) {
        ShopController::get().fastBuyById(StrengthSlot::of(_slotIndex).materialTid(), ShopDefine::PayType::Gold, true);
    }
}

void EquipIntensifyView::onQuickStreng() {
    game().audio().playEffect("ui_dzdj");
    // Unlike sendStrengMsg, this hands slot and auto-buy state to the controller without a verdict
    // or message here.
    ForgingController::get().csQuickStrength(_slotIndex, _autoState);
}

void EquipIntensifyView::onAutoClicked() {
    // The state flips inside the callback, so as long as the lock holds the action back, both
    // _autoState and the tick stay as they were.
    SettingController::get().operationLockView(SettingDefine::ShopBuy, [this] {
        _autoState = isAutoBuy() ? 0 : 1;
        _ui.page.pagestate.wt7.auto_.yesbox->setVisible(isAutoBuy());
    });
}

void EquipIntensifyView::onResult(const Event::EquipStrengRes& event) {
    // Cancels the outcome still waiting from an earlier result. When results come quickly, only
    // the latest one gets to play.
    getRootWidget()->stopAllActions();
    removeResultEffects();
    const bool isSuccess = event.result == RESULT_SUCCESS;
    // On success the new level appears at once, ahead of the success effect. A failure doesn't
    // refresh the panel from here.
    if (isSuccess) refreshMessageView();
    // The hammer's impact leads in; the outcome shows after a pause.
    UIUtil::addEffect(_ui.page.effect, IMPACT_EFFECT, {.offset = IMPACT_OFFSET, .once = true, .remove = true});
    // The result is copied into the lambda because the event reference doesn't last until the
    // delayed call.
    performWithDelay(getRootWidget(), {this, [this, result = event.result] { playResult(result); }},
                     isSuccess ? SUCCESS_PAUSE : FAILURE_PAUSE);
}

void EquipIntensifyView::playResult(int result) {
    const auto effect = _ui.page.effect;
    if (result == RESULT_SUCCESS) {
        UIUtil::addEffect(effect, SUCCESS_EFFECT, {.offset = SUCCESS_OFFSET, .once = true, .remove = true});
        game().audio().playEffect("ui_qhcg");
        return;
    }
    // Two sounds mark a failure: ui_qhsb at once, and this one when the effect ends. For result 3
    // it is ui_qhsbdj, otherwise ui_qhsb again. The captured pointer stays valid, as it points to
    // a string literal.
    const auto* const closingSound = result == RESULT_SECOND_FAILURE ? "ui_qhsbdj" : "ui_qhsb";
    UIUtil::addEffect(
        effect, FAILURE_EFFECT,
        {.offset = FAILURE_OFFSET, .once = true, .remove = true, .onDone = {this, [closingSound] {
                                                                                game().audio().playEffect(closingSound);
                                                                            }}});
    game().audio().playEffect("ui_qhsb");
}

void EquipIntensifyView::removeResultEffects() {
    // Nothing records which of the three is still playing, so all are removed.
    for (const int effect : {IMPACT_EFFECT, SUCCESS_EFFECT, FAILURE_EFFECT})
        UIUtil::removeEffect(_ui.page.effect, effect);
}

void EquipIntensifyView::showArrow(int itemTid) {
    const StrengthSlot slot = StrengthSlot::of(_slotIndex);
    // Silent unless the item is the one this slot needs and the strengthening could be paid now,
    // copper included.
    if (itemTid != slot.materialTid() || slot.materialHeld() < slot.materialCount() ||
        slot.copperCost() > MainPlayData::get().getCopper())
        return;
    // Clears the former arrow and its timer first; an old timer left running would take the new
    // arrow away too early.
    removeArrow();
    const auto button = _ui.page.pagestate.wt7.streng;
    GuideController::get().createGuideArrow(button, lang(text::GuideStrengthenOnce),
                                            GuideDefine::GUIDE_ARROW_DIR::LEFT);
    // Held weakly, so the page doesn't keep the button alive for the sake of the arrow.
    _lastGuideBtn = button.get();
    _arrowTimer = game().timer().delayCallback(REQUEST_ARROW_SECONDS, {whileOpen(), [this] { removeArrow(); }});
}

void EquipIntensifyView::removeArrow() {
    // May be called with no arrow up: the timer is then 0 and the weak button empty. It is also
    // the timer's own callback, and resetting both fields makes a second call find nothing left to
    // remove.
    game().timer().stopDelayCallback(_arrowTimer);
    _arrowTimer = 0;
    if (const auto button = _lastGuideBtn.get()) GuideController::get().removeGuideArrowOf(button);
    _lastGuideBtn = {};
}
