/*
 * Draws the three expedition doors and turns taps on them into scene windows or claims. The doors
 * are built once, and their looks are then derived anew from the controller's scene records each
 * time refreshView runs, be it on opening or on ExploreUpdateMyRoom. A door on a trip also owns a
 * one-second clock in _clocks, which refreshDoor stops and restarts and deactive stops. Scene ids
 * count from 1 and pick a door, its clock, its book height and its effect alike. Opened with a
 * rank type, the page also puts up a short-lived arrow at the first award that serves that
 * ranking.
 */
#include "zelgame/explore/view/ExploreView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "schema/award.h"
#include "schema/explore_cfg.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/explore.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/model/ExploreRules.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ExploreDefine;

constexpr float BOOK_RISE = 13;
constexpr double BOOK_SECONDS = 0.6;
constexpr float BOOK_EFFECT_SCALE = 0.5;
constexpr int BOOK_EFFECT = 70110;
constexpr int DOOR_AWARD_EFFECT = 70028;
// Listed in scene order, since nth picks the entry by scene id.
constexpr std::array<int, SceneCount> DOOR_EFFECTS{70137, 70138, 70136};
constexpr engine::Vec2 DOOR_EFFECT_OFFSET{0, 10};
constexpr int STILL_AWARD_LIST = 3;
constexpr double RANK_GUIDE_DELAY = 0.2;
constexpr double RANK_GUIDE_SECONDS = 3;
constexpr auto RANK_ARROW = "arrow";
constexpr int DOOR_SECONDS_PER_MINUTE = 60;

ExploreController& room() {
    return ExploreController::get();
}

// A missing scene row or award row gives an empty list, so callers need no check of their own. The
// cells and the rank arrow both rely on this order: award number n belongs to cell number n.
std::vector<RewardRecord> doorAwards(int scene) {
    const auto row = ConfigManager::getExploreConfig(scene);
    const auto award = row ? ConfigManager::getAwardInfo(row->award_show) : nullptr;
    return award ? award->index : std::vector<RewardRecord>();
}

// Tells whether an item serves a ranking. The xf ranking takes a fixed set of items and also
// whatever has the type PetSkillType, so it needs the item's data, which may be absent. A rank
// type without a case matches nothing, and then no arrow appears.
bool helpsRank(int rankType, int tid) {
    using namespace OpenActivityDefine::RankActivitySpecialProp;
    switch (rankType) {
        case OpenActivityDefine::RankType::level: return tid == PrimaryExp || tid == MiddleExp || tid == SeniorExp;
        case OpenActivityDefine::RankType::xf: {
            const auto item = ConfigManager::getItemData(tid);
            return tid == LingYu1 || tid == LingYu2 || tid == BaseHeartPackage1 || tid == BaseHeartPackage2 ||
                   tid == RareHeartPackage1 || tid == RareHeartPackage2 || tid == SpecialHeartPackage1 ||
                   tid == SpecialHeartPackage2 || (item && item->type == PetSkillType);
        }
        case OpenActivityDefine::RankType::skill: return tid == PetSkillExp1 || tid == PetSkillExp2;
        default: return false;
    }
}

}  // namespace

void ExploreView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    for (int scene = 1; scene <= SceneCount; ++scene) buildDoor(scene);
    followGuide(*this, door(ExploreIdType::Exp).scAdventureState.btnGo, {PET_EXPLORE, 1});
}

void ExploreView::buildDoor(int scene) {
    const Door& one = door(scene);
    one.scAdventureState.pbTime->setAnimEnabled(false);
    // A door starts locked and shut, and keeps that look until a record for its scene arrives.
    one.scAdventureState->setState(Locked);
    one.scAdventureState.labLock->setText(lang(text::ExploreLockedDoor + scene));
    one.scDoorState->setState(Shut);
    one.wtAward->setVisible(false);
    // The resting height must be read before the book first moves, because startBookMotion puts
    // the book back to it.
    nth(_bookHeights, scene) = one.wtAward->getPositionY();
    UIUtil::addEffect(one.wtAward.animPoint, BOOK_EFFECT, {.scale = BOOK_EFFECT_SCALE});
    UIUtil::addEffect(one.scDoorState, nth(DOOR_EFFECTS, scene), {.offset = DOOR_EFFECT_OFFSET});
    UIUtil::addEffect(one.scAdventureState.btnGetAward, DOOR_AWARD_EFFECT);
    one.scAdventureState.btnFinish->setVisible(scene == ExploreIdType::Exp);
    const auto row = ConfigManager::getExploreConfig(scene);
    one.labName->setText(row ? row->name : "");
}

void ExploreView::bindAllEvents() {
    bindEvent(_ui.btnLog, [] { room().sendGetExploreLog(); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::ExploreHelp), _ui.btnHelp->getDerivedPosition()); });
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const Door& one = door(scene);
        // The door and the book on it share one handler, which decides by the scene's state. The
        // scene is captured by value, as the handlers run long after the loop has ended.
        bindEvent(one.scDoorState, [this, scene] { onDoorTapped(scene); });
        bindEvent(one.wtAward, [this, scene] { onDoorTapped(scene); });
        bindEvent(one.scAdventureState.btnGo, [this, scene] { openScene(scene); });
        bindEvent(one.scAdventureState.btnGetAward, [scene] { room().sendGetExploreAward(scene); });
        bindEvent(one.scAdventureState.btnFinish, [] { game().ui().open<ExploreTipsView>(); });
    }
}

