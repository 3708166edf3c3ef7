/*
 * Runs the two medal buttons beside the pet and the page on which a medal is raised by level or by
 * star. The buttons and the page are redrawn from the pet model, and a tap sends a request or
 * opens a tip without changing the medal here. An artifact update event brings the new state back
 * into both. The page remembers a medal id, a mode and the last total power shown; every redraw of
 * it ends in refreshArtifactBaseInfo, which fills the head, the powers and then the list. The
 * glows and the timer of the power gain last beyond one redraw, so stop() has to clear them.
 */
#include "zelgame/pet/view/nature/NatureMedals.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/AttrLine.h"
#include "layout/MedalHeading.h"
#include "layout/MedalSkill.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ScrollView.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetArtifactVo.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetMedalControl.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

// The effect ids also serve as keys: findEffect and removeEffect look a glow up by the id it was
// added with.
constexpr int LEFT_GLOW = 70174;
constexpr int RIGHT_GLOW = 70175;
constexpr engine::Vec2 LEFT_GLOW_OFFSET{3, 0};
constexpr engine::Vec2 RIGHT_GLOW_OFFSET{0, 10};
constexpr int WORN_EFFECT = 33008;
constexpr double BLINK_SECONDS = 0.5;
constexpr double CHANGE_SECONDS = 2;
constexpr int FIRST_REPORT = 1;
constexpr const char* SHORT_COLOUR = "#fb1a1a";
constexpr const char* HELD_COLOUR = "#00de2b";
/// The stars from which the page's second block of attributes is active.
constexpr int SECOND_BLOCK_STARS = 2;
/// The extra attributes stand two to a line.
constexpr std::size_t ATTRIBUTES_A_LINE = 2;
// These values go straight to setState, so their order has to match the states of the bottom panel
// in the layout.
enum Bottom { LEVEL_BOTTOM, STAR_BOTTOM, TOP_BOTTOM };
/// The title pictures of the page's three blocks.
enum Heading { BASE_HEADING, SECOND_HEADING, THIRD_HEADING };

PetModel& pets() {
    return PetController::getModel();
}

/// A base attribute at a star row's rate, per ten thousand.
std::int64_t atStar(std::int64_t value, std::int64_t rate) {
    // The product is taken in whole numbers and the sum is rounded down: a value of 1234 at rate
    // 1500 gives 1234 + 185.1, shown as 1419.
    return toInt<std::int64_t>(std::floor(static_cast<double>(value) + static_cast<double>(value * rate) / 10000));
}

// An attribute type that is not in the list counts as 0, and the first match wins if a type is
// listed twice.
std::int64_t valueIn(const std::vector<AttrEntry>& entries, int type) {
    const auto found = std::ranges::find(entries, type, &AttrEntry::type);
    return found == entries.end() ? 0 : found->value;
}

// Percent attributes are held in hundredths of a percent, so 1250 is passed on as 12.5 before the
// sign is added; other types are printed as they are.
std::string attrValue(int type, std::int64_t value) {
    if (AttributeConsts::PercentShowAttr(type)) return numberText(static_cast<double>(value) / 100) + "%";
    return std::to_string(value);
}

}  // namespace

NatureMedals::NatureMedals(PetNatureView& tab) : NaturePart(tab) {
    onClick(_ui.convention.artifactLeft, [this] { onArtifactClick(PetConst::ArtifactType::Sports); });
    onClick(_ui.convention.artifactRight, [this] { onArtifactClick(PetConst::ArtifactType::Boss); });
    const auto& page = _ui.page.artifact;
    onClick(page.btnBack, [this] { onArtifactBtnBack(); });
    onClick(page.scAdvance, [this] { refreshArtifactBtnState(LEVEL_MODE); });
    onClick(page.scActivity, [this] { refreshArtifactBtnState(STAR_MODE); });
    onClick(page.bottom.btnAction, [this] { onBtnAction(); });
}

