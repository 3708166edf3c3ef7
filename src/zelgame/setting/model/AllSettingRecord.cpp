/*
 * Turns the stored settings from JSON text into a record and back, and finds or replaces one
 * account's entry in it. The text is an object of device values, with the accounts' entries as a
 * list under a key of its own; an entry holds its identity beside its settings. Damage costs as
 * little as possible: a bad value is skipped, a bad entry is dropped, and only a bad whole gives
 * an empty record.
 */
#include "zelgame/setting/model/AllSettingRecord.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/JsonInput.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

constexpr auto ACCOUNT_SETTINGS = "accountSettings";

SettingValues readValues(const nlohmann::json& object) {
    SettingValues values;
    for (const auto& [key, value] : object.items()) {
        // These keys share the object with the settings. Without the skip, a numeric account id
        // would be taken for a setting.
        if (key == ACCOUNT_SETTINGS || key == SettingDefine::AccountId || key == SettingDefine::ServerId) continue;
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number()) {
            // Going through double accepts 45 and 45.0 alike.
            values[key] = toInt(value.get<double>());
        } else {
            log_warn("The stored setting {} is neither a switch nor a number", key);
        }
    }
    return values;
}

nlohmann::json writeValues(const SettingValues& values) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // The number test comes first, since the cast below would turn a volume of 45 into true.
        // An absent value is left out, so the next load finds the key missing.
        if (value.isNumber()) {
            object[key] = value.number();
        } else if (!value.isAbsent()) {
            object[key] = static_cast<bool>(value);
        }
    }
    return object;
}

/// Throws when it is of another form.
AccountSettingEntry readEntry(const nlohmann::json& object) {
    // A numeric id 123 becomes the text "123", so it matches the same id stored as a string. A
    // missing key or another type throws, which readEntries catches for this entry alone.
    const nlohmann::json& accountId = object.at(SettingDefine::AccountId);
    return {.accountId = accountId.is_number() ? accountId.dump() : accountId.get<std::string>(),
            .serverId = toInt<std::int64_t>(object.at(SettingDefine::ServerId).get<double>()),
            .values = readValues(object)};
}

/// An entry that cannot be read is dropped alone, so that the device's settings and the other accounts' stay.
std::vector<AccountSettingEntry> readEntries(const nlohmann::json& entries) {
    std::vector<AccountSettingEntry> read;
    // Some writers cannot tell an empty list from an empty object.
    if (entries == nlohmann::json::object()) return read;
    if (!entries.is_array()) {
        log_warn("The stored accounts' settings are no list, so they are dropped");
        return read;
    }
    for (const nlohmann::json& entry : entries) {
        // Counts the entries that were read, so a damaged one takes up no place. Whatever follows
        // a full list is ignored.
        if (countOf(read) == SettingDefine::SaveMaxAccountNum) break;
        try {
            read.push_back(readEntry(entry));
        } catch (const nlohmann::json::exception& error) {
            log_warn("A stored account's settings cannot be read, so they are dropped: {}", error.what());
        }
    }
    return read;
}

// The id is held by reference, so the predicate must not outlive the string. One account has
// separate entries on two servers.
auto isEntryOf(const std::string& accountId, std::int64_t serverId) {
    return [&accountId, serverId](const AccountSettingEntry& entry) {
        return entry.accountId == accountId && entry.serverId == serverId;
    };
}

}  // namespace

AllSettingRecord AllSettingRecord::parse(std::string_view json) {
    if (json.empty()) return {};
    try {
        const auto object = parseWholeJson(json);
        // A record without its accounts' list is of an unknown form, whose sound settings are not trusted either.
        const nlohmann::json& entries = object.at(ACCOUNT_SETTINGS);
        return {.deviceValues = readValues(object), .accountSettings = readEntries(entries)};
    } catch (const nlohmann::json::exception& error) {
        // A text that is no object and one without the accounts' list both end here.
        log_warn("The stored settings cannot be read, so the defaults hold: {}", error.what());
        return {};
    }
}

std::string AllSettingRecord::toJson() const {
    auto entries = nlohmann::json::array();
    for (const AccountSettingEntry& entry : accountSettings) {
        // The identity is written after the values, so it wins if a setting has the same key. The
        // reference holds only until the next entry is added.
        nlohmann::json& object = entries.emplace_back(writeValues(entry.values));
        object[SettingDefine::AccountId] = entry.accountId;
        object[SettingDefine::ServerId] = entry.serverId;
    }
    nlohmann::json record = writeValues(deviceValues);
    record[ACCOUNT_SETTINGS] = std::move(entries);
    // Written on one line. With the replace handler, invalid UTF-8 in an id is substituted instead
    // of making the dump throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AccountSettingEntry AllSettingRecord::entryOf(const std::string& accountId, std::int64_t serverId) const {
    const auto found = std::ranges::find_if(accountSettings, isEntryOf(accountId, serverId));
    // The result is a copy, so changes to it reach the record only through store.
    return found != accountSettings.end() ? *found : AccountSettingEntry{.accountId = accountId, .serverId = serverId};
}

void AllSettingRecord::store(const AccountSettingEntry& entry) {
    const auto found = std::ranges::find_if(accountSettings, isEntryOf(entry.accountId, entry.serverId));
    if (found != accountSettings.end()) {
        *found = entry;
        return;
    }
    // The newest entry goes first, so the resize below cuts off the one that was added longest
    // ago.
    accountSettings.insert(accountSettings.begin(), entry);
    if (countOf(accountSettings) > SettingDefine::SaveMaxAccountNum) {
        accountSettings.resize(SettingDefine::SaveMaxAccountNum);
    }
}
