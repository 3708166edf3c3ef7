/*
 * Runs the star pulse page: the star nodes, the cost panel, the total power and an endless chain
 * of meteors and rotating pictures. Activation measures the nodes and starts a motion that
 * onUpdate steps until it stands still. A click on an unlocked star plays the outward motion,
 * whose end opens the level-up view for `_clickStarId`; reEnter brings the stars back. Unlock,
 * level-up and bag events redraw the parts they touch. The upgrade red dot is shared by all stars
 * through `_redDocIndex` and `_showUpgrade`, which must change together: 0 goes with false, a star
 * id with true.
 */
#include "zelgame/pet/view/star/PetStarView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace action = engine::action;
using StarPulseRules::StarState;

// Length of half a beat: the highlight grows for 0.5 s and shrinks for 0.5 s, one beat a second.
constexpr double PULSE_SECONDS = 0.5;
constexpr float PULSE_SCALE = 1.1F;
constexpr double BLINK_SECONDS = 0.2;
// On the scale of fadeTo, where blink returns to 255, this is about a tenth of full opacity.
constexpr int BLINK_LOW = 26;
// Fading in and fading out take this long each, so together they fill ROTATE_SECONDS and the
// picture is gone just as its turn ends.
constexpr double ROTATE_FADE = 0.5;
constexpr double ROTATE_SECONDS = 1;
constexpr float ROTATE_DEGREES = 180;
constexpr const char* LEVEL_UP_VIEW = "PetStarDevView";

// Also handed to StarPulseRules::getStarLook, which gets its material counts through it.
int heldOf(int tid) {
    return static_cast<int>(BagModel::get().getCntByItemTId(tid));
}

/// The materials of the cost panel, each once: the level-up material first, then those of the unlocks.
std::vector<int> costTids(const PetStarVo& data) {
    std::vector<int> shown;
    for (const auto& item : data.getCostItem()) {
        // The list is searched rather than sorted, because the order matters: entry i belongs to
        // row i of the cost panel in both updateItemInfo and updateItemNum. Tids 5, 7, 5 give 5,
        // 7.
        if (!Common::IsInList(shown, item.itemTid)) shown.push_back(item.itemTid);
    }
    return shown;
}

std::string starName(const StarPulseUnlockRow& row) {
    return row.star_pulse_name;
}

}  // namespace

// The nodes are listed in star order, since `node` finds them by position.
PetStarView::PetStarView(const ViewContext& context)
    : View(context), _nodes{_ui.stage.wtStar01, _ui.stage.wtStar02, _ui.stage.wtStar03, _ui.stage.wtStar04,
                            _ui.stage.wtStar05, _ui.stage.wtStar06, _ui.stage.wtStar07, _ui.stage.wtStar08} {}

// Star ids count from 1. There is no clamping here, so callers keep the id between 1 and
// STAR_NODES.
const layout::StarNode& PetStarView::node(int starId) const {
    return nth(_nodes, starId);
}

PetStarVo& PetStarView::data() const {
    return PetController::getModel().getPetStarVo();
}

// The upper bound for loops over the table's stars. If the table has ten stars and the page eight
// nodes, it returns 8 and logs the mismatch, so the extra stars do not appear and no loop runs
// past the nodes.
int PetStarView::starCount() const {
    const int count = data().getStarCount();
    if (count > STAR_NODES) log_error_once("the star pulse page holds {} stars; the table has {}", STAR_NODES, count);
    return std::min(count, STAR_NODES);
}

void PetStarView::bindAllEvents() {
    // Binds every node whatever the table holds; active hides the spare ones. The id is captured
    // by value, so each handler keeps its own star.
    for (int star = 1; star <= STAR_NODES; ++star) {
        node(star).click->setParam("StarId", std::to_string(star));
        bindEvent(node(star).click, [this, star] { onClickStar(star); });
    }
    bindEvent(_ui.stage.btnCheck, &PetStarView::onShowAttr);
    bindEvent(_ui.stage.btnTips, &PetStarView::onHelp);
    bindEvent(_ui.stage.costPanel, &PetStarView::onShowItemTips);
}

void PetStarView::onShowAttr() {
    PetController::get().requsetTotalAttr();
    openPetWindow("PetStarAttrView");
}

void PetStarView::onHelp() {
    TipController::get().showHelp(lang(text::StarHelp), _ui.stage.btnTips->getDerivedPosition());
}

