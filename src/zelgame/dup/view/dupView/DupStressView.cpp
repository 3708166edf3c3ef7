/*
 * Runs a carousel of boss cards in which the card in the middle is the one to be challenged.
 * active picks the starting boss and resets the list, and onShow then scrolls to it once the
 * layout is known. onCardAdd fills cards as they come into view, onScrolled sizes them by their
 * distance from the middle, and the start button is brought up to date when the scrolling ends. No
 * chosen boss is stored: it is worked out from the list's indices when needed, with 0 meaning
 * none.
 */
#include "zelgame/dup/view/dupView/DupStressView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/dup_stress_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using Card = layout::PressureDup::Panel::Monstercard;
constexpr float SIDE_CARD_SCALE = 0.666F;
constexpr float SMALLEST_CARD_SCALE = 0.5F;
/// Fewer awards than this are moved right, so that the row stands in the middle of the card.
constexpr int FULL_AWARD_ROW = 5;
constexpr float AWARD_SHIFT = 32;
constexpr float AWARD_SIZE = 48;
/// Where a boss stands in its card before the table's own offset, and how much larger than the table's scale.
constexpr engine::Vec2 CARD_BOSS_FEET{120, 30};
constexpr float CARD_BOSS_SCALE = 1.4F;
/// Where the award row of a full row stands in its card.
constexpr engine::Vec2 GIFT_ROW{140, 46};
/// The stars' help stands left of the start button and above it.
constexpr float STAR_HELP_LEFT = 40;
constexpr float STAR_HELP_ABOVE = 20;

Ptr<const DupStressConfigRow> stageOf(int dupId) {
    return ConfigManager::getStressDupCfg(dupId);
}

// A dungeon without a stage row gives level 0, so isAbovePlayer does not hold it back.
int bossLevelOf(int dupId) {
    const auto stage = stageOf(dupId);
    return stage ? stage->monsterLv : 0;
}

bool isAbovePlayer(int dupId) {
    // A boss of exactly the player's level is within reach.
    return bossLevelOf(dupId) > MainPlayData::get().level;
}

}  // namespace

void DupStressView::onCreate() {
    _ui.panel.Label6->setText(lang(text::StarRatingHelp));
    followGuide(*this, _ui.panel.btnStart, {GuideDefine::GUIDE_ID::PRIVATE_BOSS_GUIDE, 1});
    _ui.panel.btnGetMoreChance->setVisible(false);
    const auto stress = vo();
    // Two more cards than bosses: a blank one at either end lets the first and the last boss reach
    // the middle. Eight bosses make cards 0 to 9, with the bosses on 1 to 8.
    _ui.panel.dupChapterPage->setItemCount(stress ? std::ssize(stress->getDupIdList()) + 2 : 0);
}

void DupStressView::bindAllEvents() {
    auto& list = _ui.panel.dupChapterPage;
    bindEvent(list, zel::ItemAdd, &DupStressView::onCardAdd);
    bindEvent(list, zel::ItemRemove, &DupStressView::onCardRemove);
    // Both movement events lead to the same handler, so card sizes follow the list whichever of
    // them reports the move.
    bindEvent(list, zel::Scrolling, &DupStressView::onScrolled);
    bindEvent(list, zel::ContainerMoved, &DupStressView::onScrolled);
    bindEvent(list, zel::AutoScrollEnded, &DupStressView::onScrollEnded);
    bindEvent(_ui.panel.btnStart, &DupStressView::onStart);
    bindEvent(_ui.panel.btnHelp, [this] {
        TipController::get().showHelp(lang(text::StressDungeonHelp), _ui.panel.btnHelp->getScreenCenter());
    });
}

void DupStressView::addAllGlobalEventHandler() {
    // The total is shown from this event on; active writes just the number left.
    addGlobalEventHandler<Event::StressDupInfo>([this] {
        refresh();
        showCount(true);
    });
}

Ptr<DupStressVo> DupStressView::vo() const {
    return DupMainController::getModel().getDupVoAs<DupStressVo>(DupDefine::StressType);
}

int DupStressView::dupIdAt(int position) const {
    const auto stress = vo();
    const auto id = stress ? findNth(stress->getDupIdList(), position) : nullptr;
    // The blank cards get 0 here, and callers take that as nothing to show or challenge.
    return id ? *id : 0;
}

