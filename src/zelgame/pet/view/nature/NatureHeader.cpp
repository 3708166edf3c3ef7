/*
 * Draws the pet's name line, state, figure and attribute list, and handles the buttons that send
 * it to fight, rename it, show it off or give it up. showPet fills the parts that belong to a pet
 * as a whole, while refreshAttributePage writes the top values, rebuilds the list and fills its
 * rows. Building the list records each value label in _rows by attribute id; writeRows and
 * onAttrChange then reach the labels through that map, so the list has to be built before either
 * has anything to write to. Buttons only send requests, and the screen follows the events. stop()
 * removes the figure and whatever is still in the effect layer.
 */
#include "zelgame/pet/view/nature/NatureHeader.h"

#include <span>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/MovingNumbers.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_tables.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "texts/pet_model.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/PetNatureRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/NatureBooks.h"
#include "zelgame/pet/view/nature/NatureMedals.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace AttributeConsts;
using Message = layout::PetAttribute::Page::Message;

// The id is both the key in _rows and the attribute asked of the pet; the path leads to the value
// label from the list item, not from the page.
struct AttributeRow {
    int id;
    const char* path;
};

constexpr AttributeRow BASE_ROWS[] = {
    {UPDATE_ATTACK, "atk/value"}, {UPDATE_DEFENSE, "def/value"}, {UPDATE_MAX_HP, "life/value"}};
constexpr AttributeRow SPECIAL_ROWS[] = {
    {UPDATE_HIT, "specialRows/labHit/value"},
    {UPDATE_EVADE, "specialRows/labDoge/value"},
    {UPDATE_CRITICAL, "specialRows/labCriticalHit/value"},
    {UPDATE_TENACITY, "specialRows/labToughness/value"},
    {UPDATE_DEEPEN_DAMAGE, "specialRows/labDamageAdd/value"},
    {UPDATE_REDUCE_DAMAGE, "specialRows/labDamageProof/value"},
    {UPDATE_CRITICAL_DAMAGE, "specialRows/labCriticalDamage/value"},
    {UPDATE_CRITICAL_REDUCE, "specialRows/labCriticalProof/value"},
    {BLOCK_PROMT, "specialRows/block/value"},
    {SKILL_HIT, "specialRows/skillHit/value"},
    {HOLY_ATTACK, "specialRows/holyAtk/value"},
};
constexpr AttributeRow ELEMENT_ROWS[] = {
    {ICE_ACK, "elementRows/labIceAtk/value"},           {ICE_DEF, "elementRows/labIceDef/value"},
    {FIRE_ACK, "elementRows/labFireAtk/value"},         {FIRE_DEF, "elementRows/labFireDef/value"},
    {POISON_ACK, "elementRows/labPoisonAtk/value"},     {POISON_DEF, "elementRows/labPoisonDef/value"},
    {THUNDER_ACK, "elementRows/labLightningAtk/value"}, {THUNDER_DEF, "elementRows/labLightningDef/value"},
};
/// Shown from this player level on.
constexpr int ADVANCED_LEVEL = 120;
// These name whole rows, title included, while the paths above end at the value label, so hiding
// one leaves no lone title behind.
constexpr const char* ADVANCED_ROWS[] = {"specialRows/block", "specialRows/skillHit", "specialRows/holyAtk"};
constexpr int SHOW_OFF_LEVEL = 10;
constexpr std::int64_t SHOW_OFF_SECONDS = 5;
constexpr int SHOW_OFF_TOO_LOW = 1810;
constexpr const char* HELP_TITLE = "属性说明";
constexpr engine::Vec2 MODEL_OFFSET{0, -20};
/// Where the figure stands in its area, from the bottom.
constexpr float MODEL_FEET = 60;
constexpr double LEVEL_CHANGE_DELAY = 0.1;
/// The change figures of the list's rows, and how much further right that of the fight value stands.
constexpr float FIGURE_X = 80;
constexpr float FIGHT_FIGURE_EXTRA_X = 40;
constexpr double FIGURE_SECONDS = 0.3;
constexpr float FIGURE_RISE = 25;
constexpr engine::Color FIGURE_COLOUR = engine::Color::hex(0x10a05d);
constexpr double FIGHT_ICON_SHOW_DELAY = 1;
constexpr double FIGHT_ICON_BLINK = 0.3;
constexpr int FIGHT_ICON_BLINKS = 3;
constexpr double FIGHT_PARTICLE_DELAY = 0.7;
constexpr double FIGHT_PARTICLE_SECONDS = 0.3;
enum ButtonFace { TO_FIGHT, TO_REST };