void PetStarView::onShowItemTips() {
    TipController::get().showHelp(lang(text::StarMaterialHelp), _ui.stage.costPanel->getDerivedPosition(),
                                  lang(text::StarMaterialHelpTitle));
}

void PetStarView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetStarView::onUnlocked);
    addGlobalEventHandler(&PetStarView::onLevelUp);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::PetStarPowerRefresh>(&PetStarView::updateTotalPowr);
    addGlobalEventHandler<Event::PetStarConnectRefresh>([this] {
        for (int star = 1; star <= starCount(); ++star) updateStarState(star);
    });
}

// The nodes are measured and the motion started before updates are enabled, because onUpdate
// switches itself off when it finds no motion running. The call without an index only hides the
// rotating pictures; effectRandom then starts the chain.
void PetStarView::active(int /*petIndex*/, const ViewArg& /*extra*/) {
    if (const auto frame = game().ui().findView<PetViewMaster>()) frame->setTitleVisible(false);
    enterEffect();
    for (int star = 1; star <= STAR_NODES; ++star) node(star)->setVisible(star <= starCount());
    enableUpdate(true);
    refreshView();
    initStarRotateEffect();
    effectRandom();
}

// Measured at every activation: the page's place in the pet window is known only once it is shown there.
void PetStarView::initDerivedPos() {
    _derivedPosList.clear();
    _starDerivedPos.clear();
    for (int star = 1; star <= starCount(); ++star) {
        // Done before measuring: refreshStarPos moves the nodes, and a position left by an earlier
        // motion would otherwise be taken for the star's home.
        node(star)->resetAlignment();
        _derivedPosList.push_back(node(star)->getDerivedPosition());
        _starDerivedPos.push_back(node(star).click->getDerivedPosition());
    }
}

void PetStarView::enterEffect() {
    initDerivedPos();
    _motion.enter(_derivedPosList, _starDerivedPos);
}

// Updates went off when the entry motion ended, so they are enabled again, after goOut has set the
// motion running.
void PetStarView::outEffect() {
    _motion.goOut();
    enableUpdate(true);
}

// Besides the motion, the ambient chain has to be stopped, as each of its effects starts the next
// one. The red dot is forgotten too, so the next activation chooses afresh.
void PetStarView::deactive() {
    enableUpdate(false);
    _motion.stop();
    stopAmbient();
    if (const auto frame = game().ui().findView<PetViewMaster>()) frame->setTitleVisible(true);
    _redDocIndex = 0;
    _showUpgrade = false;
}

// Uses the positions measured at the last activation; nothing is measured again.
void PetStarView::reEnter() {
    _motion.reEnter();
    enableUpdate(true);
}

// ---- The stars' states.

void PetStarView::refreshView() {
    PetController::get().requsetTotalAttr();
    // Cleared before the loop, because showUnlocked gives the dot to the first star that
    // qualifies. With star 1 at its limit and stars 2 and 3 below theirs, star 2 takes it and star
    // 3 goes without, provided an upgrade is affordable.
    _redDocIndex = 0;
    _showUpgrade = false;
    for (int star = 1; star <= starCount(); ++star) updateStarState(star);
    updateItemInfo();
    updateTotalPowr();
}

