// The stored settings: the device's own, and those of the accounts that changed any most lately.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "zelgame/setting/model/SettingValue.h"

using SettingValues = std::map<std::string, SettingValue, std::less<>>;

struct AccountSettingEntry {
    std::string accountId{};
    std::int64_t serverId = 0;
    SettingValues values{};
};

struct AllSettingRecord {
    /// A text that is no such record is logged, and gives an empty one.
    static AllSettingRecord parse(std::string_view json);
    std::string toJson() const;

    /// The account's entry on that server; a fresh one when none is stored.
    AccountSettingEntry entryOf(const std::string& accountId, std::int64_t serverId) const;
    /// In its old place, or else at the front, which may push out the oldest.
    void store(const AccountSettingEntry& entry);

    SettingValues deviceValues;
    std::vector<AccountSettingEntry> accountSettings;
};
