/*
 * Shows the tower's ranking with the figure of the selected player beside it. active() takes the
 * list from the tower record, and rows, selection and menu then find their entries by a position
 * counted from 1. The tick box chooses between two ways to draw the figure: the whole look is
 * requested and arrives later in onLook(), while the dress alone comes from the local table at
 * once. Touching the selected row again opens the player's menu.
 */
#include "zelgame/dup/view/resultView/DupPressureRankView.h"

#include <algorithm>

#include "core/ui/IconPaths.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/dress.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using RankRow = layout::BossTowerRanking::Wt1::WtList::RankItem;
constexpr int TICK_ON = 1, TICK_OFF = 0;

void showVip(Ptr<zel::Picturebox> mark, int vip) {
    const std::string picture = VipDefine::VipIcons(vip);
    // Hidden for a level of 0 or below and for a level without a picture; the picture is set only
    // when the mark shows.
    mark->setVisible(vip > 0 && !picture.empty());
    if (mark->isVisible()) mark->setPictureName(picture);
}

void showTitle(Ptr<zel::Picturebox> mark, int titleId) {
    mark->setVisible(titleId > 0);
    if (titleId > 0) mark->setPictureName(IconPaths::getFameTitleLiteIcon(titleId));
}

void paint(engine::Color colour, std::initializer_list<Ptr<zel::Label>> labels) {
    for (const auto& label : labels) label->setTextColor(colour);
}

}  // namespace

void DupPressureRankView::onCreate() {
    _ui.wt1.labTitle->setText(lang(text::TowerRankTitle));
    _ui.wt1.labNote->setText(lang(text::TowerRankRefreshNote));
    // Built once over the figure box and its two labels. deactive() uses it without a check, so it
    // has to exist before the window first closes.
    _look.emplace(_ui.wt1.wtModel.modelBox, _ui.wt1.wtModel.modelBox.labName, _ui.wt1.wtModel.modelBox.labFight);
}

void DupPressureRankView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
    bindEvent(_ui.wt1.wtModel.wtGouBox, &DupPressureRankView::onTick);
    bindEvent(_ui.wt1.wtList.lvRank, zel::ItemAdd, &DupPressureRankView::onRowAdd);
}

void DupPressureRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DupPressureRankView::onLook);
}

void DupPressureRankView::active() {
    const auto tower = DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
    _randkList = tower ? tower->getRankList() : std::vector<DupTowerRankEntry>{};
    _showsWholeLook = true;
    // The tick has to match _showsWholeLook, which starts as true each time the window opens.
    _ui.wt1.wtModel.wtGouBox.imgTick->setState(TICK_ON);
    const bool isEmpty = _randkList.empty();
    _ui.wt1.wtEmpty->setVisible(isEmpty);
    _ui.wt1.wtModel->setVisible(!isEmpty);
    _ui.wt1.wtList->setVisible(!isEmpty);
    // Position 0 matches no row, so a selection from the last opening is not marked while the list
    // is rebuilt. select(1) then marks the first row.
    _selectIndex = 0;
    auto& list = *_ui.wt1.wtList.lvRank;
    list.reset(std::ssize(_randkList));
    list.jumpToTop();
    if (!isEmpty) select(1);
    showOwnPlace();
}

void DupPressureRankView::deactive() {
    _look->clear();
}

Ptr<const DupTowerRankEntry> DupPressureRankView::entryAt(int position) const {
    return findNth(_randkList, position);
}

bool DupPressureRankView::isSelf(const DupTowerRankEntry& entry) {
    // The entry holds the id as a number and the player's own data holds it as text, so the number
    // is converted before they are compared.
    return std::to_string(entry.player_id) == MainPlayData::get().getPlayerId();
}

void DupPressureRankView::onRowAdd(const zel::ItemEvent& event) {
    const RankRow row{event.item};
    const int position = event.index + 1;
    const auto entry = entryAt(position);
    if (!entry) return;
    // Even positions get the stripe, so neighbouring rows differ.
    row.stripe->setVisible(position % 2 == 0);
    row.select->setVisible(position == _selectIndex);
    RankMark::show(row.mark, position);
    showVip(row.vipIcon, entry->vip);
    row.name->setText(entry->player_name);
    row.floor->setText(lang(text::FloorN, entry->value));
    row.fight->setText(entry->fight);
    showTitle(row.titleIcon, entry->suffix_title);
    // The player's own row is painted in a different colour from the others.
    const auto colour = isSelf(*entry) ? GuildDefine::GuildMemberMaster : GuildDefine::GuildMemberOnLine;
    paint(colour, {row.name, row.floor, row.fight});
    // The handler keeps the position and looks the entry up again when touched, so it holds no
    // pointer into the list.
    bindEvent(row, [this, position] { onRowTouched(position); });
}