void PetStarView::updateStarState(int starId) {
    const auto& star = node(starId);
    // Undoes what the previous state may have left, above all the endless pulse of a star that
    // could be unlocked, before the new look is applied.
    star.click.imgHighlight->stopAllActions();
    star.click.imgHighlight->setScale(1);
    star.click.imgStar->setAlpha(1);
    const auto row = data().getStarLockCfg(starId);
    if (!row) return;
    star.labName->setText(starName(*row));
    star.click.imgStar->setPictureName(fmt::format("img_forceOfStarsStar{:03}.png", row->icon));
    const auto look = StarPulseRules::getStarLook(data(), starId, heldOf);
    star.state->setState(static_cast<int>(look.state));
    star.click.imgHighlight->setVisible(look.state == StarState::CanUnlock);
    // An unlocked star is finished in showUnlocked; everything below is for the locked states.
    if (look.state == StarState::Unlocked) return showUnlocked(starId, star, look.level);
    star.click.imgStar->setGrayEnabled(true);
    star.click.effect->setVisible(false);
    // On a locked star the dot means that it can be unlocked. This use does not touch
    // `_redDocIndex`, which tracks the upgrade dot.
    UIUtil::setRedDocVisible(star.redDot, look.state == StarState::CanUnlock);
    star.state.imgCost->setVisible(look.showsCost);
    star.state.labCount->setVisible(look.showsCost);
    // The last digit of the material's tid picks the picture: a tid ending in 3 shows
    // img_forceofstarsUnlock03.png.
    star.state.imgCost->setPictureName(fmt::format("img_forceofstarsUnlock{:02}.png", row->unlock_material_tid % 10));
    star.state.labCount->setText(fmt::format("{}/{}", look.have, look.need));
    // The same pair of numbers goes into labCount and labNeed; the look decides which of the
    // labels is visible.
    star.state.bar->setValue(look.bar);
    star.state.labNeed->setVisible(look.state == StarState::PredecessorLow);
    star.state.labNeed->setText(fmt::format("{}/{}", look.have, look.need));
    if (look.state == StarState::CanUnlock) shwoOpenEffect(star);
}

// Repeats until stopped. updateStarState stops the old pulse first, so repeated redraws do not
// stack several on one highlight.
void PetStarView::shwoOpenEffect(const layout::StarNode& star) {
    star.click.imgHighlight->runAction(action::repeatForever(
        action::sequence({action::scaleTo(PULSE_SECONDS, PULSE_SCALE), action::scaleTo(PULSE_SECONDS, 1)})));
}

void PetStarView::showUnlocked(int starId, const layout::StarNode& star, int level) {
    star.click.imgStar->setGrayEnabled(false);
    star.click.effect->setVisible(true);
    const bool belowLimit = StarPulseRules::isBelowLimit(data(), starId);
    star.state.labLevel->setText(belowLimit ? lang(text::LevelN, level) : lang(text::StarAtLimit));
    // A star at its limit gives the dot back if it held it, so that a star drawn later can claim
    // it.
    if (!belowLimit) {
        if (_redDocIndex == starId) {
            _redDocIndex = 0;
            _showUpgrade = false;
        }
        UIUtil::setRedDocVisible(star.redDot, false);
        return;
    }
    // The check takes no star id: it is one answer for the whole page, and `_redDocIndex` decides
    // which star shows it.
    const bool affordable = PetController::get().checkStarUpgrade();
    if (affordable && !_showUpgrade) {
        _showUpgrade = true;
        _redDocIndex = starId;
    }
    UIUtil::setRedDocVisible(star.redDot, affordable && _redDocIndex == starId);
}

// The following star is redrawn as well, because its unlock depends on the level of this one. The
// dot is chosen again after both are drawn, and the held amounts are written last.
void PetStarView::updateByLvChange(int starId) {
    updateStarState(starId);
    if (starId < starCount() && data().getStarLockCfg(starId + 1)) updateStarState(starId + 1);
    checkRedDocChange();
    updateItemNum();
}

// Moves the upgrade dot to the star the rules choose now. With the dot on star 2 and star 4
// chosen, it is hidden on 2, shown on 4 and `_redDocIndex` becomes 4. If no upgrade is affordable
// or no star is chosen, the dot is dropped.
void PetStarView::checkRedDocChange() {
    const auto chosen = StarPulseRules::getUpgradeRedDotStar(data());
    if (!PetController::get().checkStarUpgrade() || !chosen) {
        // 0 means that no star holds the dot and has no node, so it must not be looked up.
        if (_redDocIndex != 0) UIUtil::setRedDocVisible(node(_redDocIndex).redDot, false);
        _redDocIndex = 0;
        _showUpgrade = false;
        return;
    }
    if (_redDocIndex == *chosen) return;
    if (_redDocIndex != 0) UIUtil::setRedDocVisible(node(_redDocIndex).redDot, false);
    _redDocIndex = *chosen;
    _showUpgrade = true;
    UIUtil::setRedDocVisible(node(_redDocIndex).redDot, true);
}

