// The constants of the stories.
#pragma once

namespace DramaConst {

/// The creation story and the first task's, whose starts are reported as steps of the first login.
constexpr int DRAMA_1_ID = 2;
constexpr int DRAMA_2_ID = 3;

}  // namespace DramaConst

/// What starts a story group.
namespace DramaConditions {
enum : int { DupBegin = 1, DieMonster, Collect, TaskAccept, CreatePlayer, DramaEnd, GetNewPet };
}
