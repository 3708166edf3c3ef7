// Which function buttons the HUD's two button panels hold, each list in the order in which they take the slots.
#pragma once

#include <array>
#include <utility>

#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace HudDefine {

// clang-format off
inline constexpr std::array BottomBtnsOrder{
    FuncBtn::Role, FuncBtn::Girl, FuncBtn::Forge, FuncBtn::Trump, FuncBtn::Mall,
    FuncBtn::Guild, FuncBtn::ChangeApperance, FuncBtn::Manual, FuncBtn::Fetters, FuncBtn::God_Pet,
    FuncBtn::HolyShield, FuncBtn::Market, FuncBtn::Rank, FuncBtn::Setting};
/// The functions whose unlock lays the menu out again.
inline constexpr std::array BottomRightFuncIds{
    FuncId::Role_Attr, FuncId::Pet_Grow, FuncId::Trump, FuncId::Forge_Strength, FuncId::Shop_BindGold, FuncId::Guild,
    FuncId::Rank, FuncId::Pet_Tujian, FuncId::Market, FuncId::ChangeApperance, FuncId::Fetters, FuncId::God_Pet,
    FuncId::HolyShield};

inline constexpr std::array FirstLineOrder{
    FuncBtn::PlayHall, FuncBtn::Dup, FuncBtn::GirlDup, FuncBtn::BossFamily, FuncBtn::ExtraterritorialWar,
    FuncBtn::Classify_XB};
inline constexpr std::array SecondLineOrder{
    FuncBtn::Classify_CZDL, FuncBtn::Classify_TZFL, FuncBtn::Classify_MRDH, FuncBtn::SevenDaysCelebrate,
    FuncBtn::OpenActivityPromtRank, FuncBtn::MergeActivity, FuncBtn::MergeBulletin, FuncBtn::OpenServerRank,
    FuncBtn::DupLimitBoss, FuncBtn::DupLimitGril, FuncBtn::DupLimitGuild, FuncBtn::FourRevelry,
    FuncBtn::MergeRushRank, FuncBtn::MergePayRebate, FuncBtn::MergeCelebration};
inline constexpr std::array ThirdLineOrder{
    FuncBtn::Welfare, FuncBtn::OperateActivity, FuncBtn::NewYearActivity, FuncBtn::XFFeedback, FuncBtn::Auction};

constexpr int SECOND_LINE_LIMIT = 5;
/// The number of open buttons whose entry below serves every number without one of its own.
constexpr int SECOND_LINE_FALLBACK_COUNT = 10;
/// For a second line of more than `SECOND_LINE_LIMIT` open buttons, by their number, the mergeable buttons folded into
/// the merge folder, in their order. Every count folds them all, which frees as many places as can be.
inline constexpr std::array SecondLineMergeBtn{
    std::pair{SECOND_LINE_FALLBACK_COUNT,
              std::array{FuncBtn::OpenServerRank, FuncBtn::DupLimitBoss, FuncBtn::DupLimitGril, FuncBtn::DupLimitGuild,
                         FuncBtn::FourRevelry, FuncBtn::MergeRushRank, FuncBtn::MergePayRebate,
                         FuncBtn::MergeCelebration}}};
/// The functions whose unlock lays the three lines out again.
inline constexpr std::array TopRightFuncIds{
    FuncId::PlayHall, FuncId::Dup_Exp, FuncId::Dup_Huihe, FuncId::Dup_Stress, FuncId::Welfare_Sign,
    FuncId::ExtraterritorialWar, FuncId::AreaWar, FuncId::SevenDaysCelebrate, FuncId::OpenActivityPromtRank,
    FuncId::OpenServerRank, FuncId::DupLimitBoss, FuncId::PetBoss, FuncId::DefendGoddess,
    FuncId::FourDaysCelebrateRing1, FuncId::FourDaysCelebrateRing2, FuncId::FourDaysCelebrateRing3,
    FuncId::XFFeedback, FuncId::MergeActivity, FuncId::MergeRankActivity, FuncId::DestinyGiftBox, FuncId::PetSkillBox,
    FuncId::NineDayTreasure, FuncId::BeautyLottery, FuncId::DiceTreasureHunt, FuncId::OpenActivity, FuncId::Beauties,
    FuncId::LoopGirlExchange, FuncId::FirstPay, FuncId::PayFeedback, FuncId::ExtraterritorialInvest};
// clang-format on

}  // namespace HudDefine