void ExploreView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ExploreUpdateMyRoom>(&ExploreView::refreshView);
    addGlobalEventHandler<Event::ClickWidget>(&ExploreView::removeRankGuide);
}

// The awards are filled first, because the rank arrow later looks up a cell in these lists. The
// doors are drawn at once from the records already held, without waiting for the request sent just
// before; ExploreUpdateMyRoom draws them again. A rank type of 0 still counts as given, since only
// an empty optional skips the arrow.
void ExploreView::active(int, std::optional<int> rankType) {
    for (int scene = 1; scene <= SceneCount; ++scene) fillAwards(scene);
    room().sendExploreInfo();
    refreshView();
    startBookMotion();
    if (rankType) checkActivityPromtRankGuide(*rankType);
}

// The timers' callbacks work on this page's widgets, so all of them end here. Without killing
// _rankDelay, an arrow could still be put up after the page was left.
void ExploreView::deactive() {
    stopClocks();
    removeRankGuide();
    killTimer(_rankDelay);
    _rankDelay = 0;
}

void ExploreView::fillAwards(int scene) {
    const auto& list = door(scene).wtAwardFrame.lvAward;
    const std::vector<RewardRecord> awards = doorAwards(scene);
    const int count = countOf(awards);
    // The cells must exist before the loop asks for them by index.
    list->setItemCount(count);
    for (int at = 0; at < count; ++at) {
        const layout::AdventureNew::Door::WtAwardFrame::AwardCell cell{list->getItem(at)};
        const RewardRecord& reward = awards.at(static_cast<std::size_t>(at));
        // An item without data gets an empty name, but its box is still filled, so cell and award
        // indexes stay in step.
        cell.rlabName->setText(ConfigManager::getItemData(reward.tid) ? qualityColoredItemName(reward.tid) : "");
        PropItem::createRewardItem(cell.itemBox, reward);
    }
    // Up to three awards stand still; a fourth makes the list scroll.
    list->setScrollEnabled(count > STILL_AWARD_LIST);
    list->jumpToTop();
}

void ExploreView::refreshView() {
    for (const ExploreSceneRecord& record : room().getExploreInfo()) refreshDoor(record);
}

void ExploreView::refreshDoor(const ExploreSceneRecord& record) {
    const int scene = record.explore_id;
    // The id comes from a record and indexes fixed arrays, so one outside 1 to SceneCount is
    // dropped before its first use.
    if (scene < 1 || scene > SceneCount) return;
    const Door& one = door(scene);
    const bool hasEvents = room().isExploreEventAward(scene);
    const auto doorEffect = UIUtil::findEffect(one.scDoorState, nth(DOOR_EFFECTS, scene));
    const auto showBook = [&](bool shown, bool strangeGift) {
        one.wtAward->setVisible(shown);
        one.wtAward.imgStrangGift->setVisible(strangeGift);
        one.wtAward.imgAwardPic->setVisible(!strangeGift);
    };
    // The old clock stops before the state is looked at. A door whose trip is over thus stops
    // counting, and repeated refreshes never leave two timers on one door.
    killTimer(nth(_clocks, scene).timer);
    nth(_clocks, scene).timer = 0;
    if (record.explore_state == ExploreState::Locked) {
        one.scAdventureState->setState(Locked);
        one.scDoorState->setState(Shut);
        return showBook(false, false);
    }
    one.scDoorState->setState(Open);
    const bool isFree = record.explore_state == ExploreState::Free;
    const bool isTrip = record.explore_state == ExploreState::OnExplore;
    // Whatever is neither locked, free nor on a trip takes the award look.
    one.scAdventureState->setState(isFree ? Go : isTrip ? Trip : GetAward);
    // For an unlocked door the effect and the book exclude each other. A free door, or a trip
    // without events, shows the effect; a trip with events shows the book as the strange gift; a
    // finished trip shows the book, with the gift picture only if events wait.
    if (doorEffect) doorEffect->setVisible(isFree || (isTrip && !hasEvents));
    showBook(!isFree && (hasEvents || !isTrip), hasEvents);
    if (isTrip) startClock(scene, record);
}

// Takes the time left from the server's clock once; from then on tickClock counts it down locally
// until the next refresh sets it again. An end already past gives 0. A trip of 120 minutes with
// 1800 seconds left has a full length of 7200, so the bar starts at 5400 of 7200.
void ExploreView::startClock(int scene, const ExploreSceneRecord& record) {
    DoorClock& clock = nth(_clocks, scene);
    clock.secondsLeft = std::max<std::int64_t>(0, record.end_explore_time - GameData::get().getServerTime());
    clock.fullLength =
        static_cast<std::int64_t>(ExploreRules::durationMinutes(scene, room().getExploreSubtype(scene))) *
        DOOR_SECONDS_PER_MINUTE;
    showClock(scene);
    clock.timer = setTimer(1, [this, scene] { tickClock(scene); });
}