void PetStarView::updateItemInfo() {
    const auto shown = costTids(data());
    const auto& rows = _ui.stage.costPanel.cost;
    // Rows without a material are hidden, and materials beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows.at(i)->setVisible(i < shown.size());
        if (i >= shown.size()) continue;
        const int tid = shown.at(i);
        // The icon is made with a count of 0; the held amount stands in labCount, which
        // updateItemNum fills.
        PropItem::createItem(rows.at(i).icon, PropsController::createPropsVo({.itemTid = tid, .cnt = 0}),
                             {.notTips = true, .scale = 0.5F});
        const auto item = ConfigManager::getItemData(tid);
        rows.at(i).labName->setText(item ? item->name : std::string());
    }
    updateItemNum();
}

// Writes the counts alone and leaves icons and names as they are, which is enough after a bag
// change. The bound on both sizes keeps it to rows that have a material.
void PetStarView::updateItemNum() {
    const auto shown = costTids(data());
    const auto& rows = _ui.stage.costPanel.cost;
    for (std::size_t i = 0; i < rows.size() && i < shown.size(); ++i) rows.at(i).labCount->setText(heldOf(shown.at(i)));
}

void PetStarView::updateTotalPowr() {
    _ui.stage.labPower->setText(data().getTotalPower());
}

// ---- Clicks.

void PetStarView::onClickStar(int starId) {
    // Remembered before anything else, since the level-up view opens only when the outward motion
    // has ended and takes the star from here.
    _clickStarId = starId;
    const auto entry = data().getStarInfoById(starId);
    const auto row = data().getStarLockCfg(starId);
    if (!row) return;
    if (entry && entry->value > 0) {
        // The preview is requested before the stars leave, ahead of the level-up view.
        PetController::get().requsetPreviewStarPulseFight(starId);
        return outEffect();
    }
    // The first star has no predecessor to check, so its unlock is requested at once; the code
    // below would ask for star 0.
    if (starId == 1) return PetController::get().requsetUnlockStarPulse(starId);
    const auto before = data().getStarInfoById(starId - 1);
    const auto beforeRow = data().getStarLockCfg(starId - 1);
    // Say star 3 needs level 20 of star 2 and five of its material. With star 2 at 15, star 2
    // blinks and the message names it and the 20. At 20 with four held, the missing material is
    // named and its tip shown. At 20 with five, the unlock is requested.
    if (before && before->value >= row->unlock_lv) {
        if (heldOf(row->unlock_material_tid) >= row->unlock_material_num)
            return PetController::get().requsetUnlockStarPulse(starId);
        const auto item = ConfigManager::getItemData(row->unlock_material_tid);
        TipController::get().showMsgOnNode(lang(text::StarUnlockMaterialShort, item ? item->name : std::string()));
        TipController::get().showTipsByItemType(
            PropsController::createPropsVo({.itemTid = row->unlock_material_tid, .cnt = 0}));
        return;
    }
    blink(starId - 1);
    TipController::get().showMsgOnNode(
        lang(text::StarPredecessorLow, beforeRow ? starName(*beforeRow) : std::string(), row->unlock_lv));
}

void PetStarView::blink(int starId) {
    const auto star = node(starId);
    // A second click in mid-blink would otherwise start from a half-faded star. The blink is two
    // dips, 0.8 s in all.
    star->stopAllActions();
    star->setAlpha(1);
    star->runAction(action::sequence({action::fadeTo(BLINK_SECONDS, BLINK_LOW), action::fadeTo(BLINK_SECONDS, 255),
                                      action::fadeTo(BLINK_SECONDS, BLINK_LOW), action::fadeTo(BLINK_SECONDS, 255)}));
}

// ---- The stars coming in and going out.

void PetStarView::onUpdate(double /*seconds*/) {
    // Switches the updates off once nothing moves; outEffect and reEnter switch them on again.
    if (!_motion.isRunning()) return enableUpdate(false);
    refreshStarPos();
}

// Advances the motion by one step a frame and copies its result to the nodes. The loop runs to the
// motion's own star count, not to starCount(), so it covers the stars the motion knows.
void PetStarView::refreshStarPos() {
    const auto frame = _motion.step();
    for (int star = 1; star <= _motion.starCount(); ++star) {
        const auto& moved = _motion.star(star);
        node(star)->setDerivedPosition(moved.position);
        node(star)->setAlpha(moved.opacity);
    }
    if (frame.effectStar) addStarEffect(*frame.effectStar);
    // Opens the level-up view at the end of the outward motion, unless one is already there.
    if (frame.hasGoneOut && !game().ui().findView(LEVEL_UP_VIEW)) openPetWindow(LEVEL_UP_VIEW, {_clickStarId});
    if (!_motion.isRunning()) enableUpdate(false);
}

