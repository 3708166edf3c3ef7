// What one card of the pet manual shows and does.
#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "texts/petManual.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/manual/ManualRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using ManualRules::CardPanel;
namespace Gift = PetConst::GiftEffectType;

constexpr int READY_EFFECT = 70046;
constexpr float READY_EFFECT_SCALE = 0.8F;
constexpr int RAISED_EFFECT = 33008;
constexpr engine::Vec2 RAISED_EFFECT_OFFSET{5, 5};
constexpr const char* RAISED_SOUND = "ui_jnsj";
constexpr float MODEL_SCALE = 0.8F;
constexpr engine::Vec2 MODEL_FEET{0, -80};
/// Not collected: the figure and the card's back are drawn in this grey.
constexpr engine::Color LOCKED_GREY = engine::Color::rgb(80, 80, 80);
constexpr engine::Color FULL_COLOUR{};
constexpr int MARK_COLLECTED = 0;
constexpr int MARK_NOT_COLLECTED = 1;
constexpr double TICK_SECONDS = 1;
constexpr double BLINK_ALPHA = 0.1;
constexpr double BLINK_FADE = 0.9;
constexpr double BLINK_HOLD = 0.1;
// One round of the blink takes 0.9 + 0.1 + 0.9 + 0.1 = 2 seconds, so the highlight pulses once
// before the timer hides it. A change to the fade or the hold needs a matching change here.
constexpr double BLINK_SECONDS = 2;
constexpr float WAY_SPACING = 60;
constexpr float WAY_FIRST = 30;
constexpr const char* MORE_WAYS = "获取途径";
constexpr int PERCENT = 100;

/// A timed gift's card shows an award bar.
bool isTimedKind(std::optional<int> kind) {
    return kind == Gift::DailyAward || kind == Gift::OnceAward || kind == Gift::FlyShoes || kind == Gift::Alive ||
           kind == Gift::DailyGoldExchange;
}

// The timed kinds without Alive: that one has a bar, but a click on it shows the talent tip in
// onPetGiftClick.
bool isClaimedByClick(std::optional<int> kind) {
    return kind == Gift::DailyAward || kind == Gift::OnceAward || kind == Gift::FlyShoes ||
           kind == Gift::DailyGoldExchange;
}

std::string coloured(std::string_view text, int quality) {
    return QualityLooks::inNameColor(text, quality);
}

// Gives null both for a kind without a gift and for a gift level without a row, so callers have to
// test the result before they read a price or a name.
Ptr<const PicGiftRow> giftLevelOf(const PetInfoVo& entry) {
    const auto gift = entry.getGiftSkillId();
    return gift ? ConfigManager::getPetGiftCfg(*gift, entry.getGiftLevel()) : nullptr;
}

// Writes the held amount, a slash and the need. The held amount is green when it covers the need,
// an equal amount included, else red: with need 500 and have 300 the 300 is red.
void showPrice(Ptr<zel::RichLabel> label, std::int64_t need, std::int64_t have) {
    const std::string colour = need <= have ? "#00de2b" : "#fc1b1b";
    label->setText(fmt::format("<font color = {}>{}</font>/{}", colour, UIUtil::toChangeNumber(have), need));
}

}  // namespace

void PetManualView::onPetItemAdd(const zel::ItemEvent& event) {
    fillCard(Card{event.item}, event.index);
}