// Critical damage is written with its own ratio; the other attributes leave their format to
// AttributeLines.
std::string valueText(int id, std::int64_t value) {
    if (id == UPDATE_CRITICAL_DAMAGE) return AttributeLines::getAttrStr(value, PetConst::CRIT_RATIO);
    return AttributeLines::valueText(id, value);
}

TipController& tips() {
    return TipController::get();
}

}  // namespace

// The handlers ask for the pet when clicked rather than keeping the one from construction, because
// the shown pet changes while the widgets stay. Those that need a pet do nothing without one.
NatureHeader::NatureHeader(PetNatureView& tab) : NaturePart(tab) {
    const Message& page = _ui.page.message;
    onClick(page.btnstate, [this] { onBattleClick(); });
    onClick(page.deletePet, [this] { onGiveUpClick(); });
    onClick(_ui.wtNameStar.btnChangeName, [this] {
        if (const auto shown = pet())
            PetController::get().sendPetChangeNameInfo(shown->getId(), shown->getPetOriginalName());
    });
    onClick(_ui.convention.changLook, [this] {
        if (const auto shown = pet()) PetController::get().openManualView(shown->getType());
    });
    onClick(_ui.convention.btnShowOff, [this] { onShowClick(); });
    onClick(_ui.wtNameStar.petstate.fight, [this] {
        if (const auto shown = pet())
            tips().showHelp(lang(text::FightRateHelp, PetNatureRules::fightingShare(*shown)),
                            _ui.wtNameStar.petstate.fight->getDerivedPosition(), HELP_TITLE);
    });
    const auto natureHelp = [this] { tips().showHelp(lang(text::PetNatureHelp), helpPoint(), HELP_TITLE); };
    onClick(page.nature.help, natureHelp);
    onClick(page.nature, natureHelp);
}

void NatureHeader::listen(PetNatureView& tab) {
    using namespace Event;
    listenTo<PetAttrChangeShow>(tab, [this](const PetAttrChangeShow& event) { onAttrChange(event); });
    listenTo<PetStateChange>(tab, [this](const PetStateChange& event) { onStateChange(event); });
    listenTo<PetFightAttrChange>(tab, [this] { _tab.refreshPage(); });
    // Another pet's level is ignored. The fight value is written outright here, without the
    // count-up that refreshTopValue can start.
    listenTo<PetLevelChange>(tab, [this](const PetLevelChange& event) {
        if (event.petId != petId()) return;
        _tab.refreshPage();
        if (const auto shown = pet()) _ui.page.message.nature.labFight->setText(shown->getFight());
    });
    listenTo<PlayerLevelChange>(tab, [this] {
        // The callback belongs to the tab's opening and looks for the pet again when it runs, as
        // either may have changed during the delay.
        game().timer().delayCallback(LEVEL_CHANGE_DELAY, {_tab.openOwner(), [this] { onPlayerLevelChange(); }});
    });
    listenTo<PetChangeName>(tab, [this] {
        if (const auto shown = pet()) _ui.wtNameStar.labName->setText(shown->getName());
    });
}

void NatureHeader::reset() {
    _showsElements = false;
    _hasGodAttribute = false;
    // With 0 as the last time, the gap to the present is far longer than the wait, so the first
    // click after a reset is let through.
    _lastShowOff = 0;
}

void NatureHeader::stop() {
    // The pointer is cleared right after the figure is removed, so that a later showModel does not
    // remove it a second time.
    UIModels::removeModelInUI(_model.get());
    _model = nullptr;
    tips().removeAttrChangeLayer(_ui.effect);
    // Takes away particles still in flight, which onStateChange aims in this layer's coordinates.
    _ui.effect->destroyAllChildren();
}

