/*
 * Shows the pets on offer: a row of heads, the chosen pet's figure and details, and either its
 * price or, once it is obtained, its talent panel. active() takes the rows from the model, and
 * showRow() then moves from one to another and calls the methods that fill each part. _shown
 * counts from 1, with 0 for nothing shown, and the heads stand in the order of _rows. exchange()
 * sends the request; onExchanged() marks the row and redraws it after a short delay. The countdown
 * and the star effects are ended in deactive().
 */
#include "zelgame/mergeactivity/view/MergeGirlExchangeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/PetShowRules.h"
#include "zelgame/tip/view/pet/PetShowParts.h"
#include "zelgame/welfare/WelfareEvents.h"

namespace {

using Layout = layout::BeautifulFourQueen;

// The pages are state indexes of scState in the layout, so the two numbers have to follow its
// order.
constexpr int PRICE_PAGE = 0;
constexpr int OBTAINED_PAGE = 1;
constexpr int STAR_EFFECT = 70118;
constexpr float HEAD_SLIDE = 30;
constexpr double HEAD_SLIDE_SECONDS = 0.2;
constexpr float ARROW_SWING = 6;
constexpr double ARROW_SWING_SECONDS = 0.5;
constexpr double FIGURE_FADE_SECONDS = 0.5;
constexpr double COST_BLINK_SECONDS = 0.5;
constexpr int COST_BLINKS = 2;
constexpr double REFRESH_DELAY_SECONDS = 0.5;
// Has to match the labels of a fate row: fillFates() uses it to index an array of labFate1 and
// labFate2.
constexpr int FATES_A_ROW = 2;
/// The xinfa value's plates, one a grade, and the plain one for a value beyond them.
constexpr int POS_GRADES = 6;
// Grades 1 to 6 take the states 0 to 5, which leaves state 6 for the plain plate.
constexpr int PLAIN_POS_FACE = POS_GRADES;
// In the order of the bases and the growths in fillNatures(), which reads all three by one index.
constexpr int NATURES[]{AttributeConsts::UPDATE_ATTACK, AttributeConsts::UPDATE_DEFENSE,
                        AttributeConsts::UPDATE_MAX_HP};
constexpr const char* TALENT_DES_DEFAULT = "img_BeautyGiftTxt01";
// In both texts the first gap takes the number held and the second the number needed.
constexpr const char* COST_HELD = "消耗<font color=#00dd2a>{}/{}</font>";
constexpr const char* COST_SHORT = "消耗<font color=#fc1b1b>{}/{}</font>";

MergeActivityModel& model() {
    return MergeActivityController::getModel();
}

std::int64_t held(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

/// The pet item's row and its kind, or nothing for an item without them (logged).
struct OfferedPet {
    Ptr<const ItemDataRow> item;
    // Null also when the item was found but its pet was not, so test this one before using either;
    // a pet that is set means the item is set too.
    Ptr<const PetCfgRow> pet;
};

// The pet's id is the first number in the item's effect_param, so an item with an empty list is
// treated like an unknown one. If only the pet is missing, the item still comes back, with a null
// pet.
OfferedPet offeredPet(const MergeExchangePetInfo& row) {
    const auto item = ConfigManager::getItemData(row.pet_item_tid);
    if (!item || item->effect_param.empty()) {
        log_error("the merge pet exchange offers an unknown pet item {}", row.pet_item_tid);
        return {};
    }
    const auto pet = ConfigManager::getPetCfg(item->effect_param.front());
    if (!pet) log_error("the pet item {} names an unknown pet {}", row.pet_item_tid, item->effect_param.front());
    return {item, pet};
}

// Reads a number that the item may lack: with two numbers in effect_param, place 1 gives the
// second and place 2 gives nothing.
std::optional<int> effectParam(const ItemDataRow& item, std::size_t at) {
    return at < item.effect_param.size() ? std::optional<int>(item.effect_param[at]) : std::nullopt;
}

/// The server names the pictures by a suffix: a bare name only, so that it cannot reach another folder.
std::string queenPicture(const char* pattern, const std::string& suffix) {
    // A suffix of 12 turns img_queen{}.png into img_queen12.png. An empty one, or one with a
    // slash, a backslash or two dots in a row, gives the unknown picture and a log line.
    const bool isBare =
        !suffix.empty() && suffix.find_first_of("/\\") == std::string::npos && suffix.find("..") == std::string::npos;
    if (!isBare) {
        log_error("a merge pet's picture suffix is not a bare name: {}", suffix);
        return "img_queenUnknown.png";
    }
    // The pattern is a parameter and not a compile-time constant, so fmt has to be told to check
    // it at run time.
    return fmt::format(fmt::runtime(pattern), suffix);
}

// Moves the item's colour up by one and keeps it within the name colours: -1 or less gives 0, 2
// gives 3 if the scale reaches that far, and the top is MaxTypeNumber.
int nameStep(const ItemDataRow& item) {
    return std::clamp(item.defaultcolor + 1, 0, Quality::MaxTypeNumber);
}

// Shows two neighbouring units from the largest that is not zero: 90061 seconds give 1 day and 1
// hour, 3700 give 1 hour and 1 minute, and 59 give 0 minutes and 59 seconds. A negative time
// counts as 0.
std::string timeLeftText(std::int64_t left) {
    const auto span = Time::getDHMSByTime(static_cast<double>(std::max<std::int64_t>(left, 0)));
    if (span.days > 0) return lang(text::MergePetLeftDays, span.days, span.hours);
    if (span.hours > 0) return lang(text::MergePetLeftHours, span.hours, span.minutes);
    return lang(text::MergePetLeftMinutes, span.minutes, static_cast<int>(span.seconds));
}

std::string fateText(const AttrEntry& attr) {
    const std::string name = AttributeConsts::getAttrDes(attr.type);
    if (AttributeConsts::PercentShowAttr(attr.type)) {
        // Percent values are held in hundredths of a percent: 1250 shows as 12.50%.
        return fmt::format("{}  {:.2f}%", name, static_cast<double>(attr.value) / 100);
    }
    return fmt::format("{}  {}", name, attr.value);
}

void colorFate(Ptr<zel::Label> label, const AttrEntry& attr) {
    const auto display = AttributeConsts::Attr(attr.type);
    // A colour is parsed only at the length of #rrggbb, seven characters. Otherwise the label is
    // set to the plain text colour, which also clears the colour of a pet shown before.
    if (display && display->fateColor.size() == std::string_view("#rrggbb").size()) {
        label->setTextColor(Color::parseStr(display->fateColor));
    } else {
        label->setTextColor("text");
    }
}

/// The room of the show between its stars and the line of the time left, as wide as the name picture leaves on both
/// sides so that the pet stands in the middle, in the model area's own space, less the stage's margin.
engine::Rect figureRoom(const Layout::WtShow& show) {
    using UIModels::STAGE_MARGIN;
    // The rectangles read below depend on the layout, so it is brought up to date first.
    show->updateLayout();
    const engine::Rect stage = show->getDerivedRect();
    const engine::Rect area = show.modelArea->getDerivedRect();
    // Measured from the stage's left edge and taken off both sides. If the stage is 1000 wide at x
    // 0, the name ends at 190 and the margin is 10, this is 200, and the room is 600 wide.
    const float besideName = show.imgName->getDerivedRect().right() - stage.x + STAGE_MARGIN;
    // The y axis grows upwards: the margin is added above the time line and taken off below the
    // stars, so that underStars less overTime is the height.
    const float overTime = show.rlTime->getParentWidget()->getDerivedRect().top() + STAGE_MARGIN;
    const float underStars = show.barStars->getDerivedRect().y - STAGE_MARGIN;
    // Taking off the corner of the model area turns the shared coordinates into the area's own.
    return {stage.x + besideName - area.x, overTime - area.y, stage.width - 2 * besideName, underStars - overTime};
}

}  // namespace

void MergeGirlExchangeView::bindAllEvents() {
    for (int at = 0; at < countOf(_ui.wtHead); ++at) {
        // Heads are indexed from 0 and positions count from 1, hence the added one.
        bindEvent(_ui.wtHead.at(static_cast<std::size_t>(at)), [this, at] { showRow(at + 1); });
    }
    const auto& price = _ui.wtShow.scState.wtPrice;
    bindEvent(price.btnExchange, &MergeGirlExchangeView::exchange);
    // A disabled button reports through this second event, so a press on it still gets an answer;
    // fillPrice() decides when it is disabled.
    bindEvent(price.btnExchange, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::MergePetPriceShort)); });
    for (std::size_t at = 0; at < price.btnWay.size(); ++at) {
        bindEvent(price.btnWay.at(at), [this, at] {
            const auto row = shownRow();
            // The link is looked up at the press, because _ways is filled again for each row
            // shown. A button past the links in use does nothing.
            if (!row || at >= _ways.size()) return;
            PropsController::get().openGetWayLink(
                {.id = _ways.at(at), .itemTid = row->item_tid, .frontView = "MergeGirlExchangeView"});
        });
    }
    bindEvent(_ui.wtShow.scState.wtGot.wtTalentUp.btnTalentUp, [this] {
        const auto row = shownRow();
        if (const auto pet = row ? offeredPet(*row).pet : nullptr) PetController::get().openManualView(pet->id);
    });
    // The stars' effects follow the bar's value as it changes, so they are driven from here and
    // not from showRow().
    bindEvent(_ui.wtShow.barStars, zel::ValueChanged, &MergeGirlExchangeView::onStarsFilling);
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::MergePetHelp), _ui.btnHelp->getScreenCenter(), lang(text::HelpTitle));
    });
    bindEvent(_ui.btn_close, [this] { close(); });
}

void MergeGirlExchangeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&MergeGirlExchangeView::onExchanged);
}

void MergeGirlExchangeView::active() {
    // Reset first, because showRow() skips a position that is already shown, and a new opening has
    // to draw its first row in full.
    _shown = 0;
    _rows = model().getMergeGirlExchangeData();
    _ui.wtShow.barStars->setAnimEnabled(true);
    _ui.wtShow.scState.wtPrice.labPriceTitle->setText(lang(text::MergePetPriceTitle));
    fillHeads();
    // A position to open, or 0 when no head has a dot, in which case the first row is opened. This
    // has to come before showRow(), which puts out the dot of the row it shows.
    const int first = markHeads();
    if (!_rows.empty()) showRow(first > 0 ? first : 1);
}

void MergeGirlExchangeView::deactive() {
    // Ends the callbacks that write the time left and close the view.
    _countdown.stop();
    // The model is set before the event is fired, so that a listener that asks the model finds the
    // dots already looked at.
    model().setRedIsLooked(true);
    fireGlobalEvent(Event::GirlExchangeEnterRed{});
    // The effects were added under the suffixes 0 to _litStars - 1, so the same count finds them
    // all; back at 0, the next opening starts afresh.
    for (int star = 0; star < _litStars; ++star) {
        WidgetEffects::removeEffect(_ui.wtShow.barStars, STAR_EFFECT, std::to_string(star));
    }
    _litStars = 0;
}