// The buttons are redrawn on each update, whichever medal it concerns. The page is redrawn only
// while it is open on the medal of the event, and an event without a medal leaves it alone.
void NatureMedals::listen(PetNatureView& tab) {
    listenTo<Event::PetArtifactUpdate>(tab, [this](const Event::PetArtifactUpdate& event) {
        refreshAtrifact(event.artifactVo);
        if (_tab._pageState == PetNatureView::MEDAL_PAGE && event.artifactVo &&
            _artifactId == event.artifactVo->getMedalID())
            refreshArtifactUpView();
    });
}

void NatureMedals::start() {
    UIUtil::addEffect(_ui.convention.artifactLeft, LEFT_GLOW, {.offset = LEFT_GLOW_OFFSET});
    UIUtil::addEffect(_ui.convention.artifactRight, RIGHT_GLOW, {.offset = RIGHT_GLOW_OFFSET});
}

// Undoes start() and cancels the pending timer, whose callback would otherwise still write to the
// page's label.
void NatureMedals::stop() {
    UIUtil::removeEffect(_ui.convention.artifactLeft, LEFT_GLOW);
    UIUtil::removeEffect(_ui.convention.artifactRight, RIGHT_GLOW);
    if (_changeTimer) game().timer().killTimer(*_changeTimer);
    _changeTimer.reset();
}

// The reported medal matters only for the wearing effect; with null the buttons are drawn the same
// way but without it.
void NatureMedals::refreshAtrifact(Ptr<const PetArtifactVo> reported) {
    showButton(_ui.convention.artifactLeft, PetConst::ArtifactType::Sports, reported);
    showButton(_ui.convention.artifactRight, PetConst::ArtifactType::Boss, reported);
}

// Draws one button in one of four states: worn, held in the bag and ready to wear, obtainable, or
// locked. The button is hidden when no pet is shown or the pet has no medal of this kind.
void NatureMedals::showButton(Ptr<zel::Widget> button, int kind, Ptr<const PetArtifactVo> reported) {
    const auto shown = pet();
    const auto medal = shown ? pets().getPetArtifactVo(shown, kind) : nullptr;
    button->setVisible(static_cast<bool>(medal));
    if (!medal) return;
    const auto icon = button->getChild<zel::Picturebox>("icon");
    // An earlier draw may have left the icon blinking and half faded, so the action is stopped
    // first and full opacity restored after it.
    icon->stopAllActions();
    icon->setOpacity(engine::OPAQUE);
    UIUtil::setRedDocVisible(button, false);
    const auto label = button->getChild<zel::Label>("label");
    const auto glow = UIUtil::findEffect(button, kind == PetConst::ArtifactType::Sports ? LEFT_GLOW : RIGHT_GLOW);
    const int medalId = medal->getMedalID();
    // A medal without an item id counts as not in the bag; the id is tested before it is read.
    const bool isInBag =
        medal->getArtifactItemID() && BagController::getModel().getCntByItemTId(*medal->getArtifactItemID()) > 0;
    button->getChild("add")->setVisible(false);
    button->getChild("lock")->setVisible(false);
    label->setText("");
    if (medal->getIsWare() || isInBag) {
        icon->setVisible(true);
        icon->setPictureName(medal->getArtifactIcon().value_or(""));
        if (glow) glow->setVisible(true);
    }
    // Being worn takes precedence over a spare in the bag, so a worn medal never blinks or asks to
    // be put on.
    if (medal->getIsWare()) {
        UIUtil::setRedDocVisible(button, pets().isCanArtifactUpgradeUp(medalId) || pets().isCanArtifactStarUp(medalId));
        // The effect needs a report about this very medal as well as the model's mark; an ordinary
        // redraw, or news of the other medal, does not play it.
        if (reported && reported->getMedalID() == medalId && medal->getIsWareUpdate() == FIRST_REPORT)
            UIUtil::addEffect(button, WORN_EFFECT, {.once = true, .remove = true});
    } else if (isInBag) {
        label->setText("点击穿戴");
        // Fading out and in takes half a second each, so one blink lasts a second. It repeats
        // until the next draw stops it.
        icon->runAction(engine::action::repeatForever(
            engine::action::sequence({engine::action::fadeOut(BLINK_SECONDS), engine::action::fadeIn(BLINK_SECONDS)})));
        UIUtil::setRedDocVisible(button, true);
    } else {
        icon->setVisible(false);
        if (glow) glow->setVisible(false);
        // Neither worn nor held: a medal with an item row gets the add sign, one without gets the
        // lock.
        button->getChild(medal->getArtifactItemCfgData() ? "add" : "lock")->setVisible(true);
    }
}

