/*
 * Turns one award row from the server into a drawn cell, either a rank bracket or the player's own
 * target. The label helpers put numbers into the server's texts, and the results are escaped
 * before they reach a rich text. The claim state steers two things at once, the face shown and the
 * width of the award strip, and both go through claimFace so that they agree.
 */
#include "zelgame/openServerRank/view/SpeedRankRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "texts/openactivity.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"

namespace SpeedRankRows {

namespace {

constexpr int FIRST_PLACE_FACE = 0;
constexpr int TEXT_FACE = 1;
constexpr int WIDEST_STRIP = 7;
constexpr float CELL_GAP = 10;

// The search goes on behind the inserted value, so a value that holds the mark itself is not
// replaced again. The mark must not be empty, as an empty one is found everywhere and the loop
// would not end.
void replaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

void drawClaim(Ptr<zel::StateContainer> face, int state) {
    const auto shown = claimFace(state);
    face->setVisible(shown.has_value());
    if (shown) face->setState(*shown);
}

}  // namespace

// States and faces are numbered differently, so a state must not be used as a face directly: state
// 3 shows face 0, state 4 face 3.
std::optional<int> claimFace(int state) {
    switch (state) {
        case 3: return 0;
        case 1: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return std::nullopt;
    }
}

// "{0}-{1}" with 4 and 10 becomes "4-10"; without a second value "{1}" simply vanishes.
std::string fill(const std::string& label, const std::string& first, const std::string& second) {
    std::string text = label;
    replaceAll(text, "{0}", first);
    replaceAll(text, "{1}", second);
    return text;
}

std::string bracketLabel(const SpeedRankAwardRow& row, int rankType) {
    if (rankType == OpenServerRankDefine::RANK_TYPE::fightPowerNew) {
        return fill(row.rank_desc, std::to_string(row.self_target));
    }
    return fill(row.rank_desc, std::to_string(row.high), std::to_string(row.low));
}

// Without a claim face, 3 awards in cells 80 wide give 3 * (80 + 10) = 270, and 9 awards stop at 7
// * 90 = 630.
float stripWidth(int state, int awardCount, float templateWidth, float cellWidth) {
    if (claimFace(state)) return templateWidth;
    return static_cast<float>(std::min(awardCount, WIDEST_STRIP)) * (cellWidth + CELL_GAP);
}

void drawStrip(Ptr<zel::ListView> list, const SpeedRankAwardRow& row, float templateWidth) {
    RewardStrip::show(list, row.awards);
    // The cells must be filled before one can be measured; an empty list counts as width 0. The
    // template's width comes in as a parameter because the next step overwrites the list's own.
    const float cellWidth = list->getItemCount() > 0 ? list->getItem(0)->getWidth() : 0;
    list->setWidth(stripWidth(row.state, countOf(row.awards), templateWidth, cellWidth));
}

void drawBracket(const layout::FourDayRank::WtRankItem& cell, const SpeedRankAwardRow& row, const BracketLook& look,
                 float templateWidth) {
    // Hidden first, so that a cell drawn before does not keep an old name; only a first-place face
    // with a known name shows it again.
    cell.rlFirstName->setVisible(false);
    const bool firstPlaceFace = look.position == 1 && look.rankType != OpenServerRankDefine::RANK_TYPE::fightPowerNew;
    cell.scBadge->setState(firstPlaceFace ? FIRST_PLACE_FACE : TEXT_FACE);
    if (firstPlaceFace) {
        if (!look.no1Name.empty()) {
            cell.rlFirstName->setVisible(true);
            cell.rlFirstName->setText(lang(text::RankActivityFirstPlace, zel::escapeMarkup(look.no1Name)));
        }
    } else {
        cell.scBadge.rlBadge->setText(zel::escapeMarkup(bracketLabel(row, look.rankType)));
    }
    cell.rlTarget->setText(zel::escapeMarkup(fill(row.target_desc, std::to_string(row.self_target))));
    drawClaim(cell.scClaim, row.state);
    drawStrip(cell.lvItems, row, templateWidth);
    cell.awardBtn->setVisible(!row.awards_3.empty());
}

void drawSelfRow(const layout::FourDayRank::WtSelfRow& cell, const SpeedRankAwardRow& row, std::int64_t progress,
                 float templateWidth) {
    cell.rlTarget->setText(zel::escapeMarkup(fill(row.target_desc, std::to_string(row.self_target))));
    // The progress is not capped: 120 towards a target of 100 reads "120/100".
    cell.labProgress->setText(fmt::format("{}/{}", progress, row.self_target));
    cell.labBadge->setText(row.rank_desc);
    drawClaim(cell.scClaim, row.state);
    drawStrip(cell.lvItems, row, templateWidth);
}

}  // namespace SpeedRankRows
