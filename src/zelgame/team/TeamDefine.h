// The constants of teams.
#pragma once

namespace TeamDefine {

/// What a team is for.
enum teamType : int { Freedom = 1, ManyRing };

namespace TabID {
constexpr int LOOK = 2;
}

}  // namespace TeamDefine