float DupStressView::pitch() const {
    // The step from one card to the next, gap included: a card of 300 and a gap of 20 give 320.
    // The jump and the scaling both count in it and would drift apart with a different measure.
    return _ui.panel.dupChapterPage->getItemSize().width + _ui.panel.dupChapterPage->getBox().gap.x;
}

void DupStressView::active(const ViewArgs& /*frameArgs*/) {
    const auto stress = vo();
    const std::vector<int> none;
    const std::vector<int>& ids = stress ? stress->getDupIdList() : none;
    // The last boss the player's level reaches, in the list's order.
    _jumpTo = 1;
    for (int position = 1; position <= std::ssize(ids); ++position) {
        // The loop runs to the end without stopping at the first boss out of reach, so a list not
        // sorted by level still gives the last reachable one. If none is reachable, position 1
        // stays.
        if (!isAbovePlayer(nth(ids, position))) _jumpTo = position;
    }
    _jumpPosition = _jumpTo;
    _ui.panel.dupChapterPage->reset(std::ssize(ids) + 2);
    if (stress && stress->isDupCanChallenge()) {
        stress->setHasTouchTab();
        fireGlobalEvent(Event::StressDupRedDot{});
        fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    }
    showCount(false);
}

void DupStressView::onShow() {
    View::onShow();
    // The carousel knows its length once it is laid out in the shown page.
    _ui.panel.dupChapterPage->jumpToOffset(static_cast<float>(_jumpTo - 1) * pitch());
    refresh();
    // Sizes and the start button are set by hand after the jump, so the first picture does not
    // depend on scroll events arriving.
    onScrolled();
    refreshStart();
}

void DupStressView::deactive() {
    _models.clear();
}

void DupStressView::refresh() {
    // Goes through the cards now in the list's view; others get the same values from onCardAdd
    // when they appear.
    for (const auto& [index, item] : _ui.panel.dupChapterPage->getVisitItems()) {
        const int dupId = dupIdAt(index);
        if (dupId == 0) continue;
        const Card card{item};
        showStars(card, dupId);
        card.labLevelLimit->setVisible(isAbovePlayer(dupId));
    }
}

void DupStressView::showCount(bool withTotal) {
    const auto stress = vo();
    const int left = stress ? stress->getRemainTimes() : 0;
    const std::string count =
        withTotal ? fmt::format("{}/{}", left, stress ? stress->getTotalTimes() : 0) : std::to_string(left);
    _ui.panel.labChallengeCount->setText(left > 0 ? lang(text::StressChallengesLeft, count)
                                                  : lang(text::StressNoChallengesLeft, count));
}

void DupStressView::showStars(Card card, int dupId) const {
    const auto stress = vo();
    const int stars = stress ? stress->getDupStar(dupId) : 0;
    // The help on stars is bound to these two widgets, so hiding them at 0 stars also removes its
    // touch areas.
    card.spbStars->setVisible(stars > 0);
    card.imgStageGrade->setVisible(stars > 0);
    card.spbStars->setValue(stars);
}

void DupStressView::onCardAdd(const zel::ItemEvent& event) {
    const Card card{event.item};
    // Card 0 and the last are the blank ends; card n is the boss at position n.
    const int position = event.index;
    const int dupId = dupIdAt(position);
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    const auto stage = stageOf(dupId);
    card->setVisible(row && stage);
    if (!row || !stage) return;
    card->setScale(position == std::exchange(_jumpPosition, 0) ? 1 : SIDE_CARD_SCALE);
    // The award row starts without touch; onScrolled and onScrollEnded turn it on for the middle
    // card.
    card.lvGiftList->setTouchEnabled(false);
    card.blabStageLevel->setText(fmt::format("{}级", stage->monsterLv));
    card.labLevelLimit->setText(lang(text::ChallengeAtLevel, stage->monsterLv));
    card.labLevelLimit->setVisible(isAbovePlayer(dupId));
    card.labName->setText(row->name);
    if (const auto monster = conf(table::monster).find(stage->monsterId)) {
        // The table's offset is added to the common standing point: (-20, 10) gives (100, 40). A
        // table scale of 0.5 becomes 0.7.
        const engine::Vec2 offset(static_cast<float>(stage->offsetx) + CARD_BOSS_FEET.x,
                                  static_cast<float>(stage->offsety) + CARD_BOSS_FEET.y);
        _models.show(card.monsterNode, monster->res_id, offset, static_cast<float>(stage->scale) * CARD_BOSS_SCALE);
    }
    showStars(card, dupId);
    const auto award = ConfigManager::getAwardInfo(row->extra_pai);
    const std::vector<RewardRecord> rewards = award ? award->index : std::vector<RewardRecord>{};
    AwardCells::show(card.lvGiftList, rewards, {.size = AWARD_SIZE, .most = FULL_AWARD_ROW});
    // Three awards leave two places empty, which moves the row right by 64, from 140 to 204. With
    // five or more the difference is held at 0, so a long list does not move it left.
    const float shift =
        static_cast<float>(std::max<std::ptrdiff_t>(0, FULL_AWARD_ROW - std::ssize(rewards))) * AWARD_SHIFT;
    card.lvGiftList->setPosition(GIFT_ROW.x + shift, GIFT_ROW.y);
    const auto starHelp = [this] {
        const auto& start = _ui.panel.btnStart;
        // The button's place is read at the touch and not when the card is filled, so the help
        // follows the layout of that moment.
        const engine::Vec2 centre = start->getScreenCenter();
        TipController::get().showHelp(lang(text::StressCardStarsHelp),
                                      {centre.x - STAR_HELP_LEFT, centre.y + start->getHeight() + STAR_HELP_ABOVE});
    };
    bindEvent(card.imgStageGrade, starHelp);
    bindEvent(card.spbStars, starHelp);
}

