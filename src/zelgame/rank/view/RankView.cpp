/*
 * Shows one leaderboard at a time: tabs to choose the board, its rows, the player's own row and a
 * preview of the selected row. _board and _selected decide what is shown; a change of either leads
 * to showPreview(), and a new board also redraws the list, headings and own row. Lists and figures
 * not yet stored, and a pet's awakening level, are requested, and the answers come back as events.
 * Those are checked against the current board or selected row, since the player may have moved on
 * meanwhile.
 */
#include "zelgame/rank/view/RankView.h"

#include "core/ui/IconPaths.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/rank.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int TAB_NORMAL = 0;
constexpr int TAB_CHOSEN = 1;
constexpr std::string_view NONE_YET = "暂无";
constexpr std::uint32_t OWN_COLOR = 0x006cff;
constexpr std::uint32_t OTHER_COLOR = 0x6b483b;
constexpr int MOUNT_PAGE = 2;
constexpr int WING_PAGE = 3;
constexpr int AWAKEN_STEP = 10;

/// What the value area shows on each board.
enum ValueLook { FIGHT_VALUE = 1, LEVEL_VALUE, PET_VALUE, STEP_VALUE };

// The result is passed on as a state of the value area, so the enum's numbers have to agree with
// that widget's states. A board without a case here, such as Fight, shows the fighting power.
ValueLook valueLookOf(int board) {
    switch (board) {
        case RankDefine::Level: return LEVEL_VALUE;
        case RankDefine::Girl: return PET_VALUE;
        case RankDefine::Mount:
        case RankDefine::Wing: return STEP_VALUE;
        default: return FIGHT_VALUE;
    }
}

// The tab number handed to lookOther() when the preview is clicked: a mount's row leads to tab 3,
// a row of the Fight or Level board to tab 1.
int lookTabOf(int board) {
    switch (board) {
        case RankDefine::Girl: return 2;
        case RankDefine::Mount: return 3;
        case RankDefine::Wing: return 4;
        default: return 1;
    }
}

// Hides the mark for a level of 0 and also for a level that has no picture; the old picture name
// is then left alone, as the mark is not seen.
void showVip(Ptr<zel::Picturebox> mark, int vip) {
    const std::string picture = VipDefine::VipIcons(vip);
    mark->setVisible(vip > 0 && !picture.empty());
    if (vip > 0 && !picture.empty()) mark->setPictureName(picture);
}

void showTitle(Ptr<zel::Picturebox> mark, int titleId) {
    mark->setVisible(titleId > 0);
    if (titleId > 0) mark->setPictureName(IconPaths::getFameTitleLiteIcon(titleId));
}

// Turns count from 1 and the badge's states from 0, so 3 turns give state 2. With 0 turns the
// badge is hidden and state -1 is never asked for.
void showTurn(Ptr<zel::StatePicture> badge, int turns) {
    badge->setVisible(turns > 0);
    if (turns > 0) badge->setState(turns - 1);
}

// Falls back to plain digits when there is no Chinese numeral for the step.
std::string stepText(int step) {
    return lang(text::StepN, Common::getChineseNum(step).value_or(std::to_string(step)));
}

engine::Color stepColor(int board, int step) {
    return board == RankDefine::Wing ? RankDefine::WingtStepToColor(step) : RankDefine::MountStepToColor(step);
}

}  // namespace

RankView::RankView(const ViewContext& context)
    : UnFullScreenViewMaster(context),
      _preview(_ui.rightPanel.previewBox, _ui.rightPanel.previewBox.previewName, _ui.rightPanel.previewBox.valueArea) {}

void RankView::bindAllEvents() {
    bindEvent(_ui.lvTabs, zel::ItemAdd, &RankView::onTabAdd);
    bindEvent(_ui.lvRank, zel::ItemAdd, &RankView::onRowAdd);
    bindEvent(_ui.rightPanel.previewBox, &RankView::onPreviewClicked);
    // Ticking or unticking the box runs the whole of showPreview(), which ends in
    // showWholeOrDress(), where the box's state is read again.
    bindEvent(_ui.rightPanel.wholeFigure, &RankView::showPreview);
    bindEvent(_ui.rightPanel.trainBtn, [] { PetController::get().openEnter(); });
    bindEvent(_ui.rightPanel.advanceBtn, &RankView::onAdvanceClicked);
}

void RankView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&RankView::onListRefresh);
    addGlobalEventHandler(&RankView::onFigure);
    addGlobalEventHandler(&RankView::onAwaken);
}