void PetStarView::addStarEffect(int starId) {
    const auto row = data().getStarLockCfg(starId);
    if (!row || starId > STAR_NODES) return;
    const auto holder = node(starId).click.effect;
    // Empties the holder first, because the effect is added again whenever the motion names this
    // star.
    holder->removeAllChildren();
    UIUtil::addEffectRo(
        holder, row->effectid,
        {.offset = engine::Vec2(static_cast<float>(row->icons_offsetx), static_cast<float>(row->icons_offsety)),
         .scale = row->scale == 0 ? 1.0F : static_cast<float>(row->scale)});
}

// ---- Meteors and rotating stars.

void PetStarView::effectRandom() {
    const auto choice = _ambient.next([](int low, int high) { return game().random().between(low, high); });
    if (choice.kind == StarAmbientCycle::Kind::Meteor) return initMeteorEffect(choice.index);
    initStarRotateEffect(choice.index);
}

void PetStarView::initMeteorEffect(int index) {
    const auto layer = _ui.stage.meteors;
    const auto meteor = layer->getOrCreateChild<zel::Picturebox>(fmt::format("meteor{}", index));
    meteor->setPictureName("img_forceofstarseffectline.png");
    meteor->sizeToPicture();
    meteor->stopAllActions();
    const auto path = StarAmbientCycle::meteorPath(index, layer->getSize());
    meteor->setVisible(true);
    meteor->setPosition(path.from);
    meteor->runAction(action::sequence({action::moveTo(StarAmbientCycle::METEOR_SECONDS, path.to), action::hide(),
                                        action::delay(StarAmbientCycle::PAUSE_SECONDS),
                                        action::call({*layer, [this] { effectRandom(); }})}));
}

void PetStarView::stopAmbient() {
    for (const auto& meteor : _ui.stage.meteors->getChildren()) meteor->stopAllActions();
    for (const Ptr<zel::Widget> picture :
         {Ptr<zel::Widget>(_ui.stage.imgRotate1), Ptr<zel::Widget>(_ui.stage.imgRotate2),
          Ptr<zel::Widget>(_ui.stage.imgRotate3)})
        picture->stopAllActions();
}

void PetStarView::initStarRotateEffect(std::optional<int> index) {
    const std::array<Ptr<zel::Widget>, 3> pictures{_ui.stage.imgRotate1, _ui.stage.imgRotate2, _ui.stage.imgRotate3};
    for (const auto& picture : pictures) picture->setVisible(false);
    if (!index) return;
    const auto picture = nth(pictures, *index);
    picture->stopAllActions();
    picture->setAlpha(0);
    picture->setVisible(true);
    picture->runAction(action::sequence(
        {action::spawn({action::sequence({action::fadeIn(ROTATE_FADE), action::fadeOut(ROTATE_FADE)}),
                        action::rotateBy(ROTATE_SECONDS, ROTATE_DEGREES)}),
         action::delay(StarAmbientCycle::PAUSE_SECONDS), action::call({*picture, [this] { effectRandom(); }})}));
}

// ---- Events.

void PetStarView::onUnlocked(const Event::PetStarUnLock& event) {
    if (event.key < 1 || event.key > starCount()) return;
    UIUtil::setRedDocVisible(node(event.key).redDot, false);
    updateByLvChange(event.key);
    openPetWindow("PetStarUnlockView", {event.key});
}

void PetStarView::onLevelUp(const Event::PetStarLvUp& event) {
    if (event.key >= 1 && event.key <= starCount()) updateByLvChange(event.key);
}

void PetStarView::onBagRefresh(const BagRefreshInfo& change) {
    if (!change.packet) return;
    const auto& costs = data().getCostCfg();
    const auto isCost = [&](const auto& entry) { return costs.contains(entry.tid); };
    if (!std::ranges::any_of(change.packet->updates, isCost) && !std::ranges::any_of(change.packet->deletions, isCost))
        return;
    updateItemNum();
    // A locked star shows how much of its unlock material is held, and an unlocked one whether a level is affordable.
    for (int star = 1; star <= starCount(); ++star) {
        const auto entry = data().getStarInfoById(star);
        if (!entry || entry->value == 0) updateStarState(star);
    }
    checkRedDocChange();
}