// Position 1 is index 0. The result is null while nothing is shown or the position has no row, so
// the press handlers test it first. The pointer leads into _rows and must not be kept once they
// are replaced.
const MergeExchangePetInfo* MergeGirlExchangeView::shownRow() const {
    if (_shown < 1 || _shown > countOf(_rows)) return nullptr;
    return &_rows.at(static_cast<std::size_t>(_shown - 1));
}

void MergeGirlExchangeView::fillHeads() {
    // Goes through the layout's heads, not the rows: a head without a row is hidden, and a row
    // past the last head gets none.
    for (std::size_t at = 0; at < _ui.wtHead.size(); ++at) {
        const auto& head = _ui.wtHead.at(at);
        const bool hasRow = at < _rows.size();
        head->setVisible(hasRow);
        head.wtMove.imgLight->setVisible(false);
        head.wtMove.imgArrow->setVisible(false);
        // An earlier opening may have left the head shifted or still moving. It is stopped and put
        // back in its place, as the slide is relative and would otherwise start from the shifted
        // one.
        head.wtMove->stopAllActions();
        head.wtMove->resetAlignment();
        if (!hasRow) continue;
        const MergeExchangePetInfo& row = _rows.at(at);
        head.wtMove.imgHead->setPictureName(queenPicture("img_queen{}.png", row.pet_name_icon));
        const auto [item, pet] = offeredPet(row);
        head.wtMove.labName->setText(pet ? pet->name : "");
        head.wtMove.barStars->setVisible(static_cast<bool>(pet));
        // Without a pet the head keeps its picture but has no name or stars, and the item may be
        // null as well, so the colours are skipped.
        if (!pet) continue;
        QualityLooks::setNameColorByStep(head.wtMove.labName, nameStep(*item), NameColors::ExceptBag);
        QualityLooks::setStarImgByStep(head.wtMove.barStars, pet->color);
    }
}