// Puts a reused card back to a neutral state before fillCard writes to it. What just some kinds
// show (the ready effect, the award bar, the red dot, the drop-down, the top level mark) must be
// cleared here, or it stays from the kind shown before.
void PetManualView::resetCard(const Card& card) {
    const auto& face = card.wtCard;
    // Ends the countdown that refreshItemAwardTime runs on the card. Without this a refill would
    // add one more ticking chain, and the old one would go on writing the former entry's time.
    card->stopAllActions();
    UIUtil::removeEffect(face.wtTalent.wtGiftBox.simgGift, READY_EFFECT);
    face.wtTalent.wtGiftBox.imgTalentProgress->setVisible(false);
    face.wtTalent.wtGiftBox.imgTalentRedDot->setVisible(false);
    face.wtTalent.labTalentGetState->setText("");
    face.scState.wtWays.btnWayToGet.imgMoreArrow->setFlippedY(false);
    face.scState.wtWays.btnChildBtn->setVisible(false);
    face.scState.imgMax->setVisible(false);
    UIUtil::setStarImgByStep(face.spbStar, 1);
}

// Fills a card from nothing, for a new list item as well as for a refresh. The figure has to exist
// before showCollected or showNotCollected, which look it up to tint it, and showCollected sets
// the bar's maximum before refreshItemAwardTime sets its value.
void PetManualView::fillCard(const Card& card, int index) {
    resetCard(card);
    const auto entry = entryAt(index);
    // An index past the last entry has no companion, so its card stays in the list but hidden.
    card->setVisible(static_cast<bool>(entry));
    if (!entry) return;
    const auto& face = card.wtCard;
    face.labName->setText(PetConst::convertPetName(entry->getPetOriginalName()));
    UIUtil::setNameColorByStep(face.labName, entry->getQuality());
    UIUtil::setStarImgByStep(face.spbStar, entry->getQuality());
    showFigure(card, *entry);
    blinkChosen(card, *entry);
    showOwnSkill(card, *entry);
    showGift(card, *entry);
    const bool isCollected = static_cast<bool>(PetController::getModel().getPetPicByTid(entry->getType()));
    if (isCollected)
        showCollected(card, *entry, giftLevelOf(*entry).get());
    else
        showNotCollected(card, *entry);
    const auto shown = _entries.at(index);
    // The handlers keep the index and look the entry up at click time, so after onGiftUpdate has
    // replaced an entry a click works on the new one.
    bindEvent(face.wtTalent.wtGiftBox.wtGift, [this, index] { onPetGiftClick(index); });
    bindEvent(face.scState.wtUpgradeBtn, [this, index] { onGiftLevelUpClick(index); });
    bindEvent(face.scState.wtUpgradeBtnWithItem, [this, index] { onGiftLevelUpClick(index); });
    bindEvent(face.scState.btnGetPet, [this, index] { onPetGetClick(index); });
    if (isCollected && isTimedKind(entry->getSkillAwardType())) refreshItemAwardTime(card, shown);
}

void PetManualView::showFigure(const Card& card, const PetInfoVo& entry) {
    const auto frame = card.wtCard.wtPetMod;
    // The same model only plays again.
    if (!UIUtil::findEffect(frame, entry.getModel())) frame->destroyAllChildren();
    UIUtil::addEffectRo(frame, entry.getModel(), {.offset = MODEL_FEET, .scale = MODEL_SCALE});
    bindEvent(frame, [this, tid = entry.getType()] { onPetItemModelClick(tid); });
}

void PetManualView::onPetItemModelClick(int tid) {
    // A companion that no card item gives has no tip to show.
    const auto kind = ConfigManager::getPetCfg(tid);
    if (kind && kind->item_id != 0) TipController::get().showTipsWithEffectByItemid(kind->item_id);
}