void RankView::active(std::optional<int> board) {
    setTitle(lang(text::RankTitle));
    _ui.note->setText(lang(text::BoardNote));
    _ui.rightPanel.wholeFigure->setSelected(true);
    // An absent or unknown board falls back to Fight. The board is settled before the tabs are
    // reset, because onTabAdd() compares each tab with it.
    _board = board && RankDefine::isBoard(*board) ? *board : int{RankDefine::Fight};
    // Has to be filled before the reset below, whose item events look up their board in it.
    _tabs = RankController::getModel().getTabList();
    _ui.lvTabs->reset(static_cast<int>(_tabs.size()));
    setColumnTitles();
    _list.reset();
    showList();
    showPreview();
    showMyRow();
}

// Clearing also drops a swap still pending, so that none is applied after the view has gone
// inactive.
void RankView::deactive() {
    _preview.clear();
}

// Goes from the item's index to a board through _tabs, then to that board's entry. Boards count
// from 1 and the entries from 0, so board 2 reads entry 1.
void RankView::onTabAdd(const zel::ItemEvent& event) {
    const int board = _tabs.at(static_cast<std::size_t>(event.index));
    const layout::RankingList::TabItem tab{event.item};
    const auto& entry = RankDefine::TabList().at(static_cast<std::size_t>(board - 1));
    tab.tabNormal->setText(lang(entry.tabName));
    tab.tabChosen->setText(lang(entry.tabName));
    tab->setState(board == _board ? TAB_CHOSEN : TAB_NORMAL);
    bindEvent(tab, [this, board] { selectBoard(board); });
}

// _board changes first because everything called after it reads it. showPreview() has to come
// after showList(), which brings in the new board's list and puts the selection back to 1;
// earlier, it would read the old board's row under the new board's rules.
void RankView::selectBoard(int board) {
    if (board == _board) return;
    _board = board;
    _ui.lvTabs->reset();
    showList();
    setColumnTitles();
    showMyRow();
    showPreview();
    _ui.lvRank->jumpToTop();
}

void RankView::setColumnTitles() {
    const int valueTitle = _board == RankDefine::Level                                 ? text::ColumnLevel
                           : _board == RankDefine::Mount || _board == RankDefine::Wing ? text::ColumnStep
                                                                                       : text::ColumnFight;
    _ui.heads.valueTitle->setText(lang(valueTitle));
    _ui.heads.secondTitle->setText(lang(_board == RankDefine::Girl ? text::ColumnPet : text::WordGuild));
}

// Tells two empty cases apart. A null result means that the model has no list for this board, so
// one is requested and onListRefresh() leads back here. A list that is stored but empty only shows
// the empty panel, which keeps a refresh without rows from sending the request again.
void RankView::showList() {
    RankModel& model = RankController::getModel();
    const auto stored = model.findRankList(_board);
    _selected = 1;
    if (!stored || stored->empty()) {
        if (!stored) RankController::get().csGetRankList(_board);
        _ui.emptyPanel->setVisible(true);
        _ui.rightPanel->setVisible(false);
        _list.reset();
        _ui.lvRank->reset(0);
        return;
    }
    _ui.emptyPanel->setVisible(false);
    _ui.rightPanel->setVisible(true);
    // Set before the reset, since onRowAdd() reads its rows from _list. The shared pointer keeps
    // the entries alive even if the model lets go of this list.
    _list = stored;
    _ui.lvRank->reset(static_cast<int>(_list->size()));
    _ui.lvRank->jumpToTop();
}

void RankView::onRowAdd(const zel::ItemEvent& event) {
    if (!_list) return;
    // Positions count from 1 and items from 0: item 4 is position 5.
    const int position = event.index + 1;
    fillRow(Row{event.item}, position, _list->at(static_cast<std::size_t>(event.index)));
}