// The same tap means different things by state. A worn medal takes over the page if that is open,
// in level mode, and otherwise shows its tip; an unworn one is put on by using one item from the
// bag, or shows its tip when none is held.
void NatureMedals::onArtifactClick(int kind) {
    const auto shown = pet();
    const auto medal = shown ? pets().getPetArtifactVo(shown, kind) : nullptr;
    if (!medal) return;
    TipController& tips = TipController::get();
    if (medal->getIsWare()) {
        if (_tab._pageState == PetNatureView::MEDAL_PAGE)
            return showArtifactUpLvlView({.type = LEVEL_MODE, .id = medal->getMedalID()});
        tips.showPetArtifact(medal->getMedalID(), false, true);
        return;
    }
    // This test must come before the item id is read below, which relies on a medal with an item
    // row having an id.
    if (!medal->getArtifactItemCfgData()) return tips.showMsgOnNode("敬请期待！");
    const int item = *medal->getArtifactItemID();
    if (BagController::getModel().getCntByItemTId(item) > 0) return BagController::get().reqBagUseByTid(item, 1);
    tips.showPetArtifact(medal->getMedalID(), true, false);
}

// The medal is looked up by id at each use instead of being kept, so a redraw works on what the
// model holds now. The result is null when no medal is chosen, and callers have to check it.
Ptr<const PetArtifactVo> NatureMedals::pageMedal() const {
    return _artifactId ? pets().getArtifactVo(*_artifactId) : nullptr;
}

void NatureMedals::showArtifactUpLvlView(const ArtifactPanelRequest& request) {
    _artifactId = request.id;
    _selectType = request.type;
    // Zero tells showLvlChange that there is nothing to compare with. Without it, going from a
    // medal of total 400 to one of 900 would be shown as a gain of 500.
    _shownTotal = 0;
    _tab.showPage(PetNatureView::MEDAL_PAGE);
    _ui.page.artifact.lvlChange->setVisible(false);
    refreshArtifactUpView();
}

void NatureMedals::onArtifactBtnBack() {
    // With the id cleared, later updates no longer match the page, and pageMedal() returns null.
    _artifactId.reset();
    _selectType = 0;
    _ui.page.artifact.lvlChange->setVisible(false);
    if (_changeTimer) game().timer().killTimer(*_changeTimer);
    _changeTimer.reset();
    _tab.showPage(PetNatureView::ATTRIBUTE_PAGE);
    _tab.refreshPage();
}

// Keeps the mode the player last chose, so an update after a star upgrade does not jump back to
// levels. Any value other than the star mode falls back to level mode.
void NatureMedals::refreshArtifactUpView() {
    refreshArtifactBtnState(_selectType == STAR_MODE ? STAR_MODE : LEVEL_MODE);
}

// Sets both toggles from the one mode, so exactly one is selected, then redraws the page. Both red
// dots are worked out whatever the mode, so the unselected toggle can still call for attention.
void NatureMedals::refreshArtifactBtnState(int mode) {
    _selectType = mode;
    const auto& page = _ui.page.artifact;
    page.scAdvance->setSelected(mode == LEVEL_MODE);
    page.scActivity->setSelected(mode == STAR_MODE);
    const auto medal = pageMedal();
    page.scAdvance.redPot->setVisible(medal && pets().isCanArtifactUpgradeUp(medal->getMedalID()));
    page.scActivity.redPot->setVisible(medal && pets().isCanArtifactStarUp(medal->getMedalID()));
    refreshArtifactBaseInfo();
}