// Pulses the highlight on the kind that changeTab was asked to point out. The first fill of that
// kind's card uses the wish up, so a later refill hides the highlight instead of blinking again.
void PetManualView::blinkChosen(const Card& card, const PetInfoVo& entry) {
    const auto highlight = card.wtCard.imgGuide;
    highlight->stopAllActions();
    if (_chosenPet != entry.getType()) return highlight->setVisible(false);
    namespace act = engine::action;
    _chosenPet.reset();
    highlight->setVisible(true);
    // The pulse starts faint, not invisible: 0.1 * 255 = 25.5, which the cast cuts to 25.
    highlight->setOpacity(static_cast<int>(BLINK_ALPHA * 255));
    highlight->runAction(act::repeatForever(act::sequence(
        {act::fadeIn(BLINK_FADE), act::delay(BLINK_HOLD), act::fadeOut(BLINK_FADE), act::delay(BLINK_HOLD)})));
    // The timer fires two seconds later, when the card may be gone. The weak handle is then empty
    // and the callback does nothing.
    const Weak<zel::Widget> shown = highlight.get();
    game().timer().delayCallback(BLINK_SECONDS, {whileOpen(), [shown] {
                                                     if (const auto widget = shown.get()) {
                                                         widget->stopAllActions();
                                                         widget->setVisible(false);
                                                     }
                                                 }});
}

void PetManualView::showOwnSkill(const Card& card, const PetInfoVo& entry) {
    const auto& skill = card.wtCard.wtSkill;
    const auto own = entry.getSelfSkill();
    const auto row = own ? ConfigManager::getSkill(*own) : nullptr;
    skill->setVisible(static_cast<bool>(row));
    if (!row) return;
    PetLooks::showPetSkillInNode(skill.wtSkillIcon, *own, 0);
    // Qualities count from 1 and picture states from 0: quality 3 shows state 2. The gift's frame
    // in showGift follows the same rule.
    skill.wtSkillIcon.simgSkill->setState(entry.getQuality() - 1);
    skill.labSkillName->setText(row->name);
    UIUtil::setNameColorByStep(skill.labSkillName, entry.getQuality());
}

// Shows the gift at the entry's level, collected or not. Without a gift row the talent block is
// hidden and the miss is logged, and fillCard goes on with the rest of the card.
void PetManualView::showGift(const Card& card, const PetInfoVo& entry) {
    const auto& talent = card.wtCard.wtTalent;
    const auto level = giftLevelOf(entry);
    talent->setVisible(static_cast<bool>(level));
    if (!level) {
        log_error_once("the manual's kind {} has no gift row at level {}", entry.getType(), entry.getGiftLevel());
        return;
    }
    talent.labGiftDes->setText(ManualRules::giftText(*level, entry.getGiftFetchTimes()));
    talent.wtGiftBox.wtGift->setPictureName(fmt::format("icons/skills/{}.png", level->icon));
    talent.wtGiftBox.simgGift->setState(entry.getQuality() - 1);
}

void PetManualView::showCollected(const Card& card, const PetInfoVo& entry, const PicGiftRow* level) {
    const auto& face = card.wtCard;
    face.imgGetState->setState(MARK_COLLECTED);
    // The grey of an uncollected kind may still be on a reused card, so the frame, the figure and
    // the background all get their colour back.
    face.wtPetMod->setColor(FULL_COLOUR);
    if (const auto figure = UIUtil::findEffect(face.wtPetMod, entry.getModel())) figure->setColor(FULL_COLOUR);
    face.imgBottomBg->setColor(FULL_COLOUR);
    face.wtTalent.labTalentLv->setVisible(true);
    face.wtTalent.labTalentLv->setText(entry.getGiftIsActive() ? lang(text::LevelN, entry.getGiftLevel())
                                                               : lang(text::TalentInactive));
    face.wtTalent.labTalentGetState->setVisible(true);
    if (isTimedKind(entry.getSkillAwardType())) {
        face.wtTalent.wtGiftBox.imgTalentProgress->setAnimEnabled(false);
        // The maximum is at least 1, so that a total time of 0 does not leave the bar with an
        // empty range.
        face.wtTalent.wtGiftBox.imgTalentProgress->setMaximumValue(
            static_cast<double>(std::max<std::int64_t>(entry.getGiftTotolTime(), 1)));
    }
    // A gift without rows, or above its top row, shows as at the top.
    if (!level || entry.getGiftLevel() >= entry.getGiftMaxLevel()) {
        face.scState->setState(static_cast<int>(CardPanel::TopLevel));
        face.scState.imgMax->setVisible(true);
        return;
    }
    showLevelPrice(card, entry, *level);
}