// Sets the dots and gives the position to open; onExchanged() needs only the dots. A head is
// marked when the dots have not been looked at yet and its row can be paid for.
int MergeGirlExchangeView::markHeads() {
    std::vector<bool> isRed;
    const bool isLooked = model().checkRedIsLooked();
    for (std::size_t at = 0; at < _ui.wtHead.size() && at < _rows.size(); ++at) {
        isRed.push_back(!isLooked && MergeActivityModel::canPayForMergeGirl(_rows.at(at)));
        _ui.wtHead.at(at).wtMove.redPot->setVisible(isRed.back());
    }
    const bool anyRed = std::ranges::find(isRed, true) != isRed.end();
    // The rule is asked only when some head is marked, so that 0 can tell active() that there is
    // none.
    return anyRed ? MergeActivityRules::firstShownGirl(isRed, false) : 0;
}

// The row already shown is skipped unless isForced is set, which onExchanged() needs to redraw it
// in its new state.
void MergeGirlExchangeView::showRow(int position, bool isForced) {
    if (position == _shown && !isForced) return;
    // A position needs both a row and a head. It is tested before _shown changes, so a wrong one
    // leaves the view as it is, and shownRow() below cannot be null.
    if (position < 1 || position > countOf(_rows) || position > countOf(_ui.wtHead)) return;
    const int before = _shown;
    _shown = position;
    const MergeExchangePetInfo& row = *shownRow();
    // A forced redraw leaves the head where it is; a second slide would shift it by another
    // HEAD_SLIDE.
    if (before != position) moveHeads(before);
    const auto [item, pet] = offeredPet(row);
    fillInfo(row, item, pet);
    _ui.svInfo->jumpToTop();
    _ui.wtShow.scState->setState(row.is_exchanged == 1 ? OBTAINED_PAGE : PRICE_PAGE);
    fillStars(pet ? pet->color : 0);
    fillPrice(row, static_cast<bool>(pet));
    showTimeLeft(row);
    // The figure comes after the name, the stars and the time line, because figureRoom() measures
    // the space between them.
    if (pet && !pet->model.empty()) {
        PetShowParts::replaceFigure(_ui.wtShow.modelArea, _figure, pet->model.front());
        if (const Ptr<zel::Widget> figure = _figure) {
            if (const auto effect = figure.as<zel::SpriteWidget>()) {
                UIModels::fitEffectAtItsPlace(effect, figureRoom(_ui.wtShow));
            }
            // Starts unseen, so that the fade has something to bring in.
            figure->setAlpha(0);
            figure->runAction(engine::action::fadeIn(FIGURE_FADE_SECONDS));
        }
    } else if (const Ptr<zel::Widget> figure = _figure) {
        // A pet without a model must not be shown with the figure of the one before it.
        figure->removeSelf();
    }
    for (std::size_t at = 0; at < _ui.wtHead.size(); ++at) {
        const auto& head = _ui.wtHead.at(at);
        const bool isShown = static_cast<int>(at) + 1 == position;
        head.wtMove.imgLight->setVisible(isShown);
        head.wtMove.imgArrow->setVisible(isShown);
        head.wtMove.imgShade->setVisible(!isShown);
        // Showing a row puts out its dot; the other heads keep what markHeads() gave them.
        if (isShown) head.wtMove.redPot->setVisible(false);
    }
    fillWays(row);
}