void NatureMedals::refreshArtifactBaseInfo() {
    const auto medal = pageMedal();
    const auto item = medal ? medal->getArtifactItemCfgData() : nullptr;
    // Without a medal or its item row the page keeps what it showed before.
    if (!medal || !item) return;
    const bool isLevelMode = _selectType == LEVEL_MODE;
    showMedalHead(*medal, item->name, isLevelMode);
    showMedalPowers(*medal, isLevelMode);
    showMedalBody(*medal, isLevelMode);
}

void NatureMedals::showMedalHead(const PetArtifactVo& medal, const std::string& name, bool isLevelMode) {
    const auto& page = _ui.page.artifact;
    page.medalName->setText(name);
    page.medalIcon.icon->setPictureName(medal.getArtifactIcon().value_or(""));
    // Both kinds of medal share this icon, so both glows are removed before the right one is
    // added; otherwise glows would pile up with each redraw or stay from the other kind.
    UIUtil::removeEffect(page.medalIcon, LEFT_GLOW);
    UIUtil::removeEffect(page.medalIcon, RIGHT_GLOW);
    UIUtil::addEffect(page.medalIcon, medal.getArtifactType() == PetConst::ArtifactType::Boss ? RIGHT_GLOW : LEFT_GLOW);
    page.medalLevel->setText(isLevelMode ? fmt::format("{}级", medal.getArtifactUpLv())
                                         : fmt::format("{}星", medal.getStarLv()));
}

void NatureMedals::showMedalPowers(const PetArtifactVo& medal, bool isLevelMode) {
    const auto& page = _ui.page.artifact;
    const std::int64_t fitted = pets().getPetCombineNum();
    const std::int64_t fight = medal.getArtifactFight();
    // The medal's power counts once for itself and once more for each pet in the combine number: a
    // power of 100 with 3 gives +300 for the fitted part and +400 in total.
    const std::int64_t total = fight + fight * fitted;
    page.power->setText(fmt::format("+{}", fight));
    page.fitPower->setText(fmt::format("+{}", fight * fitted));
    page.total->setText(fmt::format("+{}", UIUtil::getFightText(total)));
    // A next power of zero or less hides all three next labels, so their old texts are never seen.
    const std::int64_t next = isLevelMode ? medal.getNextLvFight() : medal.getNextStarFight();
    for (const auto& label : {page.powerNext, page.fitNext, page.totalNext}) label->setVisible(next > 0);
    if (next > 0) {
        page.totalNext->setText(fmt::format("+{}", next + next * fitted));
        page.powerNext->setText(fmt::format("+{}", next));
        page.fitNext->setText(fmt::format("+{}", next * fitted));
    }
    // The comparison needs the old total, so it is stored only afterwards. Switching modes leaves
    // the total unchanged and therefore shows no gain.
    showLvlChange(_shownTotal, total);
    _shownTotal = total;
}

void NatureMedals::showMedalBody(const PetArtifactVo& medal, bool isLevelMode) {
    const auto& page = _ui.page.artifact;
    page.medalAttrs->destroyAllChildren();
    const auto levelRow = pets().getMedalUpgradeCfgData(medal.getMedalID(), medal.getArtifactUpLv());
    const auto starRow = pets().getMedalStarCfgData(medal.getMedalID(), medal.getStarLv());
    // showLevelRows and showStarRows read these rows without checking them again, so they may be
    // called only after this test. When a row is missing, the list stays empty and the button's
    // panel is hidden.
    if (!levelRow || !starRow) return page.bottom->setVisible(false);
    page.bottom->setVisible(true);
    addHeading(BASE_HEADING, "<font color='#f0f0f0'>(对全体美人均有加成)</font>");
    if (isLevelMode) {
        showLevelRows(medal, starRow->add_rate);
    } else {
        showStarRows(medal);
    }
    // The extra attributes are listed whether or not they are active; the heading alone tells the
    // difference. The third block below works the same way.
    addHeading(SECOND_HEADING, medal.getStarLv() >= SECOND_BLOCK_STARS ? "<font color='#00de2b'>已激活</font>"
                                                                       : "<font color='#c4af93'>二阶激活</font>");
    showExtraAttributes(medal);
    addHeading(THIRD_HEADING, medal.getStarLv() >= PetConst::MEDAL_STAR_MAN_LVL
                                  ? "<font color='#00de2b'>已激活</font>"
                                  : "<font color='#c4af93'>三阶激活</font>");
    if (const auto row = medal.getArtifactCfgData())
        bodyList()->createLayout<layout::MedalSkill>("skillText").text->setText(row->language);
}