// A row with skill_exp above 0 is paid in skill experience and its item cost is not looked at;
// otherwise it is paid in items of cost_type. onGiftLevelUpClick chooses in the same order, and
// the two must stay in step.
void PetManualView::showLevelPrice(const Card& card, const PetInfoVo& entry, const PicGiftRow& level) {
    const auto& panel = card.wtCard.scState;
    if (level.skill_exp > 0) {
        panel->setState(static_cast<int>(CardPanel::PaidInSkillExp));
        const std::int64_t have = MainPlayData::get().equipSkillExp;
        // An inactive gift cannot be raised, so its button stays disabled even when the price is
        // covered. A price of 500 with exactly 500 held counts as covered.
        const bool canPay = entry.getGiftIsActive() && level.skill_exp <= have;
        setWidgetEnabled(panel.wtUpgradeBtn, canPay);
        panel.wtUpgradeBtn.imgbtnRedDot->setVisible(canPay);
        showPrice(panel.labExpCost, level.skill_exp, have);
        return;
    }
    panel->setState(static_cast<int>(CardPanel::PaidInItems));
    const std::int64_t have = BagModel::get().getCntByItemTId(level.cost_type);
    const bool canPay = entry.getGiftIsActive() && level.cost_num <= have;
    // The icon is added as a child, so the former one has to go first or a refill would stack
    // them.
    panel.wtCostItem->destroyAllChildren();
    PropItem::createItem(panel.wtCostItem, PropsController::createPropsVo({.itemTid = level.cost_type}),
                         {.notShowCnt = true});
    panel.labItemCount->setText(fmt::format("{}/{}", have, level.cost_num));
    panel.labItemCount->setTextColor(canPay ? "good" : "bad");
    setWidgetEnabled(panel.wtUpgradeBtnWithItem, canPay);
    // The top 4 kinds get no red dot here, though their button is enabled by the same rule as the
    // others.
    panel.wtUpgradeBtnWithItem.imgbtnRedDot->setVisible(canPay && !entry.isTop4Pet());
}

// The counterpart of showCollected: it has to set the same pictures and labels the other way
// round, since the card may have shown a collected kind before. lockedPanel picks the panel from
// the entry and its progress.
void PetManualView::showNotCollected(const Card& card, const PetInfoVo& entry) {
    const auto& face = card.wtCard;
    face.imgGetState->setState(MARK_NOT_COLLECTED);
    face.wtPetMod->setColor(LOCKED_GREY);
    if (const auto figure = UIUtil::findEffect(face.wtPetMod, entry.getModel())) figure->setColor(LOCKED_GREY);
    face.imgBottomBg->setColor(LOCKED_GREY);
    face.wtTalent.labTalentGetState->setVisible(false);
    face.wtTalent.labTalentLv->setVisible(false);
    const int progress = PetController::getModel().getPetProgressByTid(entry.getType());
    const CardPanel panel = ManualRules::lockedPanel(entry, progress);
    face.scState->setState(static_cast<int>(panel));
    if (panel == CardPanel::Progress) {
        face.scState.labGetWay->setText(entry.getManualGetWay());
        face.scState.pbProgress->setValue(progress, PERCENT);
        face.scState.pbProgress.labProgress->setText(fmt::format("{}%", progress));
    } else if (panel == CardPanel::WaysToGet) {
        const auto position = positionOf(entry.getType()).value_or(0);
        showGetWay(card, entry, position);
        bindEvent(face.scState.wtWays, [this] { closeOpenDropDown(); });
    }
}

// ---- The timed award.

