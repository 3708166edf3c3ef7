// A line of the lucky wheel's draw logs, on its page and in its log window alike.
#pragma once

#include <string>

struct HappyRollLog;

namespace HappyRollLines {

/// The player's own draw: date, item and count; the server's: date, drawer, item and count. An item template that
/// does not read, or that the tables lack, shows an empty name.
std::string logLine(const HappyRollLog& log, bool isOwn);

}  // namespace HappyRollLines