void DupStressView::onCardRemove(const zel::ItemEvent& event) {
    // The figure is held by the card's monsterNode and has to leave with the card.
    _models.remove(Card{event.item}.monsterNode);
}

void DupStressView::onScrolled() {
    auto& list = *_ui.panel.dupChapterPage;
    const float width = list.getWidth();
    const float offset = list.getScrollOffset();
    // With cards 3 to 5 in view this gives 4. The division drops the half, so between two middle
    // cards the left one takes the touches.
    const int middle = (list.getBeginIndex() + list.getEndIndex()) / 2;
    for (const auto& [index, item] : list.getVisitItems()) {
        const float centre = (static_cast<float>(index) + 0.5F) * pitch();
        const float distance = std::abs(width / 2 - (centre - offset));
        // With a pitch of 320 in a view of 960 the middle card has scale 1, its neighbours 1 - 320
        // / 960, about 0.667, and a card two steps away would get 0.333 but is held at 0.5.
        item->setScale(std::max(SMALLEST_CARD_SCALE, 1 - distance / width));
        Card{item}.lvGiftList->setTouchEnabled(index == middle);
    }
}

int DupStressView::centredPosition() const {
    // Counts on one card standing to the right of the middle one: with 5 as the last index in
    // view, 4 is centred. At the far end the blank card takes that place. A position without a
    // boss becomes 0.
    const int position = _ui.panel.dupChapterPage->getEndIndex() - 1;
    return dupIdAt(position) != 0 ? position : 0;
}

int DupStressView::getCentredDupId() const {
    return dupIdAt(centredPosition());
}

void DupStressView::onScrollEnded() {
    if (const auto card = _ui.panel.dupChapterPage->getVisitItem(centredPosition())) {
        Card{card}.lvGiftList->setTouchEnabled(true);
    }
    // Waits for the end of the scroll, as the centred boss keeps changing during it.
    refreshStart();
}

void DupStressView::refreshStart() {
    const int dupId = getCentredDupId();
    // Without a centred boss the button keeps its former look.
    if (dupId == 0) return;
    const bool isAbove = isAbovePlayer(dupId);
    // Only the look changes here. The button still takes presses, so that onStart can name the
    // level needed.
    _ui.panel.btnStart->setGrayEnabled(isAbove);
    _ui.panel.btnStart.lab4->setTextColor(isAbove ? "hint" : "cream");
}

void DupStressView::onStart() {
    const auto stress = vo();
    // Attempts are checked before the level, so a player with none left gets that message even on
    // a boss above his level. A missing model counts as no attempts.
    if (!stress || stress->getRemainTimes() <= 0) {
        return TipController::get().showMsgOnNode(lang(text::NoAttemptsLeft));
    }
    // The boss is worked out anew at the press, so the request goes to the card centred now and
    // not to the one the button was last drawn for.
    const int dupId = getCentredDupId();
    if (dupId == 0) return;
    if (isAbovePlayer(dupId)) {
        return TipController::get().showMsgOnNode(fmt::format("{}级可以挑战", bossLevelOf(dupId)));
    }
    DupMainController::get().requestEnterDup(dupId);
}
