/*
 * Shows the arena ranking as a list and the player's own place as one more row, both filled from
 * the model. Opening draws both at once from what the model holds; afterwards each part has its
 * own event and is redrawn apart from the other. List and own row share fillLine, which a flag
 * tells apart. A press on a line asks the server about the target at that rank, while a press on a
 * fight button goes through pressFight and a confirmation before a challenge is sent.
 */
#include "zelgame/petPVP/view/PetPVPRankView.h"

#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "protocol/PetPVPProtocol.h"
#include "texts/common.h"
#include "texts/petPVP.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

/// The first place's medal picture.
constexpr int MEDAL_STATE_BASE = 0;

const char* const NO_GUILD = "暂无";

std::string guildOrNone(const std::string& guild) {
    return guild.empty() ? NO_GUILD : guild;
}

}  // namespace

void PetPVPRankView::bindAllEvents() {
    bindEvent(_ui.gdRank, zel::ItemAdd, &PetPVPRankView::onLineAdd);
}

void PetPVPRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetPVPRank>(&PetPVPRankView::showList);
    addGlobalEventHandler<Event::UpdatePetPVPMyRank>(&PetPVPRankView::showOwnRow);
}

void PetPVPRankView::active() {
    showList();
    showOwnRow();
}

// The rows are stored before the list is reset, because onLineAdd looks them up by index while the
// list builds its lines. The two must stay in step: an index past the end of _rows makes at()
// throw.
void PetPVPRankView::showList() {
    _rows = PetPVPController::getModel().getRankList();
    _ui.gdRank->reset(static_cast<int>(_rows.size()));
}

void PetPVPRankView::onLineAdd(const zel::ItemEvent& event) {
    const layout::PetRankLine line{event.item};
    const PetPVPRankRow& row = _rows.at(event.index);
    // Indexes start at 0, so the stripe falls on indexes 1, 3, 5, that is on the second, fourth
    // and sixth lines.
    line.imgBg->setVisible((event.index + 1) % 2 == 0);
    // The player's own place looks as his row below the list; a line that held it before no longer does.
    line->setStyle(row.player_id == MainPlayData::get().getPlayerId() ? RankMark::OwnRowStyle : RankMark::RowStyle);
    fillLine(line, row, false);
    // Rank and row are captured by value, so a press acts on what the line showed even after _rows
    // has been replaced.
    bindEvent(line, [rank = row.rank] { PetPVPController::get().sendPetPvpCheckTarget(rank); });
    bindEvent(line.btnFight, [this, row] { pressFight(row); });
}

void PetPVPRankView::fillLine(const layout::PetRankLine& line, const PetPVPRankRow& row, bool isOwn) {
    RankMark::show(line.imgMedal, line.labRank, row.rank, MEDAL_STATE_BASE);
    // Own place in the list is filled with isOwn false as well, so among the medal places the
    // player's line carries the button too; pressFight turns that press down by player id.
    line.btnFight->setVisible(row.rank >= 1 && row.rank <= RankMark::MedalPlaces && !isOwn);
    line.labName->setText(row.name);
    line.labLevel->setText(std::to_string(row.level));
    // The own row counts its power from the current arena formation, while the list shows the
    // figure that came with the row, so the two can differ for the same player.
    const std::int64_t fight =
        isOwn ? PetController::getModel().getFormationFight(PetPVPConst::ArenaFormation) : row.fight;
    line.labFight->setText(std::to_string(fight));
    line.labGuild->setText(guildOrNone(row.guild_name));
    line.imgVip->setVisible(row.vip_lv > 0);
    if (row.vip_lv > 0) line.imgVip->setPictureName(VipDefine::VipIcons(row.vip_lv));
}

void PetPVPRankView::showOwnRow() {
    const auto& line = _ui.myRank;
    line->setStyle(RankMark::OwnRowStyle);
    line.imgBg->setVisible(false);
    const int rank = PetPVPController::getModel().getRank();
    const auto& ranks = PetPVPController::getModel().getRankData();
    const auto own = ranks.find(rank);
    // The ranking row serves if the rank lies within 1 to RankListLength and its data has arrived.
    // A rank of 0, one past the list or one not yet loaded falls through to the general player
    // data below.
    if (rank >= 1 && rank <= PetPVPConst::RankListLength && own != ranks.end())
        return fillLine(line, own->second, true);
    const MainPlayData& player = MainPlayData::get();
    // The same widgets may have been filled as a ranked row before, so whatever fillLine can show
    // is hidden here and the rank label is turned back on.
    line.imgMedal->setVisible(false);
    line.btnFight->setVisible(false);
    line.imgVip->setVisible(false);
    line.labRank->setVisible(true);
    line.labRank->setText(lang(text::NotRanked));
    line.labName->setText(player.playerName);
    line.labLevel->setText(std::to_string(player.level));
    line.labGuild->setText(guildOrNone(player.guildName));
    line.labFight->setText(std::to_string(PetController::getModel().getFormationFight(PetPVPConst::ArenaFormation)));
}

void PetPVPRankView::pressFight(const PetPVPRankRow& row) {
    if (!PetController::get().isHasPet(PetPVPConst::ArenaFormation))
        return TipController::get().showMsgOnNode(lang(text::FormationIsEmpty));
    if (row.player_id == MainPlayData::get().getPlayerId())
        return TipController::get().showMsgOnNode(lang(text::CannotChallengeSelf));
    // The row is copied into the callback, so the challenge names the same player and rank as the
    // question, even if the ranking changes while it is being asked.
    TipController::get().showConfirm(
        lang(text::PromptTitle), lang(text::ChallengeRankAsk, row.rank),
        {whileOpen(), [row] { PetPVPController::get().challenge(row.player_id, row.rank); }});
}