void NatureHeader::showPet() {
    // There must be a shown pet: it is used without a test here, as in showModel, refreshTopValue,
    // buildAttributeList and writeRows. The event handlers that call these test for it first.
    const PetInfoVo& shown = *pet();
    showState();
    // A blink cut off midway could leave the icon faint, so the actions are stopped and full
    // opacity is restored before the new pet is drawn.
    _ui.wtNameStar.petstate.fight->stopAllActions();
    _ui.wtNameStar.petstate.fight->setOpacity(engine::OPAQUE);
    showFightShare();
    PetLooks::showQualityLook(shown, {.name = _ui.wtNameStar.labName, .stars = _ui.wtNameStar.stars});
    const int rebirths = shown.getReincarnationCount();
    _ui.wtNameStar.imgRebirth->setVisible(rebirths > 0);
    // Picture states count from 0: one rebirth shows state 0, three show state 2. With none the
    // picture is hidden and the state left alone, which avoids -1.
    if (rebirths > 0) _ui.wtNameStar.imgRebirth->setState(rebirths - 1);
    _ui.wtNameStar.imgAwaken->setVisible(shown.getAwakenLevel() > 0);
    // The awaken level decides whether the picture shows at all, and the star picks its state.
    if (shown.getAwakenLevel() > 0) _ui.wtNameStar.imgAwaken->setState(shown.getAwakenStar());
    showModel();
}

void NatureHeader::showState() {
    const auto shown = pet();
    if (!shown) return;
    // The button offers what a click will do, so a fighting pet reads as rest and any other state
    // as going to fight. The state picture beside it shows the present state.
    _ui.page.message.btnstate->setText(shown->getState() == PetConst::PetState::Fight ? "休息" : "出战");
    _ui.wtNameStar.petstate.state->setState(shown->getState());
}

void NatureHeader::showFightShare() {
    if (const auto shown = pet())
        _ui.wtNameStar.petstate.fight.labShare->setText(
            PetNatureRules::fightingShareText(PetNatureRules::fightingShare(*shown)));
}

void NatureHeader::showModel() {
    // The old figure goes before the checks below, so a pet without a figure leaves the area empty
    // instead of keeping the last pet's.
    UIModels::removeModelInUI(_model.get());
    _model = nullptr;
    const int dress = pet()->getDress();
    if (dress <= 0 || !ConfigManager::getPetDressTransferWeaponType(dress)) return;
    const Ptr<zel::Widget> area = _ui.convention.petpic;
    // In an area 200 wide the figure stands at x 100, the middle, and y 40, which is 60 less the
    // offset of 20.
    _model =
        UIModels::addModelInWidget(area, dress, {area->getWidth() / 2 + MODEL_OFFSET.x, MODEL_FEET + MODEL_OFFSET.y},
                                   UIModels::WINDOW_FIGURE_SCALE);
}

// For a newly chosen pet the values are set at once, as counting up from another pet's figures
// would mean nothing; for the same pet a rise may be counted.
void NatureHeader::refreshAttributePage(bool isPetChoice) {
    refreshTopValue(!isPetChoice);
    // Decided only when a pet is chosen and then kept, so the rows do not change under the player.
    // It must be set before the list is built, which reads it.
    if (isPetChoice) _showsAdvancedRows = MainPlayData::get().level >= ADVANCED_LEVEL;
    buildAttributeList();
    // The labels exist only after the list is built, so the values come last.
    writeRows();
}