void MergeGirlExchangeView::moveHeads(int before) {
    using namespace engine::action;
    // There is no earlier head at the first showing, when before is 0, and the test keeps that
    // from being used as an index.
    if (before >= 1 && before <= countOf(_ui.wtHead)) {
        const auto& previous = _ui.wtHead.at(static_cast<std::size_t>(before - 1));
        for (const Ptr<zel::Widget> moved :
             {Ptr<zel::Widget>(previous.wtMove), Ptr<zel::Widget>(previous.wtMove.imgArrow)}) {
            // The head and its arrow run separate actions, so each is stopped before it is put
            // back. Stopping the head also cancels an arrow swing not yet begun, since its start
            // is a step of the head's sequence.
            moved->stopAllActions();
            moved->resetAlignment();
        }
    }
    const auto& head = _ui.wtHead.at(static_cast<std::size_t>(_shown - 1));
    // Kept in a variable for the lambda, which runs after this method has returned.
    Ptr<zel::Widget> arrow = head.wtMove.imgArrow;
    // The head slides 30 in 0.2 seconds, and then the arrow swings 6 out and 6 back without end.
    // The two swings cancel out, so the arrow does not drift.
    head.wtMove->runAction(
        sequence({moveBy(HEAD_SLIDE_SECONDS, {HEAD_SLIDE, 0}),
                  call({whileOpen(), [arrow] {
                            arrow->runAction(repeatForever(sequence({moveBy(ARROW_SWING_SECONDS, {ARROW_SWING, 0}),
                                                                     moveBy(ARROW_SWING_SECONDS, {-ARROW_SWING, 0})})));
                        }})}));
}