void DupPressureRankView::showOwnPlace() {
    const auto& my = _ui.wt1.wtList.myRow;
    const auto own = std::ranges::find_if(_randkList, &DupPressureRankView::isSelf);
    if (own != _randkList.end()) {
        // The place is the distance from the start plus one: an entry at index 2 is ranked 3.
        RankMark::show(my.myMark, static_cast<int>(own - _randkList.begin()) + 1);
        showVip(my.myVip, own->vip);
        my.myName->setText(own->player_name);
        my.myFloor->setText(lang(text::FloorN, own->value));
        my.myFight->setText(own->fight);
        return showTitle(my.myTitle, own->suffix_title);
    }
    const MainPlayData& self = MainPlayData::get();
    // A player outside the list is shown from their own data with floor 0. The text is written
    // after RankMark::show(), so it is what the place label finally holds.
    RankMark::show(my.myMark, 0);
    my.myMark.place->setText(lang(text::NotRanked));
    showVip(my.myVip, self.getVip());
    my.myName->setText(self.getPlayerName());
    my.myFloor->setText(lang(text::FloorN, 0));
    my.myFight->setText(self.getFight());
    showTitle(my.myTitle, self.getFameTitleId());
}

void DupPressureRankView::onRowTouched(int position) {
    const auto entry = entryAt(position);
    if (!entry) return;
    // The first touch selects a row, and only a touch on the row already selected opens the menu.
    if (position == _selectIndex) return openMenu(*entry);
    select(position);
}

void DupPressureRankView::select(int position) {
    const auto entry = entryAt(position);
    if (!entry) return;
    // Set before the loop because the loop reaches only the cells the list currently holds. Rows
    // made later take their mark from this value in onRowAdd().
    _selectIndex = position;
    for (const auto& [index, item] : _ui.wt1.wtList.lvRank->getVisitItems()) {
        RankRow{item}.select->setVisible(index + 1 == position);
    }
    // The names and the figure are left to onLook(), so the previous player stays on view until
    // the answer arrives.
    if (_showsWholeLook) return DupStagePanels::get().requestDupStress2RankModel(entry->player_id);
    showNames(*entry);
    const auto dress = conf(table::dress).find(entry->dress);
    // A dress missing from the table leaves the previous figure in place, although the names have
    // already changed.
    if (dress) _look->swapToEffect(0, {.effectId = dress->show_id});
}

void DupPressureRankView::onLook(const Event::UpdatePressureRankModelView& answer) {
    // The answer is checked against the row selected now. If row 2 and then row 5 are touched, the
    // answer for row 2 carries another player's id. Turning the tick off while waiting makes the
    // answer void as well.
    const auto entry = entryAt(_selectIndex);
    // A late answer for a row no longer chosen is dropped.
    if (!entry || !_showsWholeLook || entry->player_id != answer.look.playerId) return;
    showNames(*entry);
    const DupPlayerLook& look = answer.look;
    _look->swapToFigure(
        {.cloth = look.cloth, .ride = look.ride, .weapon = look.weapon, .wing = look.wing, .title = look.title});
}

void DupPressureRankView::showNames(const DupTowerRankEntry& entry) {
    _ui.wt1.wtModel.modelBox.labName->setText(entry.player_name);
    _ui.wt1.wtModel.modelBox.labFight->setText(lang(text::FightPowerN, entry.fight));
}

void DupPressureRankView::onTick() {
    _showsWholeLook = !_showsWholeLook;
    _ui.wt1.wtModel.wtGouBox.imgTick->setState(_showsWholeLook ? TICK_ON : TICK_OFF);
    // Selecting the same position again redraws the figure in the new mode. With an empty list
    // there is no entry, so nothing happens.
    select(_selectIndex);
}

void DupPressureRankView::openMenu(const DupTowerRankEntry& entry) const {
    // The player's own row has no menu.
    if (isSelf(entry)) return;
    FriendController::get().showPlayerRowMenu({.playerId = std::to_string(entry.player_id),
                                               .playerName = entry.player_name,
                                               .playerLv = entry.level,
                                               .guildName = entry.guild_name,
                                               .headIcon = entry.avatar});
}