void ExploreView::tickClock(int scene) {
    DoorClock& clock = nth(_clocks, scene);
    // Zero is shown for one tick before the timer ends: from 2 the ticks show 1 and 0, and the
    // third stops. The door keeps its trip look, as only refreshDoor changes that.
    if (clock.secondsLeft <= 0) {
        killTimer(clock.timer);
        clock.timer = 0;
        return;
    }
    --clock.secondsLeft;
    showClock(scene);
}

void ExploreView::showClock(int scene) {
    const DoorClock& clock = nth(_clocks, scene);
    const auto& trip = door(scene).scAdventureState;
    trip.labTime->setText(Time::getHMSByTime(static_cast<double>(clock.secondsLeft)));
    // The full length is never below the time left, so the bar's value can't go negative: with
    // 3600 configured and 4000 left, it shows 0 of 4000. The maximum is held at 1 or more for a
    // trip of no length.
    const std::int64_t full = std::max<std::int64_t>(clock.fullLength, clock.secondsLeft);
    trip.pbTime->setValue(static_cast<double>(full - clock.secondsLeft),
                          static_cast<double>(std::max<std::int64_t>(full, 1)));
}

void ExploreView::stopClocks() {
    for (DoorClock& clock : _clocks) {
        killTimer(clock.timer);
        clock.timer = 0;
    }
}

void ExploreView::startBookMotion() {
    using namespace engine::action;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const auto& book = door(scene).wtAward;
        // The moves are relative, so a book stopped halfway would keep its offset, and a second
        // run would add to the first. Stopping it and restoring the height makes each opening
        // start from the same place; a cycle then rises 13 and falls 13 in 1.2 seconds.
        book->stopAllActions();
        book->setPositionY(nth(_bookHeights, scene));
        book->runAction(
            repeatForever(sequence({moveBy(BOOK_SECONDS, {0, BOOK_RISE}), moveBy(BOOK_SECONDS, {0, -BOOK_RISE})})));
    }
}

// The order of the checks sets what a tap does. A finished trip claims its award before events are
// considered; on a running trip waiting events are claimed first, and only without them does the
// scene open. A scene with no known state ignores the tap.
void ExploreView::onDoorTapped(int scene) {
    const auto state = room().getExploreState(scene);
    if (!state) return;
    if (*state == ExploreState::Free) return openScene(scene);
    if (*state == ExploreState::Award) return room().sendGetExploreAward(scene);
    if (room().isExploreEventAward(scene)) return room().sendGetExploreTargetAward(scene, 0);
    if (*state == ExploreState::OnExplore) openScene(scene);
}

void ExploreView::openScene(int scene) {
    game().ui().open<ExplorePopupView>(scene);
}

void ExploreView::guideGotoExplore() {
    openScene(ExploreIdType::Exp);
}

void ExploreView::checkActivityPromtRankGuide(int rankType) {
    // A new call replaces a pending one, so only the latest rank type is pointed at.
    killTimer(_rankDelay);
    _rankDelay = setTimer(RANK_GUIDE_DELAY, [this, rankType] {
        killTimer(_rankDelay);
        _rankDelay = 0;
        for (int scene = 1; scene <= SceneCount; ++scene) {
            const std::vector<RewardRecord> awards = doorAwards(scene);
            const auto found =
                std::ranges::find_if(awards, [&](const RewardRecord& r) { return helpsRank(rankType, r.tid); });
            // Scenes are tried in order and the first with a helpful award ends the search, so at
            // most one arrow is put up per call.
            if (found == awards.end()) continue;
            const auto& frame = door(scene).wtAwardFrame;
            const auto items = frame.lvAward->getItems();
            const auto index = static_cast<std::size_t>(found - awards.begin());
            if (index >= items.size()) return;
            const auto cell = items.at(index);
            const auto anchor = frame->createChild<zel::Widget>(RANK_ARROW);
            // The cell sits inside the list while the anchor is a child of the frame, so the
            // position is converted to the frame's own coordinates before it is used.
            const engine::Vec2 point = frame->derivedToLocal(cell->getDerivedPosition());
            anchor->setPosition(point.x, point.y + cell->getHeight() / 2);
            GuideController::get().createGuideArrow(anchor, lang(text::AwardToWinHere),
                                                    GuideDefine::GUIDE_ARROW_DIR::LEFT);
            _rankArrowAnchor = anchor;
            _rankHold = setTimer(RANK_GUIDE_SECONDS, [this] { removeRankGuide(); });
            return;
        }
    });
}

// Reached from the hold timer, a click or the page's closing, so it may run with no arrow up and
// then merely resets its fields. The arrow is removed before its anchor is destroyed, since it is
// looked up by that anchor.
void ExploreView::removeRankGuide() {
    killTimer(_rankHold);
    _rankHold = 0;
    if (const Ptr<zel::Widget> anchor = _rankArrowAnchor.get()) {
        GuideController::get().removeGuideArrowOf(anchor);
        anchor->destroy();
    }
    _rankArrowAnchor = nullptr;
}
