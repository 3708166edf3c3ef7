/*
 * One details window serves several races: a SpeedRankMember tells it which ranking to request,
 * which event to hear and how to turn entries into column texts. Opening clears the stage and
 * requests the first page. The answering event stores the list, picks a row, draws everything and
 * starts a short timer, after which the list scrolls to the chosen row. Taps work by position on
 * the stored list, so rows and stored entries must stay in the same order. The on... hooks mark
 * the points where a particular window adds its own work.
 */
#include "zelgame/openServerRank/view/SpeedRankDetailsView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/IconPaths.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/openServerRank.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using namespace OpenServerRankDefine;

constexpr int FIRST_PAGE = 1;
// The player id that marks a place nobody holds; openMenu compares against it.
constexpr const char* EMPTY_PLACE = "0";

std::string stage(std::int64_t value) {
    return lang(text::FloorN, value);
}

std::string wave(std::int64_t value) {
    return lang(text::WaveN, value);
}

std::string minutes(std::int64_t seconds) {
    return Time::getMSByTime3(static_cast<double>(seconds));
}

// Level 0 hides the badge, and the icon is looked up only for a positive level.
void showVip(Ptr<zel::Picturebox> badge, int vip) {
    badge->setVisible(vip > 0);
    if (vip > 0) badge->setPictureName(VipDefine::VipIcons(vip));
}

void showFameTitle(Ptr<zel::Picturebox> picture, int titleId) {
    picture->setVisible(titleId != 0);
    if (titleId != 0) picture->setPictureName(IconPaths::getFameTitleLiteIcon(titleId));
}

}  // namespace

namespace SpeedRankMembers {

// The one member here that marks the chosen row instead of striping the list, and that sets its
// own scroll reach.
const SpeedRankMember Personal{.rankType = RANK_TYPE::personal,
                               .title = text::SpeedRankDupListTitle,
                               .help = text::SpeedRankDupListHelp,
                               .helpButton = "btnHelp",
                               .selectsFirstWhenMissing = true,
                               .scrollReach = 6,
                               .marksSelection = true,
                               .rowValues =
                                   [](const SpeedRankEntry& e) {
                                       return SpeedRankValues{std::to_string(e.fight), stage(e.value1),
                                                              minutes(e.value2)};
                                   },
                               .ownValues =
                                   [](const SpeedRankListInfo& i) {
                                       // The own fight comes from the player's live data, while
                                       // the floor and the time come with the ranking, so the
                                       // first value may be newer than the others.
                                       return SpeedRankValues{std::to_string(MainPlayData::get().getFight()),
                                                              stage(i.self_value1), minutes(i.self_value2)};
                                   }};

// Fills the first column only; drawRow hides the second value when it is empty and sets an empty
// text in the third.
const SpeedRankMember Girl{
    .rankType = RANK_TYPE::girl,
    .title = text::SpeedRankGirlListTitle,
    .help = text::SpeedRankGirlListHelp,
    .helpButton = "btnQuestion",
    .rowValues = [](const SpeedRankEntry& e) { return SpeedRankValues{stage(e.value1)}; },
    .ownValues = [](const SpeedRankListInfo& i) { return SpeedRankValues{stage(i.self_value1)}; }};

const SpeedRankMember Guild{
    .rankType = RANK_TYPE::guild,
    .title = text::SpeedRankGuildListTitle,
    .help = text::SpeedRankGuildListHelp,
    .helpButton = "btnQuestion",
    .hasVacantPlaces = true,
    .rowValues =
        [](const SpeedRankEntry& e) {
            // A target of 0 means that the place has no condition, so aim stays empty and drawRow
            // hides its label.
            std::optional<std::string> aim;
            if (e.target_value != 0) aim = lang(text::SpeedRankGuildCondition, e.target_value);
            // The second value is left empty on purpose of the layout: drawRow then hides it, and
            // the condition has the column to itself.
            return SpeedRankValues{wave(e.value1), {}, minutes(e.value2), aim};
        },
    .ownValues =
        [](const SpeedRankListInfo& i) { return SpeedRankValues{wave(i.self_value1), {}, minutes(i.self_value2)}; }};

const SpeedRankMember FightPower{
    .rankType = RANK_TYPE::fightPower,
    .title = text::SpeedRankFightListTitle,
    .help = text::SpeedRankFightListHelp,
    .helpButton = "btnQuestion",
    .selectsFirstWhenMissing = true,
    .rowValues = [](const SpeedRankEntry& e) { return SpeedRankValues{std::to_string(e.value1)}; },
    .ownValues = [](const SpeedRankListInfo& i) { return SpeedRankValues{std::to_string(i.self_value1)}; }};

// Carries the same rank type as FightPower, so it sends the same request and hears the same event.
// It differs in showing the target value, in knowing vacant places and in not choosing the first
// row for a player who is missing from the list.
const SpeedRankMember NewFightPower{
    .rankType = RANK_TYPE::fightPower,
    .title = text::SpeedRankFightListTitle,
    .help = text::SpeedRankFightListHelp,
    .helpButton = "btnQuestion",
    .hasVacantPlaces = true,
    .rowValues =
        [](const SpeedRankEntry& e) {
            // Unlike in the guild race, the target is an ordinary second value here and is printed
            // even when it is 0.
            return SpeedRankValues{std::to_string(e.value1), std::to_string(e.target_value)};
        },
    .ownValues = [](const SpeedRankListInfo& i) { return SpeedRankValues{std::to_string(i.self_value1), {}}; }};

}  // namespace SpeedRankMembers