// An odd count leaves the last attribute alone on its line: five attributes make three lines.
void NatureMedals::showExtraAttributes(const PetArtifactVo& medal) {
    const auto extras = medal.getClientAttr();
    const auto describe = [&](std::size_t place) {
        return fmt::format("{}+{}", AttributeConsts::getAttrDes(extras[place].type),
                           attrValue(extras[place].type, extras[place].value));
    };
    for (std::size_t place = 0; place < extras.size(); place += ATTRIBUTES_A_LINE) {
        std::string line = describe(place);
        if (place + 1 < extras.size()) line += "    " + describe(place + 1);
        addLine(line);
    }
}

void NatureMedals::showLevelRows(const PetArtifactVo& medal, std::int64_t addRate) {
    const int id = medal.getMedalID();
    const int level = medal.getArtifactUpLv();
    const auto row = pets().getMedalUpgradeCfgData(id, level);
    const auto& page = _ui.page.artifact;
    if (level >= PetConst::MEDAL_UPGRADE_MAX_LVL) {
        page.bottom->setState(TOP_BOTTOM);
    } else {
        page.bottom->setState(LEVEL_BOTTOM);
        // The cost stands level with its cell without the star's level line.
        page.bottom.needLevel->setVisible(false);
        showCost(row->cost_tid, row->cost_num, pets().isCanArtifactUpgradeUp(id));
    }
    const auto next = pets().getMedalUpgradeCfgData(id, level + 1);
    for (const AttrEntry& entry : row->base_attr) {
        const std::int64_t now = atStar(entry.value, addRate);
        std::optional<std::int64_t> gain;
        // Both values are rounded down before subtracting, so the value shown plus the gain is
        // exactly what the next level will show. At rate 1500, going from 1234 to 1300 shows 1419
        // and a gain of 76.
        if (next) gain = atStar(valueIn(next->base_attr, entry.type), addRate) - now;
        addLine(fmt::format("{}：{}", AttributeConsts::getAttrDes(entry.type), now), gain);
    }
}

void NatureMedals::showStarRows(const PetArtifactVo& medal) {
    const int id = medal.getMedalID();
    const auto row = pets().getMedalUpgradeCfgData(id, medal.getArtifactUpLv());
    const auto star = pets().getMedalStarCfgData(id, medal.getStarLv());
    const auto& page = _ui.page.artifact;
    if (medal.getStarLv() >= PetConst::MEDAL_STAR_MAN_LVL) {
        page.bottom->setState(TOP_BOTTOM);
    } else {
        page.bottom->setState(STAR_BOTTOM);
        page.bottom.needLevel->setVisible(true);
        page.bottom.needLevel->setText(lang(text::MedalNeedsLevel, star->need_lv));
        showCost(star->cost_tid, star->cost_num, pets().isCanArtifactStarUp(id));
    }
    const auto nextStar = pets().getMedalStarCfgData(id, medal.getStarLv() + 1);
    for (const AttrEntry& entry : row->base_attr) {
        const std::int64_t now = atStar(entry.value, star->add_rate);
        std::optional<std::int64_t> gain;
        // The base value stays that of the current level and only the rate changes: 1000 going
        // from rate 500 to 1000 shows 1050 and a gain of 50.
        if (nextStar) gain = atStar(entry.value, nextStar->add_rate) - now;
        addLine(fmt::format("{}：{}", AttributeConsts::getAttrDes(entry.type), now), gain);
    }
}