void RankView::fillRow(const Row& row, int position, const RankEntry& entry) {
    RankMark::show(row.mark, position);
    showVip(row.vipIcon, entry.player_vip);
    row.name->setText(entry.player_name);
    const bool isPet = _board == RankDefine::Girl;
    row.second->setText(isPet ? entry.pet_name : entry.guild_name.empty() ? std::string(NONE_YET) : entry.guild_name);
    // Passing 0 hides the badge on the boards that are not about pets.
    showTurn(row.turnBadge, isPet ? entry.pet_reincarnation : 0);
    row.value->setText(
        _board == RankDefine::Level
            ? UIUtil::transformPlayerLevelWithFlyup(entry.player_level, entry.flyup_times, entry.flyup_level).text
            : std::to_string(entry.rank_value));
    row.select->setVisible(position == _selected);
    row.stripe->setVisible(position % 2 == 0);
    showTitle(row.titleIcon, entry.suffix_title_id);
    const bool isOwn = entry.player_id == MainPlayData::get().getPlayerId();
    const engine::Color color = engine::Color::hex(isOwn ? OWN_COLOR : OTHER_COLOR);
    for (const Ptr<zel::Label> label : {row.name.get(), row.second.get(), row.value.get()}) label->setTextColor(color);
    // The click carries the position, not the entry, so onRowClicked() reads from the list held at
    // that moment.
    bindEvent(row, [this, position] { onRowClicked(position); });
}

// A click on another row selects it and shows its preview; a click on the row already selected
// opens the menu, except on the player's own row. The position was captured when the row was
// filled, so it is checked against the present list.
void RankView::onRowClicked(int position) {
    if (!_list || position > static_cast<int>(_list->size())) return;
    if (position == _selected) {
        const RankEntry& entry = _list->at(static_cast<std::size_t>(position - 1));
        if (entry.player_id != MainPlayData::get().getPlayerId()) openPlayerMenu(entry);
        return;
    }
    // _selected has to change before the two rows are reset, because fillRow() sets the highlight
    // by comparing with it. Going from position 1 to 4 redraws items 0 and 3 and leaves the others
    // alone.
    const int previous = std::exchange(_selected, position);
    _ui.lvRank->resetItem(previous - 1);
    _ui.lvRank->resetItem(position - 1);
    showPreview();
}

// Offers to delete a friend or to add one, depending on the present state, but not both. The guild
// invitation needs the player to be in a guild, and blacklisting is left out for somebody already
// on the list.
void RankView::openPlayerMenu(const RankEntry& entry) const {
    using enum PlayerBtnFunction;
    std::vector<PlayerBtnFunction> buttons{
        CheckInfo, CopyName, FriendController::getModel().isMyFriend(entry.player_id) ? FriendDel : AddFriend,
        PrivateChat};
    if (GuildController::getModel().getHasGuild()) buttons.push_back(InviteGuild);
    if (!FriendController::get().isInBlackList(entry.player_id)) buttons.push_back(BlackName);
    FriendController::get().ShowFriendOperationView({.playerId = entry.player_id,
                                                     .playerName = entry.player_name,
                                                     .playerLv = entry.player_level,
                                                     .guildName = entry.guild_name,
                                                     .headIcon = entry.player_avatar,
                                                     .btnList = std::move(buttons)});
}

// Filled from the model's own record and not from _list, so the row has its values even when the
// board is empty or the player is not on it.
void RankView::showMyRow() {
    const MyRankData own = RankController::getModel().getMyRankData(_board);
    RankMark::show(_ui.myRow.myMark, own.rank);
    showVip(_ui.myRow.myVip, own.vipLv);
    _ui.myRow.myValue->setText(std::to_string(own.value));
    _ui.myRow.mySecond->setText(own.guildName);
    _ui.myRow.myName->setText(own.name);
    showTitle(_ui.myRow.myTitle, own.suffix_title_id);
    showTurn(_ui.myRow.myTurn, _board == RankDefine::Girl ? own.turn : 0);
}

// Null when no list is held or the selection lies outside 1 to its size. The pointer leads into
// _list, so it must not be kept past a showList(), which replaces or drops that list.
const RankEntry* RankView::selectedEntry() const {
    if (!_list || _selected < 1 || _selected > static_cast<int>(_list->size())) return nullptr;
    return &_list->at(static_cast<std::size_t>(_selected - 1));
}

