/*
 * Fills the consume rank page and its two windows from the shared MergeActivityModel. Opening the
 * page sends a request and draws the links and the pets at once, while the bands, the standing and
 * the target wait for UpdateMergeConsumeInfo. The targets window draws from what the model holds
 * and again on that same event. The ranking window keeps its own entries, which arrive with its
 * own event; its rows find them by index, so the entries and the rows have to change together.
 */
#include "zelgame/mergeactivity/view/MergeConsumeRankView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/IconPaths.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/mergeactivity.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/PetNameColumn.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using BandRow = layout::ServerMergerMoneyRank::WtBand;
using LinkCell = layout::ServerMergerMoneyRank::WtLink;
using TargetRow = layout::ServerMergerMoneyRankPop::WtTarget;
using RankRow = layout::ServerMergerMoneyChargeRank::WtList::RankItem;
namespace Target = MergeActivityRules::ConsumeTargetState;
/// The first band's medal picture.
constexpr int MEDAL_STATE_BASE = 0;
constexpr float LINK_SCALE = 0.9F;
constexpr int CONSUME_EFFECT = 70028;
// The consumed amount in a target's text takes this colour below the limit, and otherwise the
// reached colour of the page or of the targets window.
constexpr auto SHORT_COLOUR = "#fc1b1b";
constexpr auto PAGE_REACHED_COLOUR = "#00de2b";
constexpr auto POP_REACHED_COLOUR = "#2fa12f";
/// Pets that bear this one's place: its exchange or the god pet's own window.
constexpr int SINGLE_PET = 1;
/// The pets' card is lower than a figure at the carousel's usual size: a little smaller, it stands whole in it.
constexpr float PET_FIGURE_SCALE = 0.6F;
/// The figure comes to rest left of the card's middle, so that a long dragon stays clear of the button in its corner.
constexpr float PET_ENTER_X = 305;
// Goes to the carousel negated for entering (-150) and doubled for leaving (-300), so a change
// here alters both moves.
constexpr float PET_SLIDE = 150;
// The player id, as text, of a ranking entry without a player: its row shows the spending needed
// in place of a name and opens no menu.
constexpr auto VACANT_PLACE = "0";

MergeActivityModel& consumeModel() {
    return MergeActivityController::getModel();
}

// Puts in the limit, then the coloured amount and the limit again. The comparison is strict, so an
// amount equal to the limit counts as reached: with a limit of 500, 499 takes SHORT_COLOUR and 500
// takes reachedColour.
std::string targetText(const MergeConsumeAward& target, const char* reachedColour) {
    const std::int64_t consumed = consumeModel().getPlayerConsume();
    return lang(text::MergeConsumeTarget, target.limit, consumed < target.limit ? SHORT_COLOUR : reachedColour,
                consumed, target.limit);
}

// The first model of the pet's row, or 0 for an unknown pet or an empty model list.
int petModelOf(int petTid) {
    const auto pet = conf(table::pet_cfg).find(petTid);
    return pet && !pet->model.empty() ? pet->model.front() : 0;
}

}  // namespace

void MergeConsumeRankView::bindAllEvents() {
    bindEvent(_ui.btnRecharge, [] { ChargeController::get().openEnter(); });
    bindEvent(_ui.btnTargets, [] { MergeActivityController::get().openMergeConsumeRankPopView(); });
    bindEvent(_ui.btnRank, [] { MergeActivityController::get().openMergeConsumeRankListView(); });
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::MergeConsumeRankHelp), _ui.btnHelp->getScreenCenter());
    });
    // Closes the activity window by its name, not this view alone.
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
    // The button and the card around it share pressPet(); the flag tells them apart, which matters
    // only while a single pet is featured.
    bindEvent(_ui.wtPets.btnPet, [this] { pressPet(true); });
    bindEvent(_ui.wtPets, [this] { pressPet(false); });
}

// Redraws the parts that follow the player's spending and the ranking. The links and the pets are
// drawn in active() alone, so a change to them shows at the next opening.
void MergeConsumeRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMergeConsumeInfo>([this] {
        refreshBands();
        refreshStanding();
        refreshTarget();
    });
}

// The request is answered later through UpdateMergeConsumeInfo; the two parts drawn here are those
// that its handler leaves out.
void MergeConsumeRankView::active(int /*tab*/, const ViewArg& /*sub*/) {
    MergeActivityController::get().reqMergeConsumeInfo();
    refreshLinks();
    refreshPets();
}