void NatureMedals::showCost(int tid, std::int64_t needed, bool canRaise) {
    const auto& bottom = _ui.page.artifact.bottom;
    const std::int64_t held = BagController::getModel().getCntByItemTId(tid);
    if (tid > 0 && ConfigManager::getItemData(tid))
        PropItem::createItem(bottom.costCell, PropsController::createPropsVo({.itemTid = tid}), {.notShowCnt = true});
    bottom.costText->setText(fmt::format("{}/{}", held, needed));
    // Holding exactly the needed amount is enough: 5/5 takes the held colour, 4/5 the short one.
    bottom.costText->setTextColor(Color::parseStr(held < needed ? SHORT_COLOUR : HELD_COLOUR));
    UIUtil::setRedDocVisible(bottom.btnAction, canRaise);
}

Ptr<zel::Widget> NatureMedals::bodyList() const {
    // What is added to the scroll view itself stands over it, and stays when its content is emptied.
    return _ui.page.artifact.medalAttrs->getInnerContainer();
}

void NatureMedals::addHeading(int title, const std::string& text) {
    const auto heading = bodyList()->createLayout<layout::MedalHeading>("heading");
    heading.title->setState(title);
    heading.text->setText(text);
}

// The caption carries the whole text, so the value label is emptied. A gain that is absent, zero
// or negative is hidden, as at the highest level, where there is no next row.
void NatureMedals::addLine(const std::string& text, std::optional<std::int64_t> gain) {
    const auto line = bodyList()->createLayout<layout::AttrLine>();
    line.caption->setText(text);
    line.value->setText("");
    line.gain->setVisible(gain && *gain > 0);
    if (gain && *gain > 0) line.gain->setText(*gain);
}

// Checks the cost for the chosen mode before sending the request, and explains a shortage instead
// of sending. The page is not changed here; it follows when the update event arrives.
void NatureMedals::onBtnAction() {
    const auto medal = pageMedal();
    if (!medal) return;
    TipController& tips = TipController::get();
    const auto showShort = [&tips](int tid) {
        tips.showMsgOnNode(lang(text::NotEnoughMaterial));
        if (ConfigManager::getItemData(tid)) tips.showTipsByItemType(PropsController::createPropsVo({.itemTid = tid}));
    };
    const int id = medal->getMedalID();
    if (_selectType == LEVEL_MODE) {
        const auto cost = pets().getMedalUpgradeNeedItemNum(id);
        if (cost.held < cost.needed) return showShort(cost.tid);
        return PetController::get().reqMedalUpLv(id, 0);
    }
    const auto star = pets().getMedalStarCfgData(id, medal->getStarLv());
    if (!star) return;
    // The level condition is tested before the material, so a medal of too low a level gets that
    // message even if the material is short too.
    if (star->need_lv > medal->getArtifactUpLv()) return tips.showMsgOnNode(lang(text::MedalNeedsLevel, star->need_lv));
    if (BagController::getModel().getCntByItemTId(star->cost_tid) < star->cost_num) return showShort(star->cost_tid);
    PetController::get().reqMedalUpStarLv(id);
}

// Shows a rise in total power for two seconds: from 400 to 480 gives +80. A fall, an unchanged
// total or a first showing does nothing.
void NatureMedals::showLvlChange(std::int64_t old, std::int64_t now) {
    if (now <= old || old == 0) return;
    const auto label = _ui.page.artifact.lvlChange;
    label->setText(fmt::format("+{}", now - old));
    label->setVisible(true);
    // A second gain within the two seconds restarts the wait; the earlier timer would otherwise
    // hide the new number too soon.
    if (_changeTimer) game().timer().killTimer(*_changeTimer);
    _changeTimer = game().timer().delayCallback(CHANGE_SECONDS, {_tab.openOwner(), [this] {
                                                                     _ui.page.artifact.lvlChange->setVisible(false);
                                                                     _changeTimer.reset();
                                                                 }});
}