void PetManualView::refreshItemAwardTime(const Card& card, const Pet& entry) {
    // Shows the wait until the next award, then schedules itself again after one second. The chain
    // runs as an action on the card and ends when the card's actions are stopped by resetCard or
    // when the next award time is found to be 0; an award falling due does not end it.
    const auto& gift = card.wtCard.wtTalent;
    const auto kind = entry->getSkillAwardType();
    // Zero stands for no scheduled award, so the bar, the effect and the red dot go and no further
    // tick is started. The text stays empty for an inactive gift and where judgeFlyShoesHasHighest
    // holds.
    if (entry->getGiftNextAwardTime() == 0) {
        const bool saysNothing = PetModel::judgeFlyShoesHasHighest(*entry) || !entry->getGiftIsActive();
        gift.labTalentGetState->setText(saysNothing ? "" : lang(text::GiftAwardNone));
        gift.wtGiftBox.imgTalentProgress->setVisible(false);
        UIUtil::removeEffect(gift.wtGiftBox.simgGift, READY_EFFECT);
        gift.wtGiftBox.imgTalentRedDot->setVisible(false);
        return;
    }
    const auto wait = ManualRules::awardWait(entry->getGiftNextAwardTime(), GameData::get().getServerTime());
    if (wait.isDue) {
        refreshGiftDic(card, *entry);
    } else {
        gift.wtGiftBox.imgTalentProgress->setVisible(true);
        gift.wtGiftBox.imgTalentProgress->setValue(static_cast<double>(wait.barValue));
        gift.wtGiftBox.imgTalentRedDot->setVisible(false);
        // Two digits each, with leading zeros: 1 hour, 2 minutes and 5 seconds read 01:02:05.
        const std::string left = fmt::format("{:02}:{:02}:{:02}", wait.hours, wait.minutes, wait.seconds);
        gift.labTalentGetState->setText(kind == Gift::Alive ? "" : lang(text::GiftAwardIn, left));
    }
    namespace act = engine::action;
    // Card and entry are captured by value, because the action runs after this call has returned.
    // When onGiftUpdate replaces the entry of a shown card, the refill stops this chain and starts
    // one for the new entry.
    card->runAction(act::sequence(
        {act::delay(TICK_SECONDS), act::call({whileOpen(), [this, card, entry] {
                                                  const auto due = ManualRules::awardWait(
                                                      entry->getGiftNextAwardTime(), GameData::get().getServerTime());
                                                  if (due.isDue) {
                                                      card.wtCard.wtTalent.labTalentGetState->setText(
                                                          lang(text::GiftAwardReady));
                                                      refreshGiftDic(card, *entry);
                                                      card->stopAllActions();
                                                  }
                                                  refreshItemAwardTime(card, entry);
                                              }})}));
}

// Shows a gift whose waiting time is over. A DailyGoldExchange is ready at a fetch count of
// exactly 1, Alive is never ready, and other kinds are ready at once. An exchange with a count of
// 0 therefore gets neither text, dot nor effect.
void PetManualView::refreshGiftDic(const Card& card, const PetInfoVo& entry) {
    const auto& gift = card.wtCard.wtTalent;
    const auto kind = entry.getSkillAwardType();
    gift.wtGiftBox.imgTalentProgress->setVisible(false);
    const bool isReady = kind == Gift::DailyGoldExchange ? entry.getGiftFetchTimes() == 1 : kind != Gift::Alive;
    gift.wtGiftBox.imgTalentRedDot->setVisible(isReady);
    if (!isReady) {
        gift.labTalentGetState->setText("");
        UIUtil::removeEffect(gift.wtGiftBox.simgGift, READY_EFFECT);
        return;
    }
    gift.labTalentGetState->setText(lang(text::GiftAwardReady));
    UIUtil::addEffectRo(gift.wtGiftBox.simgGift, READY_EFFECT, {.scale = READY_EFFECT_SCALE});
}

// ---- Ways to get.