SpeedRankDetailsView::SpeedRankDetailsView(const ViewContext& context, std::string_view layoutFile,
                                           const SpeedRankMember& member)
    : FramedView(context, layoutFile), _list(getFrameWidget("wtList")), _member(member) {
    setTitle(lang(member.title));
}

void SpeedRankDetailsView::bindAllEvents() {
    // The button's name comes from the member because the layouts name it differently.
    const auto help = getFrameWidget(_member.helpButton);
    bindEvent(help, [this, help] { TipController::get().showHelp(lang(_member.help), help->getScreenCenter()); });
}

void SpeedRankDetailsView::addAllGlobalEventHandler() {
    // Generic, since the events below are different types that all carry info. The method is
    // called through this, because the plain name would mean the lambda itself.
    const auto onList = [this](const auto& event) { this->onList(event.info); };
    switch (_member.rankType) {
        case RANK_TYPE::personal: addGlobalEventHandler<Event::RefreshRankDetailsView>(onList); break;
        case RANK_TYPE::girl: addGlobalEventHandler<Event::RefreshGirlRankDetailsView>(onList); break;
        case RANK_TYPE::guild: addGlobalEventHandler<Event::RefreshGuildRankDetailsView>(onList); break;
        // Both fight power members end here. A new race needs its own case, or it would listen to
        // the fight power event.
        default: addGlobalEventHandler<Event::RefreshFightPowerRankView>(onList); break;
    }
}

void SpeedRankDetailsView::active() {
    // Comes before the request, so that it cannot wipe out what the answer draws.
    showAwaitedList();
    OpenServerRankController::get().reqSpeedRank(_member.rankType, FIRST_PAGE);
}

// Until the ranking comes its place stands empty, with no first place's medal on an own row that has nothing yet.
void SpeedRankDetailsView::showAwaitedList() {
    _list.labEmpty->setVisible(false);
    _list.wtMyRank->setVisible(false);
    onListDrawn(true);
}

void SpeedRankDetailsView::deactive() {
    // A settle still pending would otherwise run its hook on a closed window. The id 0 stands for
    // no timer.
    killTimer(_settleTimer);
    _settleTimer = 0;
    _info = {};
    _selected.reset();
}

void SpeedRankDetailsView::onList(const SpeedRankListInfo& info) {
    // Kept for as long as the window is open, because later taps look their entry up here by
    // position.
    _info = info;
    const auto& list = _info.rank_player_list;
    const auto mine = std::ranges::find(list, MainPlayData::get().getPlayerId(), &SpeedRankEntry::player_id);
    // The choice belongs to the old list, so it is dropped before a new one is sought: the
    // player's own row, else the first row if the member asks for it, else none.
    _selected.reset();
    if (mine != list.end()) {
        _selected = static_cast<int>(mine - list.begin());
    } else if (_member.selectsFirstWhenMissing && !list.empty()) {
        _selected = 0;
    }
    const bool isEmpty = list.empty();
    _list.labEmpty->setVisible(isEmpty);
    _list.lvRank->setVisible(!isEmpty);
    _list.wtMyRank->setVisible(!isEmpty);
    onListDrawn(isEmpty);
    // A list arriving before the last one has settled cancels the old timer, also when the new
    // list is empty, so settle runs only for the latest list.
    killTimer(_settleTimer);
    _settleTimer = 0;
    if (isEmpty) return;
    _list.lvRank->setItemCount(countOf(list));
    for (int at = 0; at < countOf(list); ++at) drawRow(at);
    _list.lvRank->jumpToTop();
    drawOwnLine();
    _settleTimer = setTimer(SELECT_AFTER, [this] {
        // Killed from inside its own callback, so that settle runs once for each list drawn.
        killTimer(_settleTimer);
        _settleTimer = 0;
        settle();
    });
}

void SpeedRankDetailsView::settle() {
    // Runs even when no row is chosen or no scrolling is needed.
    onSettled();
    // A row nearer to the top than the reach needs no scrolling: with a reach of 6, positions 0 to
    // 5 stay put.
    if (!_selected || *_selected < _member.scrollReach) return;
    // The row that far above the player's comes to the top; in a view too short for the reach the player's own row
    // would end just below it, so it rests on the last line instead.
    const auto& list = _list.lvRank;
    // The first row at which the chosen one is still wholly in view. For position 20 and reach 6,
    // ten lines give 11, so row 14 goes to the top; five lines give 16, which wins over 14 and
    // puts row 20 on the last line.
    const int keepsOwnRowInView = *_selected - (list->getWholeItemsInView() - 1);
    list->scrollToChildAtStartByIndex(std::max(*_selected - _member.scrollReach, keepsOwnRowInView), SCROLL_SECONDS);
}