// The index of a band decides its medal and its wording, while the numbers in the text come from
// the band's own min_rank and max_rank. The bands therefore have to stand in the model from the
// best place down.
void MergeConsumeRankView::refreshBands() {
    const auto& bands = consumeModel().getRankAwards();
    _ui.lvBands->setItemCount(countOf(bands));
    for (int at = 0; at < countOf(bands); ++at) {
        const BandRow row{_ui.lvBands->getItem(at)};
        const auto& band = bands.at(static_cast<std::size_t>(at));
        const int number = at + 1;
        const bool isMedal = number <= RankMark::MedalPlaces;
        RankMark::showMedal(row.spMedal, number, MEDAL_STATE_BASE);
        // A medal band is worded by min_rank alone, which fits a band of one place. A later one
        // passes both ends, such as 4 and 10 for a band from 4 to 10.
        row.labBand->setText(isMedal ? lang(text::RankPlace, band.min_rank)
                                     : lang(text::RankPlaces, band.min_rank, band.max_rank));
        const std::string& top = consumeModel().getTopName();
        // The leader's name belongs to the first band and is left out while it is empty. The other
        // rows are given an empty text, so that no name stays on a row that is filled again.
        const bool showsTop = number == 1 && !top.empty();
        // The name goes into markup, so it is escaped; otherwise a tag character in a player's
        // name would be read as part of the markup.
        row.rlTop->setText(showsTop ? "<text>" + lang(text::MergeConsumeTopName, zel::escapeMarkup(top)) + "</text>"
                                    : "");
        RewardStrip::show(row.lvAwards, band.award, {.isGot = false});
    }
}

void MergeConsumeRankView::refreshStanding() {
    const int rank = consumeModel().getPlayerRank();
    _ui.labRank->setText(RankMark::placeText(rank));
    _ui.labConsume->setText(std::to_string(consumeModel().getPlayerConsume()));
}

void MergeConsumeRankView::refreshTarget() {
    const auto target = consumeModel().getSelfConsumeAwardVo();
    // All that follows is drawn for a found target; with none, the text, the awards and the dot
    // keep their state.
    if (!target) return;
    _ui.rlTarget->setText(targetText(*target, PAGE_REACHED_COLOUR));
    RewardStrip::show(_ui.lvTargetAwards, target->award,
                      {.isGot = consumeModel().getMergeConsumeAwardState(*target) == Target::Claimed});
    _ui.btnTargets.redPot->setVisible(consumeModel().isShowMergeConsumeRed());
}

// Joins the model's lists of names, ids and icons into one, so that a cell takes all three from a
// single entry.
void MergeConsumeRankView::refreshLinks() {
    const auto ways = WayLinks::withIcons(consumeModel().getLinkNameList(), consumeModel().getLinkIDList(),
                                          consumeModel().getLinkIconImageList());
    _ui.lvLinks->setItemCount(countOf(ways));
    for (std::size_t at = 0; at < ways.size(); ++at) {
        const LinkCell cell{_ui.lvLinks->getItem(static_cast<int>(at))};
        cell.btnLink->setScale(LINK_SCALE);
        cell.btnLink.imgIcon->setPictureName(RewardStrip::serviceIconOf(ways[at].icon));
        cell.labName->setText(ways[at].name);
        // The link id is copied into the handler, because the joined list is local and gone by the
        // time the cell is pressed.
        bindEvent(cell.btnLink, [link = ways[at].linkId] { PropsController::get().onGetWayClick({.id = link}); });
    }
}

// One featured pet gets its own caption and the title picture; any other count, zero included,
// gets the exchange caption. pressPet() splits the cases the same way, so the two have to stay in
// step.
void MergeConsumeRankView::refreshPets() {
    const auto& pets = consumeModel().getMergeConsumePetID();
    const bool isSingle = countOf(pets) == SINGLE_PET;
    _ui.wtPets.btnPet->setText(isSingle ? "女神传承" : "兑换");
    _ui.wtPets.imgPetTitle->setVisible(isSingle);
    std::vector<int> models;
    // Each pet adds one entry, even if it is 0, so that the carousel's index also finds the right
    // pet id in showPet().
    for (const int pet : pets) models.push_back(petModelOf(pet));
    _pets.start(_ui.wtPets.wtModels, models,
                {.enterX = PET_ENTER_X, .enterBy = -PET_SLIDE, .leaveBy = -2 * PET_SLIDE, .scale = PET_FIGURE_SCALE},
                [this](int index) { showPet(index); });
    // showPet() fills the name and the stars but does not touch their visibility, so an empty list
    // has to hide them here.
    _ui.wtPets.labPetName->setVisible(!pets.empty());
    _ui.wtPets.sbPetStars->setVisible(!pets.empty());
}