void NatureHeader::refreshTopValue(bool countsUp) {
    const PetInfoVo& shown = *pet();
    const auto& nature = _ui.page.message.nature;
    const std::int64_t fight = shown.getFight();
    // The leading 0 lets an empty label be read as 0, where stoll alone would throw; "0" before
    // "1234" is still 1234. Only a rise is counted up, and a fall or an equal value is written
    // straight away.
    if (countsUp && std::stoll("0" + nature.labFight->getText()) < fight) {
        UIUtil::labelAddChangeTo(nature.labFight, fight);
    } else {
        nature.labFight->setText(fight);
    }
    // The name is looked up by a level held within 1 to 6, since places count from 1 and a level
    // of 0 would have no entry.
    nature.labIntimacy->setText(fmt::format("亲密度 {}({})", shown.getIntimacy(),
                                            nth(PetConst::CloseLevel, std::clamp(shown.getIntimacyLevel(), 1, 6))));
    UIUtil::setNameColorByStep(nature.labIntimacy, shown.getIntimacyLevel(), NameColors::ExceptBag);
    nature.labAptitude->setText(fmt::format("资质 {}(最高{})", shown.getAptitude(), shown.getMaxAppi()));
    UIUtil::setNameColorByStep(nature.labAptitude, shown.getAptitudeLevel(), NameColors::ExceptBag);
    nature.labLevel->setText(fmt::format("{}级", shown.getLevel()));
    // NatureBooks::runBar compares this with the level at the time of an announcement to choose
    // how the bar runs, so it must be stored whenever the level label is written.
    _tab._books->_shownLevel = shown.getLevel();
}

void NatureHeader::buildAttributeList() {
    const PetInfoVo& shown = *pet();
    const auto list = _ui.page.message.lv2;
    list->setVisible(true);
    // Items and map are emptied together; entries left in _rows would refer to labels of items no
    // longer in the list.
    list->clearItems();
    _rows.clear();
    const auto add = [&](std::string_view name) { return list->addItem(list->cloneTemplate(name)); };
    // Records the value label of each row under its attribute id. An id used by two rows would
    // keep only the later label.
    const auto keepRows = [&](Ptr<zel::Widget> item, std::span<const AttributeRow> rows) {
        for (const AttributeRow& row : rows) _rows[row.id] = item->getChild<zel::Label>(row.path).get();
    };

    // The section is added only for a pet that has such a row, and _hasGodAttribute records
    // whether it did.
    const auto god = PetNatureRules::godRow(shown);
    _hasGodAttribute = god.has_value();
    if (god) {
        const auto item = add("wtGodAttribute");
        item->setVisible(true);
        item->getChild<zel::StatePicture>("godIcon")->setState(god->state);
        item->getChild<zel::Label>("godName")->setText(lang(god->text));
        item->getChild<zel::Label>("value")->setText(god->value);
        item->setTouchEnabled(true);
        // The help is worked out from the pet shown at the time of the click, not from the one the
        // list was built for.
        item->subscribeEvent(zel::Clicked, {this, [this] {
                                                if (const auto shown = pet())
                                                    tips().showHelp(PetNatureRules::godHelp(*shown), helpPoint(),
                                                                    HELP_TITLE);
                                            }});
    }
    // Shield figures are listed only for a pet that is fighting, judged when the list is built.
    if (shown.getState() == PetConst::PetState::Fight) {
        const auto item = add("wtShieldAttribute");
        item->setVisible(true);
        item->getChild<zel::Label>("shieldMax")->setText(shown.shield_max);
        item->getChild<zel::Label>("shieldDefend")->setText(numberText(shown.getShieldDefendPercent()) + "%");
        item->getChild<zel::Label>("shieldRecovery")->setText(shown.getShieldRecoveryRate());
        item->setTouchEnabled(true);
        item->subscribeEvent(zel::Clicked,
                             {this, [this] { tips().showHelp(lang(text::ShieldHelp), helpPoint(), HELP_TITLE); }});
    }
    const auto base = add("baseAttribute");
    base->setVisible(true);
    keepRows(base, BASE_ROWS);
    const auto more = add("moreAttribut");
    more->setVisible(true);
    // Both groups live in one item and both are recorded, the hidden one too. writeRows therefore
    // keeps them equally current, and switching groups needs no new values.
    keepRows(more, SPECIAL_ROWS);
    keepRows(more, ELEMENT_ROWS);
    for (const char* row : ADVANCED_ROWS) more->getChildByPath(row)->setVisible(_showsAdvancedRows);
    more->getChild<zel::Label>("specialRows/block/title")->setText(lang(text::AttrBlock));
    // Its help tells of the special or the element group that it shows; the base block above it has none.
    more->setTouchEnabled(true);
    // One handler serves both groups because it reads _showsElements when clicked, not when it is
    // attached.
    more->subscribeEvent(
        zel::Clicked, {this, [this] {
                           tips().showHelp(lang(_showsElements ? text::PetElementAttrHelp : text::PetSpecialAttrHelp),
                                           helpPoint(), HELP_TITLE);
                       }});
    more->getChild("special")->subscribeEvent(zel::Clicked, {this, [this] { showMoreGroup(false); }});
    more->getChild("element")->subscribeEvent(zel::Clicked, {this, [this] { showMoreGroup(true); }});
    // A rebuilt list starts on the special group, whichever was open before. This also brings the
    // buttons and the rows into agreement.
    showMoreGroup(false);
}