void PetManualView::showGetWay(const Card& card, const PetInfoVo& entry, int position) {
    // The number of ways decides: none shows the entry's own text without a click, one makes the
    // button itself the link, two or more turn it into the opener of a drop-down.
    const auto& ways = card.wtCard.scState.wtWays;
    // The old buttons and the old click belong to the kind that the card showed before and would
    // lead to that kind's sources.
    ways.btnChildBtn->destroyAllChildren();
    ways.btnChildBtn->setVisible(false);
    unbindEvent(ways.btnWayToGet);
    const auto list = ManualRules::waysToGet(entry.getConfigData()->map_description, entry.getConfigData()->connect);
    const int tid = entry.getType();
    if (list.size() <= 1) {
        ways.btnWayToGet->setText(list.empty() ? entry.getManualGetWay() : list.front().name);
        ways.btnWayToGet.imgMoreArrow->setVisible(false);
        if (!list.empty())
            bindEvent(ways.btnWayToGet, [this, link = list.front().linkId, tid] { onGetWayClick(link, tid); });
        return;
    }
    ways.btnWayToGet->setText(MORE_WAYS);
    ways.btnWayToGet.imgMoreArrow->setVisible(true);
    for (int i = 1; const ManualRules::WayToGet& way : list) {
        const auto button = _ui.btnGetWayModel->clone();
        button->setName(fmt::format("{}item{}", position, i));
        ways.btnChildBtn->addChild(button);
        button.as<zel::Button>()->setText(way.name);
        button->setVisible(true);
        // The buttons are stacked in steps of 60: the first sits at 60 * 1 + 30 = 90, the second
        // at 60 * 2 + 30 = 150.
        button->setPosition(ways.btnChildBtn->getContentSize().width / 2,
                            WAY_SPACING * static_cast<float>(i) + WAY_FIRST);
        bindEvent(button, [this, link = way.linkId, tid] { onGetWayClick(link, tid); });
        ++i;
    }
    bindEvent(ways.btnWayToGet, [this, card] { onGetWayBtnClicked(card); });
}

void PetManualView::onGetWayBtnClicked(const Card& card) {
    const auto& ways = card.wtCard.scState.wtWays;
    // Read before closeOpenDropDown, which hides this very drop-down when it is the open one. Read
    // afterwards, a second click would open it again instead of leaving it closed.
    const bool wasHidden = !ways.btnChildBtn->isVisible();
    closeOpenDropDown();
    if (!wasHidden) return;
    ways.btnChildBtn->setVisible(true);
    ways.btnWayToGet.imgMoreArrow->setFlippedY(true);
    _openDropDown = card.get();
}

// Keeps at most one drop-down open. _openDropDown is emptied in the same step as it is read, and a
// call with none open does nothing, so callers need not check first.
void PetManualView::closeOpenDropDown() {
    const auto open = std::exchange(_openDropDown, nullptr).get();
    if (!open) return;
    const auto& ways = Card{open}.wtCard.scState.wtWays;
    ways.btnChildBtn->setVisible(false);
    ways.btnWayToGet.imgMoreArrow->setFlippedY(false);
}

void PetManualView::onGetWayClick(int linkId, int tid) {
    if (linkId == BagDefine::Source::QINGYUAN_BOX) return LotteryBoxController::get().openEnterByMaterial();
    PropsController::get().openGetWayLink({.id = linkId, .itemTid = tid, .frontView = getName()});
}

// ---- Clicks.

