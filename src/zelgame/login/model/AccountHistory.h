// What the device remembers of accounts and their servers, as JSON in its preferences.
#pragma once

#include <optional>
#include <string>

struct ServerInfo;

namespace AccountHistory {

/// The session's default server, with its account.
void saveDefaultServer();
/// Whichever account it was saved for.
std::optional<ServerInfo> loadDefaultServer();

/// Puts the session's lists first among the saved accounts.
void saveHistoryServer();
/// Empties the session's own copy of them.
void updateHistoryServer();
/// These two change the account's character on the chosen server.
void updateHistoryServerInLevel(int level);
void updateHistoryServerInVipLevel(int vipLevel);

/// Notes the chosen server as the account's last.
void saveHistoryServerId();
std::optional<int> getHistoryServerId(const std::string& account);

}  // namespace AccountHistory
