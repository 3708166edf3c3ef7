// The constants of the investment plan.
#pragma once

namespace InvestPlanDefine {

constexpr int NoInvest = 0;
constexpr int HasInvest = 1;
constexpr int IsNormalAward = 0;
constexpr int IsVipAward = 1;
/// The last day page; the pages and tabs run from 0 to 6 for days 1 to 7.
constexpr int InvestMaxNumPage = 6;
/// A reported day above this is this.
constexpr int MaxDay = 7;

}  // namespace InvestPlanDefine
