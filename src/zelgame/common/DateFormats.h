// How the game writes a moment for the player, the same in every window that shows one.
#pragma once

namespace DateFormats {

/// A day and its time, as in "2026年01月07日 09:00": a mail's sending, the time rows of a conversation.
inline constexpr const char* DAY_AND_TIME = "%Y年%m月%d日 %H:%M";

}  // namespace DateFormats
