/*
 * Keeps the choice of difficulty for an entrance window and draws what depends on it. open() must
 * come first: it sets the current dungeon and loads the difficulties that the lookups and the
 * range check in choose() rely on. After that choose() moves the current dungeon, and the title
 * and the discount are drawn from it. A window can bundle quick choices into one redraw through
 * scheduleRefresh().
 */
#include "zelgame/extraterritorialWar/view/FieldDupEntrance.h"

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

namespace {

const ExtraterritorialDupEntranceVo& entrancePoints() {
    return ExtraterritorialWarController::getModel().getEntranceVo();
}

}  // namespace

FieldDupEntrance::FieldDupEntrance(Ptr<zel::ListView> list, Ptr<zel::Widget> left, Ptr<zel::Widget> right)
    : _carousel(std::move(list), std::move(left), std::move(right)) {}

int FieldDupEntrance::open(int dupId, const DifficultyCarousel::FillCell& fill) {
    _current = entrancePoints().getPlayerRecommendDupIdByDupId(dupId);
    _difficulties = entrancePoints().getEntranceConfigDataByDupId(dupId);
    _carousel.reset(getDifficultyCount(), fill);
    return getCurrentDifficulty();
}

int FieldDupEntrance::getCurrentDifficulty() const {
    return entrancePoints().getEntranceDupLevelByDupId(_current);
}

// Looks up with find(), so asking for an unknown difficulty adds no entry; a difficulty with an
// empty list also gives 0.
int FieldDupEntrance::firstOf(int difficulty) const {
    const auto found = _difficulties.find(difficulty);
    return found == _difficulties.end() || found->second.empty() ? 0 : found->second.front()->id;
}

std::vector<Ptr<const RegionPointRow>> FieldDupEntrance::dungeonsOf(int difficulty) const {
    const auto found = _difficulties.find(difficulty);
    return found == _difficulties.end() ? std::vector<Ptr<const RegionPointRow>>{} : found->second;
}

std::optional<int> FieldDupEntrance::choose(std::optional<int> difficulty) {
    // Difficulties are taken to run from 1 to their count without gaps. With three of them, 0 and
    // 4 are ignored and the current dungeon stays.
    if (difficulty && (*difficulty <= 0 || *difficulty > getDifficultyCount())) return std::nullopt;
    const int chosen = difficulty.value_or(getCurrentDifficulty());
    // Only a given difficulty moves the current dungeon. Re-centring leaves it alone, so a
    // recommended dungeon that is not the first of its difficulty is kept.
    if (difficulty) _current = firstOf(chosen);
    _carousel.centreOn(chosen);
    return chosen;
}

void FieldDupEntrance::drawTitle(Ptr<zel::Picturebox> title, Ptr<zel::Widget> background) const {
    const std::string picture = ExtraterritorialDupEntranceVo::getEntranceLevelNamePic(getCurrentDifficulty());
    // The picture is set only when it differs, which spares a reload on each refresh.
    if (title->getPictureName() != picture) title->setPictureName(picture);
    const bool locked = !entrancePoints().isPassPreDupByCurDupId(_current);
    title->setGrayEnabled(locked);
    background->setGrayEnabled(locked);
}

void FieldDupEntrance::drawDiscount(Ptr<zel::Widget> badge, Ptr<zel::Label> label) const {
    const auto price = DupFieldDungeons::get().getRegionTicketPrice(_current);
    badge->setVisible(price.has_value());
    // The label keeps its old text when there is no price, which does not show because the badge
    // is hidden.
    if (price) label->setText(lang(text::DiscountN, price->discount));
}

void FieldDupEntrance::drawCell(Ptr<zel::Widget> cell, Ptr<zel::Picturebox> icon, Ptr<zel::Label> level,
                                int difficulty) const {
    // The lock and the level shown are those of the difficulty's first dungeon, the same one that
    // choose() would make current.
    const int first = firstOf(difficulty);
    cell->setIntParam("difficulty", difficulty);
    cell->setIntParam("dupId", first);
    const std::string picture = ExtraterritorialDupEntranceVo::getEntranceLevelIconPic(difficulty);
    if (icon->getPictureName() != picture) icon->setPictureName(picture);
    cell->setGrayEnabled(!entrancePoints().isPassPreDupByCurDupId(first));
    level->setText(lang(text::LevelN, ExtraterritorialDupEntranceVo::getEntranceDupMinLvByDupId(first)));
}

// Choices closer together than the delay end in a single refresh, the last one. The callback uses
// this object as well as the owner, so the owner must not outlive it.
void FieldDupEntrance::scheduleRefresh(Owner& owner, std::function<void()> refresh) {
    cancelRefresh();
    _pendingRefresh = game().timer().delayCallback(REFRESH_DELAY, {owner, [this, refresh = std::move(refresh)](double) {
                                                                       // Cleared before the refresh runs, so that a refresh
                                                                       // scheduled from inside it keeps its own id.
                                                                       _pendingRefresh = 0;
                                                                       refresh();
                                                                   }});
}

void FieldDupEntrance::cancelRefresh() {
    // The id is zeroed as it is handed over, so a second cancel does nothing.
    if (_pendingRefresh != 0) game().timer().stopDelayCallback(std::exchange(_pendingRefresh, 0));
}