// Called back by the carousel with the index of a figure. If the index finds no pet, or the pet
// has no row in pet_cfg, the earlier name and stars stay.
void MergeConsumeRankView::showPet(int index) {
    const auto petTid = findNth(consumeModel().getMergeConsumePetID(), index);
    const auto pet = petTid ? conf(table::pet_cfg).find(*petTid) : nullptr;
    if (!pet) return;
    PetNameColumn::show(_ui.wtPets.labPetName, _ui.wtPets.sbPetStars, *pet);
}

void MergeConsumeRankView::pressPet(bool isButton) {
    const auto& pets = consumeModel().getMergeConsumePetID();
    // The count is tested before front() is read, which needs at least one pet: none or several
    // lead to the exchange and return here.
    if (countOf(pets) != SINGLE_PET) return MergeActivityController::get().openMergeGirlExchange();
    // For a single pet the button opens the god pet's window, and the rest of the card shows the
    // pet's tip.
    if (isButton) return GodPetController::get().openEnter(pets.front());
    TipController::get().showGodPetWithPetTid(pets.front());
}

void MergeConsumeRankPopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMergeConsumeInfo>(&MergeConsumeRankPopView::refresh);
}

// Sends no request: the window draws what the model holds and draws again when
// UpdateMergeConsumeInfo comes. The end time is read once here, so refresh() does not move the
// countdown.
void MergeConsumeRankPopView::active() {
    refresh();
    _timeLeft.start(consumeModel().getMergeConsumeEndTime(), [this](std::int64_t left) {
        _ui.rlTime->setText("<text>" + Time::getRemainTime2(static_cast<double>(left)) + "</text>");
    });
}

// Fills each row in full for whichever state its target is in, because the same rows are filled
// again on every event.
void MergeConsumeRankPopView::refresh() {
    _ui.labConsume->setText(std::to_string(consumeModel().getPlayerConsume()));
    const auto& targets = consumeModel().getMergeConsumeAwards();
    _ui.lvTargets->setItemCount(countOf(targets));
    for (int at = 0; at < countOf(targets); ++at) {
        const TargetRow row{_ui.lvTargets->getItem(at)};
        const MergeConsumeAward& target = targets.at(static_cast<std::size_t>(at));
        const int state = consumeModel().getMergeConsumeAwardState(target);
        row.rlDesc->setText(targetText(target, POP_REACHED_COLOUR));
        RewardStrip::show(row.lvAwards, target.award, {.isGot = state == Target::Claimed});
        // A claimed target swaps the button for the picture; an unclaimed one keeps the button,
        // grey until it can be claimed.
        row.btnGet->setVisible(state != Target::Claimed);
        row.imgGot->setVisible(state == Target::Claimed);
        // The button is greyed without a call to setEnabled, as the handler below has an answer
        // for a target not yet met.
        row.btnGet->setGrayEnabled(state != Target::Claimable);
        // Removing first serves both cases: a target no longer claimable loses the effect, and one
        // that still is gets it anew instead of on top of the old one.
        WidgetEffects::removeEffect(row.btnGet, CONSUME_EFFECT);
        if (state == Target::Claimable) WidgetEffects::addEffect(row.btnGet, CONSUME_EFFECT);
        // The handler holds the id and the state of this refresh. A target that has since become
        // claimable is bound again by the next refresh, and from then on a press sends the
        // request.
        bindEvent(row.btnGet, [id = target.id, state] {
            if (state == Target::Claimable) return MergeActivityController::get().reqMergeConsumeAward(id);
            TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
        });
    }
}

void MergeConsumeRankListView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::MergeConsumeListHelp), _ui.btnHelp->getScreenCenter());
    });
}

void MergeConsumeRankListView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&MergeConsumeRankListView::onRankList);
}

// Puts the window into its empty look before asking, so that the entries of an earlier opening are
// not on show while the answer is awaited.
void MergeConsumeRankListView::active() {
    _entries.clear();
    _chosen = -1;
    _ui.wtList->setVisible(false);
    _ui.wtEmpty->setVisible(true);
    _ui.myRow->setVisible(false);
    MergeActivityController::get().reqMergeConsumeRank();
}

