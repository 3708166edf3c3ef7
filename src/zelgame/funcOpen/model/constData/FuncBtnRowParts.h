// The pieces from which the button rows are written, shared by the files that list them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"

namespace FuncOpenDefine::buttonRows {

using Rows = std::vector<FuncBtnRow>;
using OpenTest = bool (*)();
using IconSource = std::string (*)();

inline constexpr std::nullopt_t NO_FUNC = std::nullopt;

FuncBtnRow menuButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test = nullptr,
                      IconSource icon = nullptr);
FuncBtnRow topButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test = nullptr,
                     IconSource icon = nullptr);
FuncBtnRow son(int btnId, std::vector<std::string> images, std::optional<int> funcId, OpenTest test = nullptr,
               int (*imageIndex)() = nullptr);
/// Its sons take its widget and name it their parent.
void addFolder(Rows& rows, FuncBtnRow folder, Rows sons);

/// The buttons that always stand in the top right panel, while their functions are open.
Rows makeStandingButtons();
/// Those of the timed activities and offers.
Rows makeActivityButtons();
/// Those of the loop cycle's activities.
Rows makeLoopButtons();
Rows makeServerMergeButtons();
/// The folders with their sons.
void addFolders(Rows& rows);

}  // namespace FuncOpenDefine::buttonRows