void MergeGirlExchangeView::fillInfo(const MergeExchangePetInfo& row, Ptr<const ItemDataRow> item,
                                     Ptr<const PetCfgRow> pet) {
    _ui.wtShow.imgName->setVisible(static_cast<bool>(pet));
    _ui.svInfo->setVisible(static_cast<bool>(pet));
    // Past this line the item is set as well, because offeredPet() finds the pet through it; that
    // is why it is read below without a test.
    if (!pet) return;
    _ui.wtShow.imgName->setPictureName(queenPicture("img_nameQueen{}.png", row.pet_name_icon));
    // Place 0 holds the pet's id, 1 the intimacy and 2 the aptitude. An item with just two numbers
    // has no aptitude, and its intimacy text is then left empty too.
    const auto intimacy = effectParam(*item, 1);
    const auto aptitude = intimacy ? effectParam(*item, 2) : std::nullopt;
    // The aptitude range of the item's colour; without a row for it, 0 and 0 are passed on.
    const auto range = ConfigManager::getPetColorAptiCfg(item->defaultcolor);
    auto& info = _ui.svInfo;
    info.labAptitude->setText(
        MergeActivityRules::aptitudeText(aptitude, range ? range->apti_min : 0, range ? range->apti_max : 0));
    info.labIntimacy->setText(intimacy && aptitude ? MergeActivityRules::intimacyText(*intimacy) : "");
    for (const Ptr<zel::Label> box : {Ptr<zel::Label>(info.labAptitude), Ptr<zel::Label>(info.labIntimacy)}) {
        QualityLooks::setNameColorByStep(box, nameStep(*item));
    }

    const auto talent = ConfigManager::getSkill(pet->pic_gift);
    info.wtTalent->setVisible(static_cast<bool>(talent));
    if (talent) {
        PetController::showPetSkillInNode(info.wtTalent.wtTalentIcon, talent->id);
        info.wtTalent.labTalent->setText(talent->name);
        QualityLooks::setNameColorByStep(info.wtTalent.labTalent, nameStep(*item));
    } else {
        log_error("the pet {} has no talent skill {}", pet->id, pet->pic_gift);
    }
    info.labPos->setText(pet->pos);
    // A pos of 3 shows state 2, while 0 or 7 falls outside the grades and shows the plain plate.
    info.spPos->setState(pet->pos >= 1 && pet->pos <= POS_GRADES ? pet->pos - 1 : PLAIN_POS_FACE);
    // Null for an empty list as well as for an unknown skill; the skill panel is then hidden and
    // the skill adds nothing to the fight value.
    const auto ownSkill = pet->self_skill.empty() ? nullptr : ConfigManager::getSkill(pet->self_skill.front());
    info.wtSkill->setVisible(static_cast<bool>(ownSkill));
    if (ownSkill) {
        PetController::showPetSkillInNode(info.wtSkill.wtSkillIcon, ownSkill->id);
        info.wtSkill.labSkill->setText(ownSkill->name);
        QualityLooks::setNameColorByStep(info.wtSkill.labSkill, std::clamp(ownSkill->color, 0, Quality::MaxTypeNumber));
        QualityLooks::setStarImgByStep(info.wtSkill.barSkillStars, ownSkill->color);
    }
    // Adds the pet's first combat number and its own skill's, a missing one counting as 0: 1200
    // and 300 show as 1500.
    const std::int64_t fight = (pet->combat.empty() ? 0 : pet->combat.front()) + (ownSkill ? ownSkill->combat : 0);
    info.labFight->setText(fight);
    // The label reads markup, so the text from the table is escaped and shows as it is written.
    info.rlOrigin->setText(zel::escapeMarkup(pet->origin));
    fillNatures(*pet, aptitude);
    fillFates(*pet);
    fillTalentUp(*pet);
}

void MergeGirlExchangeView::fillNatures(const PetCfgRow& pet, std::optional<int> aptitude) {
    // Attack, defence and life, in the order of NATURES. Each array has three entries, so the
    // layout may have no more than three nature lines.
    const std::int64_t bases[]{pet.ack, pet.def, pet.hp};
    const auto growth = MergeActivityRules::natureGrowth(aptitude.value_or(0));
    const double grows[]{growth.attack, growth.defence, growth.life};
    for (std::size_t at = 0; at < _ui.svInfo.wtNature.size(); ++at) {
        const auto& line = _ui.svInfo.wtNature.at(at);
        line.labName->setText(PetShowRules::spacedName(AttributeConsts::getAttrDes(NATURES[at])));
        line.labValue->setText(bases[at]);
        // Without an aptitude the growths are worked out from 0 but not shown; the text is emptied
        // instead.
        line.rlGrow->setText(aptitude ? lang(text::MergePetGrowth, numberText(grows[at])) : "");
    }
}

// Lays the sorted fates out two a row. With three fates, the first row shows 0 and 1, the second
// shows 2 beside an empty label, and the rows after it are hidden.
void MergeGirlExchangeView::fillFates(const PetCfgRow& pet) {
    const auto fates = PetShowRules::sortedByOrder(pet.thattributes);
    auto& rows = _ui.svInfo.wtFates.wtFateRow;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const std::size_t first = line * FATES_A_ROW;
        rows.at(line)->setVisible(first < fates.size());
        const Ptr<zel::Label> places[]{rows.at(line).labFate1, rows.at(line).labFate2};
        for (std::size_t place = 0; place < FATES_A_ROW; ++place) {
            const auto* fate = first + place < fates.size() ? &fates.at(first + place) : nullptr;
            places[place]->setText(fate ? fateText(*fate) : "");
            if (fate) colorFate(places[place], *fate);
        }
    }
}