void PetManualView::onPetGiftClick(int index) {
    // Decides between tip, talent book, payment window and award request. The order matters: kinds
    // not claimed by a click leave first, then a collected but inactive gift goes to the talent
    // book before its award time is looked at.
    const auto entry = findNth(_entries, index + 1);
    if (!entry) return;
    const Pet shown = *entry;
    const auto gift = shown->getGiftSkillId();
    if (!gift) return;
    const auto kind = shown->getSkillAwardType();
    const auto showTalent = [&] {
        auto skill = std::make_shared<PetSkillVo>(*gift);
        skill->setLevel(shown->getGiftLevel());
        TipController::get().showPetTalent(skill);
    };
    if (!isClaimedByClick(kind)) return showTalent();
    const bool isCollected = static_cast<bool>(PetController::getModel().getPetPicByTid(shown->getType()));
    // A talent that waits to be activated claims nothing: it is activated in the talent book.
    if (isCollected && !shown->getGiftIsActive()) {
        TipController::get().showMsgOnNode(lang(text::TalentWaitsInBook));
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Talent);
        return;
    }
    // A time above 0 is a scheduled award. One set for 1000 is due from server time 1000 on; at
    // 999 the click still shows the tip.
    if (shown->getGiftNextAwardTime() > 0) {
        const bool isDue = shown->getGiftNextAwardTime() <= GameData::get().getServerTime();
        if (!isDue) return showTalent();
        if (kind == Gift::DailyGoldExchange) return PetController::get().openPleasePayView(shown);
        return PetController::get().reqPicGiftAward(shown->getType(), *gift);
    }
    if (kind != Gift::DailyGoldExchange) return showTalent();
    if (isCollected) return PetController::get().openPleasePayView(shown);
    TipController::get().showMsgOnNode(lang(text::ExchangeNeedsPet));
}

// Tests the price again at the click and names what is short. The card does not change here but in
// onGiftUpdate, once the event for the raised gift arrives.
void PetManualView::onGiftLevelUpClick(int index) {
    const auto entry = entryAt(index);
    const auto level = entry ? giftLevelOf(*entry) : nullptr;
    if (!level) return;
    const auto request = [&] { PetController::get().reqPicGiftLvup(entry->getType(), level->id); };
    if (level->skill_exp > 0) {
        if (level->skill_exp <= MainPlayData::get().equipSkillExp) return request();
        return TipController::get().showMsgOnNode(lang(text::NotEnoughSkillExp));
    }
    if (level->cost_num <= BagModel::get().getCntByItemTId(level->cost_type)) return request();
    const int shortage = level->cost_type == PropsDefine::IDXiSuiDan     ? text::TalentLacksXiSuiDan
                         : level->cost_type == PropsDefine::IDPoZhangDan ? text::TalentLacksPoZhangDan
                                                                         : text::TalentLacksItems;
    TipController::get().showMsgOnNode(lang(shortage));
}

// At the limit, a count equal to PetFullNumber included, no fetch is sent. The player is offered
// the merge view instead and has to click again after making room.
void PetManualView::onPetGetClick(int index) {
    const auto entry = entryAt(index);
    if (!entry) return;
    if (PetController::getModel().getPetCount() >= PetConst::PetFullNumber) {
        TipController::get().showConfirm("", lang(text::TooManyPetsAsk),
                                         {whileOpen(), [] { PetController::get().openPetMergeView(); }}, {},
                                         {.sureText = "前往合体"});
        return;
    }
    PetController::get().reqFetchPet(entry->getType());
}

// The level in the message is read from the model, so it does not matter whether onGiftUpdate has
// already replaced the listed entry. Without a gift row the message is left out, while the effect
// and the sound still play.
void PetManualView::playLevelUpFeedback(const Card& card, const PetInfoVo& entry) {
    const auto collected = PetController::getModel().getPetPicByTid(entry.getType());
    const auto level = collected ? giftLevelOf(*collected) : nullptr;
    UIUtil::addEffectRo(card.wtCard.wtTalent.wtGiftBox.simgGift, RAISED_EFFECT,
                        {.offset = RAISED_EFFECT_OFFSET, .once = true, .remove = true});
    if (level) {
        TipController::get().showMsgOnNode(
            lang(text::TalentRaised, coloured(level->name, entry.getQuality()), collected->getGiftLevel()));
    }
    game().audio().playEffect(RAISED_SOUND);
}