void SpeedRankDetailsView::drawRow(int position) {
    const SpeedRankEntry& entry = _info.rank_player_list.at(static_cast<std::size_t>(position));
    const layout::SpeedRankList::WtRankRow row{_list.lvRank->getItem(position)};
    if (_member.marksSelection) {
        row.imgBg->setVisible(false);
        // An empty choice never equals a position, so no row is marked then.
        row.imgChoice->setVisible(_selected == position);
    } else {
        // Stripes every second row, beginning with the second.
        row.imgBg->setVisible(position % 2 == 1);
        row.imgChoice->setVisible(false);
    }
    RankMark::show(row.wtRankMark, entry.rank);
    showVip(row.simgVip, entry.vip);
    // An empty name counts as vacant only where the member knows vacant places; elsewhere it is
    // shown as it came.
    const bool vacant = _member.hasVacantPlaces && entry.player_name.empty();
    row.labName->setText(vacant ? lang(text::PlaceVacant) : entry.player_name);
    showFameTitle(row.imgFameTitle, entry.suffix_id);
    const SpeedRankValues values = _member.rowValues(entry);
    row.labValue1->setText(values.first);
    row.labValue2->setText(values.second);
    // A race without a second value stands its condition alone in the middle of the column.
    row.labValue2->setVisible(!values.second.empty());
    row.labValue3->setText(values.third);
    row.labAim->setVisible(values.aim.has_value());
    row.labAim->setText(values.aim.value_or(std::string{}));
    // The button is hidden before onRowDrawn, so a hook that shows it has the last word.
    row.btnChange->setVisible(false);
    onRowDrawn(row, entry);
    // Holds the position and not the entry, because the entry goes when the next list replaces
    // _info.
    bindEvent(row, [this, position] { onRowTapped(position); });
}

// Mixes two sources: rank and values come from the ranking, while name, VIP level and fame title
// come from the player's live data. It therefore works for a player who is not in the list.
void SpeedRankDetailsView::drawOwnLine() {
    const auto& own = _list.wtMyRank;
    const auto& player = MainPlayData::get();
    RankMark::show(own.wtRankMark, _info.self_rank);
    showVip(own.simgVip, player.getVip());
    own.labName->setText(player.getPlayerName());
    showFameTitle(own.imgFameTitle, player.getFameTitleId());
    const SpeedRankValues values = _member.ownValues(_info);
    own.labValue1->setText(values.first);
    own.labValue2->setText(values.second);
    own.labValue3->setText(values.third);
}

// The pointer leads into _info and holds only until the next list or until the window closes. No
// position, a negative one or one past the end gives null.
const SpeedRankEntry* SpeedRankDetailsView::entryAt(std::optional<int> position) const {
    const auto& list = _info.rank_player_list;
    if (!position || *position < 0 || *position >= countOf(list)) return nullptr;
    return &list.at(static_cast<std::size_t>(*position));
}

void SpeedRankDetailsView::onRowTapped(int position) {
    // The first tap chooses a row and the next tap on it opens the menu. The row chosen by onList
    // opens its menu at the first tap.
    if (_selected != position) return select(position);
    if (const SpeedRankEntry* entry = entryAt(position)) openMenu(*entry);
}

void SpeedRankDetailsView::select(int position) {
    if (!entryAt(position)) return;
    // Goes over all the items, so the mark of the row chosen before is taken away in the same
    // pass.
    for (int at = 0; at < _list.lvRank->getItemCount(); ++at) {
        layout::SpeedRankList::WtRankRow{_list.lvRank->getItem(at)}.imgChoice->setVisible(at == position);
    }
    _selected = position;
    // Called after _selected is set, so the hook sees the new choice.
    onSelected(position);
}

void SpeedRankDetailsView::openMenu(const SpeedRankEntry& entry) const {
    // A vacant place has no player to act on, so no menu opens.
    if (_member.hasVacantPlaces && entry.player_id == EMPTY_PLACE) return;
    using enum PlayerBtnFunction;
    const auto& friends = FriendController::getModel();
    // The buttons follow the current relation: a friend can be deleted and anyone else added, the
    // guild invitation needs a guild of one's own, and blacklisting is left out for a player
    // already on the list.
    std::vector buttons{CheckInfo, CopyName, friends.isMyFriend(entry.player_id) ? FriendDel : AddFriend, PrivateChat};
    if (GuildController::getModel().getHasGuild()) buttons.push_back(InviteGuild);
    if (!friends.isInBlackList(entry.player_id)) buttons.push_back(BlackName);
    // An avatar of 0 means none, so the request's own default icon is used in its stead.
    FriendController::get().ShowFriendOperationView(
        {.playerId = entry.player_id,
         .playerName = entry.player_name,
         .playerLv = entry.player_level,
         .guildName = entry.guild_name,
         .headIcon = entry.player_avatar != 0 ? entry.player_avatar : PlayerMenuRequest{}.headIcon,
         .btnList = buttons});
}
