// The constants of the guild pet war.
#pragma once

namespace PetGuildWarConst {

/// Reports a page of the server's report pages.
constexpr int ItemPerPage = 30;
constexpr int ActivityID = 108;

namespace State {
/// Guilds may sign up.
constexpr int Sign = 1;
constexpr int Ing = 2;
constexpr int End = 3;
}  // namespace State

/// The three lists of the report window.
namespace ReportFilter {
constexpr int All = 1;
constexpr int Guild = 2;
constexpr int Personal = 3;
}  // namespace ReportFilter

/// A battle's result.
namespace Result {
constexpr int NoBattle = 0;
constexpr int AttackerWon = 1;
constexpr int DefenderWon = 2;
}  // namespace Result

}  // namespace PetGuildWarConst