void NatureHeader::showMoreGroup(bool showsElements) {
    _showsElements = showsElements;
    const auto more = _ui.page.message.lv2->getChild("moreAttribut");
    // The item is found by name in the list and is missing until the list has been built.
    if (!more) return;
    more->getChild<zel::RadioButton>("special")->setSelected(!showsElements);
    more->getChild<zel::RadioButton>("element")->setSelected(showsElements);
    more->getChild("specialRows")->setVisible(!showsElements);
    more->getChild("elementRows")->setVisible(showsElements);
}

void NatureHeader::writeRows() {
    const PetInfoVo& shown = *pet();
    for (const auto& [id, label] : _rows) {
        // Each label is tested, as one may be missing or gone while its id is still in the map.
        if (!label) continue;
        // Attack, defence and life come from their own getters; every other id is looked up by
        // key. A new row needs only a table entry as long as getAttrByKey knows its id.
        const std::int64_t value = id == UPDATE_ATTACK    ? shown.getAttack()
                                   : id == UPDATE_DEFENSE ? shown.getDefense()
                                   : id == UPDATE_MAX_HP  ? shown.getLife()
                                                          : shown.getAttrByKey(id);
        label->setText(valueText(id, value));
    }
}

void NatureHeader::onAttrChange(const Event::PetAttrChangeShow& event) {
    for (const AttrEntry& change : event.differences) {
        // The fight value has no row in the list, so its change is shown at the label in the top
        // part. Changes of attributes that the list does not hold are passed over.
        if (change.type == PET_FIGHT) {
            showLabelChange(_ui.page.message.nature.labFight, change.value, FIGHT_FIGURE_EXTRA_X);
        } else if (const auto row = findIn(_rows, change.type); row && *row) {
            showLabelChange(row->get(), change.value, 0);
        }
    }
}

void NatureHeader::showLabelChange(Ptr<zel::Widget> label, std::int64_t value, float extraX) {
    using namespace engine::action;
    // The figure is created once for each label and used again. A second change while the first
    // still moves stops it and puts position, visibility and opacity back, or it would start
    // halfway up and half faded.
    const auto node = label->getOrCreateChild<zel::Picturebox>("node");
    node->stopAllActions();
    // The figure starts at x 80 from a row's label and at x 120 from the fight value's.
    node->setPosition({FIGURE_X + extraX, 0});
    node->setVisible(true);
    node->setOpacity(engine::OPAQUE);
    const auto text = node->getOrCreateChild<zel::Label>("lab");
    text->setFontSize(22);
    text->setText(value);
    text->setTextColor(FIGURE_COLOUR);
    text->setAnchorPoint({0, 0.5F});
    text->setPosition({20, 0});
    const auto arrow = node->getOrCreateChild<zel::Picturebox>("up");
    arrow->setPictureName("img_up.png");
    arrow->sizeToPicture();
    arrow->setPosition({5, 0});
    // Rises by 25 in 0.3 seconds, fades for another 0.3 and is then hidden, so it stays in the
    // tree unseen until the next change.
    node->runAction(sequence({moveBy(FIGURE_SECONDS, {0, FIGURE_RISE}), fadeOut(FIGURE_SECONDS), hide()}));
}