// Sets the parts that the boards share, then splits: the Fight and Level boards fill in power and
// level and leave the picture to showWholeOrDress(), while the others swap to the row's effect at
// once. Without a selected row nothing changes.
void RankView::showPreview() {
    const RankEntry* entry = selectedEntry();
    if (!entry) return;
    auto& panel = _ui.rightPanel;
    const RankPreview preview = RankController::getModel().getModelEffectId(_board, _selected);
    panel.previewBox.previewName->setText(preview.name);
    // Both badges start hidden so that another row's does not linger. The turn badge returns for a
    // pet with turns, the awakening badge once onAwaken() has its answer.
    panel.previewBox.previewTurn->setVisible(false);
    panel.previewBox.awakenBadge->setVisible(false);
    panel.previewBox.valueArea->setState(valueLookOf(_board));
    const bool isPlayerBoard = _board == RankDefine::Fight || _board == RankDefine::Level;
    panel.trainBtn->setVisible(_board == RankDefine::Girl);
    panel.advanceBtn->setVisible(_board == RankDefine::Mount || _board == RankDefine::Wing);
    panel.wholeFigure->setVisible(isPlayerBoard);
    if (isPlayerBoard) {
        panel.previewBox.previewName->setTextColor(RankDefine::PlayerNameColor);
        panel.previewBox.valueArea.powerValue->setText(std::to_string(entry->rank_value));
        panel.previewBox.valueArea.levelValue->setText(lang(
            text::LevelN,
            UIUtil::transformPlayerLevelWithFlyup(entry->player_level, entry->flyup_times, entry->flyup_level).text));
        return showWholeOrDress(*entry);
    }
    _preview.swapToEffect(_board, preview);
    if (_board == RankDefine::Girl) {
        panel.previewBox.valueArea.petPowerValue->setText(std::to_string(entry->rank_value));
        const auto pet = ConfigManager::getPetCfg(entry->model_id);
        // The entry's own colour comes first; 0 there falls back to the pet's configured colour,
        // and to 0 when there is no configuration either. The clamp below keeps the quality from
        // leaving the range of known types.
        const int quality = entry->pet_color != 0 ? entry->pet_color : pet ? pet->color : 0;
        QualityLooks::setNameColorByStep(panel.previewBox.previewName, std::clamp(quality, 0, Quality::MaxTypeNumber));
        showTurn(panel.previewBox.previewTurn, entry->pet_reincarnation);
        return GlobalController::get().reqPetAwakenLv(entry->player_id, entry->pet_id);
    }
    // Clamped as a 64-bit value before the cast, so a rank value of 5000000000 becomes 99 instead
    // of being cut to some unrelated int.
    const int step = static_cast<int>(std::clamp<std::int64_t>(entry->rank_value, 0, 99));
    panel.previewBox.valueArea.gradeValue->setText(stepText(step));
    panel.previewBox.previewName->setTextColor(stepColor(_board, step));
}

// With the box unticked the row's dress is shown as an effect. With it ticked the stored figure is
// used; if there is none it is requested, and the preview stays as it is until onFigure() gets the
// answer.
void RankView::showWholeOrDress(const RankEntry& entry) {
    if (!_ui.rightPanel.wholeFigure->isSelected())
        return _preview.swapToEffect(_board, RankController::getModel().getModelEffectId(_board, _selected));
    if (const auto figure = RankController::getModel().figureOf(entry.player_id)) return _preview.swapToFigure(*figure);
    RankController::get().csPlayerModelData(entry.player_id, _board);
}

void RankView::onPreviewClicked() {
    const RankEntry* entry = selectedEntry();
    if (!entry) return;
    LookOtherController::get().lookOther(entry->player_id, lookTabOf(_board), entry->pet_id);
}

// The button is visible only on the Mount and Wing boards, so any board but Wing means the mount
// page here.
void RankView::onAdvanceClicked() {
    CharacterController::get().openSubView(_board == RankDefine::Wing ? WING_PAGE : MOUNT_PAGE);
}

// A list for a board not on show is ignored. showList() puts the selection back to the first row,
// so the preview is drawn after it.
void RankView::onListRefresh(const Event::RankListRefresh& event) {
    if (event.board != _board) return;
    showList();
    showPreview();
    showMyRow();
}

// The answer may arrive after another row was chosen, so a figure is taken only if its player is
// still the selected one.
void RankView::onFigure(const Event::RankPlayerModelData& event) {
    const RankEntry* entry = selectedEntry();
    if (entry && entry->player_id == event.figure.playerId) _preview.swapToFigure(event.figure);
}

void RankView::onAwaken(const Event::GetPlayerAwakenLv& event) {
    const RankEntry* entry = selectedEntry();
    if (_board != RankDefine::Girl || !entry || entry->player_id != event.playerId || entry->pet_id != event.PetId)
        return;
    const auto badge = _ui.rightPanel.previewBox.awakenBadge;
    // Whole division picks the state: level 25 gives 2, while level 9 gives 0 and leaves the badge
    // hidden.
    badge->setVisible(event.awakenLv >= AWAKEN_STEP);
    badge->setState(event.awakenLv / AWAKEN_STEP);
}
