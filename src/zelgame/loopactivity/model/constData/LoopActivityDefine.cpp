/*
 * Chooses the pictures of the HUD's activity buttons from the cycle's loop number, the open rank
 * kinds and the merge activity. The tables map a kind or loop to a sprite frame, and the two
 * public functions ask the controllers afresh at each call, so a button has to call again after a
 * change.
 */
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

#include <array>
#include <map>

#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/mergeactivity/MergeActivityController.h"

namespace LoopActivityDefine {
namespace {

const std::map<int, std::string> TypeToIcon{
    {TypeDupRank, "img_HudLimitedDupRank.png"},    {TypeGirlDupRank, "img_HudBeautyBossRank.png"},
    {TypeGuildDupRank, "img_HudGuardianRank.png"}, {TypeFightRank, "img_hudPowerRiseRank.png"},
    {TypeFightNewRank, "img_HudPowerImprove.png"},
};

const std::map<int, std::string> FourRevelryIcon{
    {LoopOne, "img_4dayCelebrate01.png"},
    {LoopTwo, "img_HudGuardianCelebrate.png"},
    {LoopThree, "img_4dayCelebrate02.png"},
};

const std::map<int, std::string> LoopNumToMergedIcon{
    {LoopNone, "img_serverMergerRank.png"},
    {LoopOne, "img_hudLimitDup.png"},
    {LoopTwo, "img_hudGuardia.png"},
    {LoopThree, "img_hudBeautyBossMain.png"},
};

/// The rank kinds in the order in which the rank button looks for an open one.
constexpr std::array RANK_ORDER{TypeDupRank, TypeGirlDupRank, TypeGuildDupRank, TypeFightRank, TypeFightNewRank};

// A key that the table lacks gives an empty name instead of an exception.
std::string pictureOf(const std::map<int, std::string>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

// The first open kind in RANK_ORDER wins; with none open, the TypeDupRank picture stands in. Each
// kind in RANK_ORDER needs an entry in TypeToIcon, or at() throws.
std::string rankIcon() {
    for (const int kind : RANK_ORDER) {
        if (LoopActivityController::get().checkIsOpen(kind)) return TypeToIcon.at(kind);
    }
    return TypeToIcon.at(TypeDupRank);
}

}  // namespace

std::string getCurNeedShowIcon(int iconClass) {
    switch (iconClass) {
        // LoopNone has no entry in this table, so the name is empty while no cycle runs.
        case ClassCele: return pictureOf(FourRevelryIcon, LoopActivityController::get().getLoopNum());
        case ClassRank: return rankIcon();
        default: return {};
    }
}

std::string getCurMergedIcon() {
    // An open merge activity goes before the cycle, whatever its loop.
    if (MergeActivityController::get().isOpen()) return LoopNumToMergedIcon.at(LoopNone);
    return pictureOf(LoopNumToMergedIcon, LoopActivityController::get().getLoopNum());
}

}  // namespace LoopActivityDefine