// The entries are replaced before the rows are filled, since press() looks up in them the index
// each row was bound with. The choice is dropped too, as the same index may now mean another
// player.
void MergeConsumeRankListView::onRankList(const Event::UpdateMergeConsumeRankList& event) {
    _entries = event.rankList;
    _chosen = -1;
    const bool isEmpty = _entries.empty();
    _ui.wtList->setVisible(!isEmpty);
    _ui.wtEmpty->setVisible(isEmpty);
    _ui.myRow->setVisible(!isEmpty);
    // An empty ranking ends here, after the three parts have been switched, so the player's own
    // row is neither shown nor filled.
    if (isEmpty) return;
    _ui.wtList.lvRank->setItemCount(countOf(_entries));
    for (int at = 0; at < countOf(_entries); ++at) {
        fillRow(RankRow{_ui.wtList.lvRank->getItem(at)}, _entries.at(static_cast<std::size_t>(at)), at);
    }
    _ui.wtList.lvRank->jumpToTop();
    fillMine(event.playerRank, event.playerConsume);
}

// The index serves the stripe, the selection and the press; the place shown comes from entry.rank.
void MergeConsumeRankListView::fillRow(const RankRow& row, const MergeConsumeRankEntry& entry, int index) {
    // Rows count from 0, so the second, the fourth and so on are striped.
    row.stripe->setVisible(index % 2 == 1);
    row.select->setVisible(index == _chosen);
    row.own->setVisible(entry.player_id == MainPlayData::get().getPlayerId());
    RankMark::show(row.mark, entry.rank);
    // The visibility is set either way, because a row filled again could keep the icon of another
    // player; a picture is asked for only with a level above 0.
    row.vipIcon->setVisible(entry.vip_lv > 0);
    if (entry.vip_lv > 0) row.vipIcon->setPictureName(VipDefine::VipIcons(entry.vip_lv));
    const bool isVacant = entry.player_id == VACANT_PLACE;
    const int need = ConfigManager::getSystemParam(param::MergeConsumeRankNeed);
    // A vacant place shows the spending needed, taken from the system parameter, in place of a
    // name.
    row.name->setText(isVacant ? lang(text::MergeConsumeVacant, need) : entry.player_name);
    row.titleIcon->setVisible(entry.suffix_title_id > 0);
    if (entry.suffix_title_id > 0)
        row.titleIcon->setPictureName(IconPaths::getFameTitleLiteIcon(entry.suffix_title_id));
    // An entry of 0 shows a word instead of the number, unlike the player's own row, which shows
    // 0.
    row.value->setText(entry.consume_value == 0 ? "无" : std::to_string(entry.consume_value));
    bindEvent(row, [this, index] { press(index); });
}

// The place and the amount come from the event, the name and the icons from MainPlayData. The row
// can therefore be filled for a player who is not among the entries.
void MergeConsumeRankListView::fillMine(int rank, std::int64_t consumed) {
    const auto& player = MainPlayData::get();
    RankMark::show(_ui.myRow.myMark, rank);
    _ui.myRow.myVip->setVisible(player.getVip() > 0);
    if (player.getVip() > 0) _ui.myRow.myVip->setPictureName(VipDefine::VipIcons(player.getVip()));
    _ui.myRow.myName->setText(player.name);
    _ui.myRow.myTitle->setVisible(player.fameTitleId > 0);
    if (player.fameTitleId > 0) _ui.myRow.myTitle->setPictureName(IconPaths::getFameTitleLiteIcon(player.fameTitleId));
    _ui.myRow.myValue->setText(std::to_string(consumed));
}

// The first press chooses the row, the second opens the menu of its player.
void MergeConsumeRankListView::press(int index) {
    if (index != _chosen) {
        _chosen = index;
        // Goes through all the rows, so that the earlier mark goes out as the new one comes on.
        for (int at = 0; at < countOf(_entries); ++at) {
            RankRow{_ui.wtList.lvRank->getItem(at)}.select->setVisible(at == _chosen);
        }
        return;
    }
    const auto& entry = _entries.at(static_cast<std::size_t>(index));
    // A vacant place can be chosen like the others, but it has no player to open a menu for.
    if (entry.player_id == VACANT_PLACE) return;
    FriendController::get().showPlayerRowMenu({.playerId = entry.player_id,
                                               .playerName = entry.player_name,
                                               .playerLv = entry.player_level,
                                               .guildName = entry.guild_name,
                                               .headIcon = entry.player_avatar});
}