// A pet the player has collected gives its own level, gift skill and quality. Otherwise the panel
// shows level 1 with the gift and the colour of the table row.
void MergeGirlExchangeView::fillTalentUp(const PetCfgRow& pet) {
    const auto& panel = _ui.wtShow.scState.wtGot.wtTalentUp;
    const Pet collected = PetController::getModel().getPetPicByTid(pet.id);
    const int level = collected ? collected->getGiftLevel() : 1;
    const int giftId = collected ? collected->getGiftSkillId().value_or(pet.pic_gift) : pet.pic_gift;
    const int quality = collected ? collected->getQuality() : pet.color;
    const auto& levels = ConfigManager::getPetGiftCfg(giftId);
    const auto current = ConfigManager::getPetGiftCfg(giftId, level);
    // The panel needs a higher level to lead to and a row for the current one: with 5 levels it
    // shows at level 4 and is hidden at level 5.
    panel->setVisible(countOf(levels) > level && current);
    if (countOf(levels) <= level || !current) return;
    panel.labTalentName->setText(current->name);
    QualityLooks::setNameColorByStep(panel.labTalentName, std::clamp(quality, 0, Quality::MaxTypeNumber));
    PropItem::createRewardItem(panel.wtTalentCost, {.tid = current->cost_type, .num = 1}, {.notShowCnt = true});
    const std::int64_t have = held(current->cost_type);
    // Holding exactly the cost is enough: 3 held for a cost of 3 takes COST_HELD.
    panel.rlTalentCost->setText(
        fmt::format(fmt::runtime(have >= current->cost_num ? COST_HELD : COST_SHORT), have, current->cost_num));
    // The ending is added below for both names, so neither the table nor the default carries it.
    const std::string picture = current->des_img_name.empty() ? TALENT_DES_DEFAULT : current->des_img_name;
    panel.imgTalentDes->setPictureName(picture + ".png");
}

// The old effects go and the count returns to 0 before the bar gets its new value, because
// onStarsFilling() carries on from _litStars when that value changes.
void MergeGirlExchangeView::fillStars(int quality) {
    for (int star = 0; star < _litStars; ++star) {
        WidgetEffects::removeEffect(_ui.wtShow.barStars, STAR_EFFECT, std::to_string(star));
    }
    _litStars = 0;
    QualityLooks::setStarImgByStep(_ui.wtShow.barStars, quality);
}

// Each star that the filling reaches plays its effect once, and the star shows clear of it afterwards.
void MergeGirlExchangeView::onStarsFilling() {
    const auto& bar = _ui.wtShow.barStars;
    // The fraction is cut off, so a value of 2.7 reaches stars 0 and 1. The loop starts at
    // _litStars, and a following 2.9 therefore adds nothing.
    const int reached = static_cast<int>(bar->getValue());
    // The effect's offset is the star's distance from the middle of the bar, hence the
    // subtraction.
    const auto centre = engine::Vec2{bar->getWidth() / 2, bar->getHeight() / 2};
    for (; _litStars < reached; ++_litStars) {
        WidgetEffects::addEffect(bar, STAR_EFFECT,
                                 {.offset = bar->getStarCenter(_litStars) - centre,
                                  .once = true,
                                  .remove = true,
                                  .suffix = std::to_string(_litStars)});
    }
}

