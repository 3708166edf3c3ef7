/*
 * Fills the boss dungeon's windows from what the caller passes to active and from the boss table
 * behind bosses(). The result window decodes the report's key and value pairs into an outcome,
 * then takes its awards from the dungeon record instead of the report. The tips window runs one
 * count over two panels, of which the tips type picks one. The two previews look up a difficulty's
 * row, and the rank preview keeps that difficulty because its rows are filled later, one event at
 * a time.
 */
#include "zelgame/dup/view/resultView/ExtraterritorialBossWindows.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/tip/TipController.h"

namespace {

// Keys of the report's parameter list, matched in BossDungeonOutcome::of.
enum OutcomeKey : int { GuildRank = 1, MyRank = 2, Won = 3 };
// A tips type other than these two hides both panels, though the count still runs and closes the
// window.
enum TipsType : int { WaveTip = 1, FinalBossTip = 2 };
/// The medal pictures count from the first place's.
constexpr int FIRST_MEDAL = 0;
constexpr float RANK_AWARD_SIZE = 60;

const ExtraterritorialBossVo& bosses() {
    return ExtraterritorialWarController::getModel().getBossVo();
}

// A rank of 0 or less means unranked and shows the word for none; 3 shows "3".
std::string rankText(int rank) {
    return rank > 0 ? std::to_string(rank) : lang(text::WordNone);
}

// The rank serves as a place counted from 1 in the list. A place without an entry gives no awards,
// so its cells come out empty.
std::vector<RewardRecord> rankAwards(const std::vector<RegionBossRankAward>& ranks, int rank) {
    const auto entry = findNth(ranks, rank);
    return entry ? entry->award_list : std::vector<RewardRecord>{};
}

}  // namespace

// A key that the report lacks reads as 0, which means no rank or a lost fight; of a key sent twice
// the first entry counts. For example, the pairs (1, 4) and (3, 1) give guild rank 4, no own rank
// and a win.
BossDungeonOutcome BossDungeonOutcome::of(const std::vector<DupParamEntry>& params) {
    const auto valueOf = [&params](int key) {
        const auto found = std::ranges::find(params, key, &DupParamEntry::key);
        return found == params.end() ? 0 : static_cast<int>(found->value);
    };
    return {.guildRank = valueOf(GuildRank), .myRank = valueOf(MyRank), .isWon = valueOf(Won) == 1};
}

void DupExtraterritorialBossResultView::bindAllEvents() {
    bindEvent(_ui.panel.btnConfirm, [this] { close(); });
}

void DupExtraterritorialBossResultView::active(const DupResultData& data) {
    const BossDungeonOutcome outcome = BossDungeonOutcome::of(data.paramsList);
    auto& panel = _ui.panel;
    panel.wtWin->setVisible(outcome.isWon);
    panel.wtLose->setVisible(!outcome.isWon);
    const std::string difficulty = bosses().getBossDifficultyDesc(data.dupId);
    panel.rlabDesc->setText(outcome.isWon ? lang(text::BossDungeonWon, difficulty)
                                          : lang(text::BossDungeonLost, difficulty));
    panel.labGuildRank->setText(rankText(outcome.guildRank));
    panel.labMyRank->setText(rankText(outcome.myRank));
    // The awards come from the dungeon record, which may be absent; the list is then filled with
    // no awards.
    const auto record = DupMainController::getModel().getDupVo(DupDefine::ExtraterritorialBoss);
    std::vector<RewardRecord> awards;
    if (record) {
        for (const DupAwardEntry& award : record->getResultAwardData()) awards.push_back(award.reward);
    }
    AwardCells::showNamedRow(panel.lvAward, awards);
}

void DupExtraterritorialBossTipsView::active(const DupWaveCountDownData& data) {
    _ui.panel.wtWave->setVisible(data.tipsType == WaveTip);
    _ui.panel.wtBoss->setVisible(data.tipsType == FinalBossTip);
    _ui.panel.wtWave.labWave->setText(data.waveIndex);
    // The count closes the window by itself at its end; deactive stops it when the window closes
    // sooner.
    _countdown.start(data.timeCount, [this](std::int64_t left) { showSeconds(left); }, [this] { close(); });
}

void DupExtraterritorialBossTipsView::deactive() {
    _countdown.stop();
}

// Both panels get the number, so the count needn't know which of them is visible.
void DupExtraterritorialBossTipsView::showSeconds(std::int64_t secondsLeft) {
    _ui.panel.wtWave.labTime->setText(secondsLeft);
    _ui.panel.wtBoss.labTime->setText(secondsLeft);
}

void DupExtraterritorialBossDropAwardView::onCreate() {
    _ui.panel.labDesc->setText(lang(text::BossDropPreviewDesc));
}

void DupExtraterritorialBossDropAwardView::active(int bossDifficulty) {
    // A difficulty without a row passes an empty list, so no awards of an earlier opening stay in
    // view.
    const auto row = bosses().getBossData(bossDifficulty);
    AwardCells::show(_ui.panel.lvAward, row ? row->drop_awards : std::vector<RewardRecord>{});
}

void DupExtraterritorialBossRankAwardView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, [this] { close(); });
    bindEvent(_ui.panel.btnRule, [this] {
        TipController::get().showHelp(lang(text::BossRankAwardRule), _ui.panel.btnRule->getScreenCenter());
    });
    bindEvent(_ui.panel.lvRank, zel::ItemAdd, &DupExtraterritorialBossRankAwardView::onRowAdd);
}

void DupExtraterritorialBossRankAwardView::active(int bossDifficulty) {
    // Stored before the list is reset, because onRowAdd reads it to find the awards of each row.
    _difficulty = bossDifficulty;
    const auto row = bosses().getBossData(bossDifficulty);
    // The personal awards set the number of rows. A place that the guild's list lacks still gets
    // its row, with the guild cells empty.
    _ui.panel.lvRank->reset(row ? std::ssize(row->personal_awards) : 0);
}

void DupExtraterritorialBossRankAwardView::onRowAdd(const zel::ItemEvent& event) {
    const layout::ExtraterritorialBossRankAwardPreview::Panel::RankRow line{event.item};
    const auto row = bosses().getBossData(_difficulty);
    if (!row) return;
    // Rows count from 0 and ranks from 1: row 0 is rank 1, whose odd number also gives it the
    // background.
    const int rank = event.index + 1;
    line.imgBg->setVisible(rank % 2 == 1);
    RankMark::showMedal(line.imgRank, rank, FIRST_MEDAL);
    // The medal places leave the number blank, as the medal picture already tells the rank.
    line.labRank->setText(rank <= RankMark::MedalPlaces ? std::string() : lang(text::RankN, rank));
    AwardCells::show(line.lvPersonal, rankAwards(row->personal_awards, rank), {.size = RANK_AWARD_SIZE});
    AwardCells::show(line.lvGuild, rankAwards(row->guild_awards, rank), {.size = RANK_AWARD_SIZE});
}