void NatureHeader::onStateChange(const Event::PetStateChange& event) {
    if (event.petid != petId()) return;
    const auto fightIcon = _ui.wtNameStar.petstate.fight;
    if (event.value == PetConst::PetState::Fight) {
        using namespace engine::action;
        // The target is converted into the effect layer's coordinates, since the state widget's
        // derived position is not given in them.
        flyParticle(_ui.page.message.nature.labFight,
                    _ui.effect->convertToNodeSpace(_ui.wtNameStar.petstate->getDerivedPosition()), FIGHT_PARTICLE_DELAY,
                    FIGHT_PARTICLE_SECONDS);
        fightIcon->stopAllActions();
        fightIcon->setVisible(true);
        // The icon is made visible but fully transparent, so it stays unseen until the first fade
        // in. The particle waits 0.7 seconds and flies for 0.3, which ends just as the icon's
        // delay of 1 second does.
        fightIcon->setOpacity(0);
        // Each round fades out and then in, 0.6 seconds in all. Ending on the fade in leaves the
        // icon showing after the third round.
        fightIcon->runAction(
            sequence({delay(FIGHT_ICON_SHOW_DELAY),
                      repeat(sequence({fadeOut(FIGHT_ICON_BLINK), fadeIn(FIGHT_ICON_BLINK)}), FIGHT_ICON_BLINKS)}));
        _tab._medals->refreshAtrifact();
    } else if (event.value == PetConst::PetState::Holdon) {
        // The blink is stopped before hiding, so that no fade goes on running on the hidden icon.
        fightIcon->stopAllActions();
        fightIcon->setVisible(false);
        _tab._medals->refreshAtrifact();
    }
    // Runs for every state, including those that leave the icon alone, and reads the state from
    // the pet and not from the event.
    showState();
}

void NatureHeader::onBattleClick() {
    const auto shown = pet();
    if (!shown) return;
    // The id is copied because the question below may be answered later, when another pet may be
    // shown.
    const std::string id = shown->getId();
    switch (shown->getState()) {
        case PetConst::PetState::Fight:
            sendNetMsg(CS_PET_BATTLE_BREAK{id});
            game().audio().playEffect("ui_xx");
            return;
        // A pet in this state is sent only after the player agrees; the remaining states send at
        // once. The button's text is not changed here but in showState, once the new state is
        // announced.
        case PetConst::PetState::Combine:
            game().audio().playEffect("ui_cz");
            tips().showConfirm("提示", lang(text::FitPetToFightAsk),
                               {_tab.openOwner(), [id] { sendNetMsg(CS_PET_BATTLE{id}); }});
            return;
        default: game().audio().playEffect("ui_cz"); sendNetMsg(CS_PET_BATTLE{id});
    }
}

void NatureHeader::onGiveUpClick() {
    const auto shown = pet();
    if (!shown) return;
    // A pet that may not be given up ends here with the reason as the message, before the lock is
    // asked.
    if (const auto refusal = PetNatureRules::giveUpRefusal(*shown)) return tips().showMsgOnNode(*refusal);
    // The request runs from the lock's callback, with the id taken now, so it concerns the pet
    // that was shown when the button was pressed.
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::BeautyDrop,
                                               [id = shown->getId()] { PetController::get().giveUpPet(id); });
}

void NatureHeader::onShowClick() {
    const auto shown = pet();
    if (!shown) return;
    if (MainPlayData::get().level < SHOW_OFF_LEVEL) return tips().showMsgOnNode(lang(SHOW_OFF_TOO_LOW));
    const auto now = toInt<std::int64_t>(game().clock().unixSeconds());
    const std::int64_t since = now - _lastShowOff;
    // Two seconds after the last time the message gives 5 - 2 = 3 seconds to wait.
    if (since <= SHOW_OFF_SECONDS) {
        return tips().showMsgOnNode(fmt::format("{}秒后可再次发送", SHOW_OFF_SECONDS - since));
    }
    PetController::get().showMyPet(shown->getId());
    // The time is stored only when the pet is really shown, so clicking during the wait does not
    // make it longer.
    _lastShowOff = now;
    tips().showMsgOnNode(lang(text::PetShownOff));
}

// Rewrites the values in the existing rows without rebuilding the list, so the group the player
// has open stays open.
void NatureHeader::onPlayerLevelChange() {
    if (!pet()) return;
    showFightShare();
    refreshTopValue(true);
    writeRows();
}