// isKnown is false when the row's pet was not found; the button then stays off even if the price
// is held.
void MergeGirlExchangeView::fillPrice(const MergeExchangePetInfo& row, bool isKnown) {
    const auto& price = _ui.wtShow.scState.wtPrice;
    const std::int64_t have = held(row.item_tid);
    const bool isEnough = have >= row.item_num;
    // With none held, the number passed is raised to 1. The count is hidden on the icon, and the
    // text below gives the real number.
    PropItem::createRewardItem(price.wtCost, {.tid = row.item_tid, .num = std::max<std::int64_t>(have, 1)},
                               {.notShowCnt = true});
    price.rlCost->setText(lang(isEnough ? text::CostHeld : text::CostNotHeld, row.item_num, have));
    price.btnExchange->setGrayEnabled(!isEnough || !isKnown);
    price.btnExchange->setEnabled(isEnough && isKnown);
    const auto& light = price.wtCost.imgCostLight;
    // A blink begun for the row before is stopped first, or it would go on changing the light set
    // here.
    light->stopAllActions();
    light->setVisible(!isEnough);
    if (isEnough) return;
    namespace act = engine::action;
    light->setAlpha(0);
    // Two blinks, each half a second in and half a second out, take two seconds, and then the
    // light is hidden.
    light->runAction(act::sequence(
        {act::repeat(act::sequence({act::fadeIn(COST_BLINK_SECONDS), act::fadeOut(COST_BLINK_SECONDS)}), COST_BLINKS),
         act::hide()}));
}

void MergeGirlExchangeView::fillWays(const MergeExchangePetInfo& row) {
    const auto& buttons = _ui.wtShow.scState.wtPrice.btnWay;
    // The buttons and the links are emptied together and then filled in step, so that a button's
    // index finds its link in _ways.
    for (const auto& button : buttons) button->setVisible(false);
    _ways.clear();
    // Tested before the ways are read; an unknown item leaves all the buttons hidden.
    if (!ConfigManager::getItemData(row.item_tid))
        return log_error("the merge pet exchange asks for an unknown item {}", row.item_tid);
    for (const GetWay& way : ItemTemplate(row.item_tid).getGetWays()) {
        // Ways beyond the number of buttons are left out.
        if (_ways.size() == buttons.size()) break;
        // A way without a link takes no button, which is why the next button is found by
        // _ways.size(): if the second of three ways has link 0, the third goes to the second
        // button.
        if (way.link <= 0) continue;
        const auto& button = buttons.at(_ways.size());
        button->setText(way.caption);
        button->setVisible(true);
        _ways.push_back(way.link);
    }
}

void MergeGirlExchangeView::showTimeLeft(const MergeExchangePetInfo& row) {
    if (row.end_time <= GameData::get().getServerTime()) return;
    // When the shown row's time runs out, the whole view closes, not just that row.
    _countdown.start(
        row.end_time, [this](std::int64_t left) { _ui.wtShow.rlTime->setText(timeLeftText(left)); },
        [this] { close(); });
}

void MergeGirlExchangeView::exchange() {
    const auto row = shownRow();
    if (!row) return;
    // A full pet list ends the exchange before anything is sent. The price is not tested again
    // here, as fillPrice() disables the button while it is short.
    if (PetController::get().isPetFull()) return TipController::get().showMsgOnNode(lang(text::TooManyPetsAsk));
    MergeActivityController::get().csMergeExchangeGirl(row->index);
}

// The reply turns the shown row to its obtained look a moment later, and the heads' dots are judged again.
void MergeGirlExchangeView::onExchanged(const Event::AfterMergeGirlExchangeSuccess& event) {
    // event.index is taken as counting from 1, like the positions. One outside the rows marks
    // nothing, but the redraw below still follows.
    if (event.index >= 1 && event.index <= countOf(_rows)) {
        _rows.at(static_cast<std::size_t>(event.index - 1)).is_exchanged = 1;
    }
    // The row is marked at once but redrawn half a second later, for whichever position is shown
    // by then.
    game().timer().delayCallback(REFRESH_DELAY_SECONDS, {whileOpen(), [this] {
                                                             // The dots are set before showRow(), which then puts
                                                             // out the one on the shown head; the forced redraw
                                                             // is needed because the position is unchanged.
                                                             markHeads();
                                                             showRow(_shown, true);
                                                         }});
}
