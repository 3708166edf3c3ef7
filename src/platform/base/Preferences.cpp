/*
 * Keeps typed values in a map, loaded from a JSON object at construction and written back by
 * flush. The setters only touch memory and mark a change; the destructor flushes what is left.
 */
#include "platform/base/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/JsonInput.h"
#include "platform/base/Log.h"

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    // A missing file is the normal first run and gives no warning.
    if (fileExists(_path)) load();
}

void Preferences::load() {
    const std::string text = readFile(_path).value_or("");
    // With exceptions off, malformed text yields a discarded value, and a NUL byte yields null.
    // Neither is an object, so both take the branch below.
    const auto stored = holdsNulByte(text) ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        log_warn("the preferences in {} are unreadable and were set aside", _path);
        // Moved away so that a later flush does not overwrite the old content.
        moveFile(_path, _path + ".corrupt");
        return;
    }
    // Nulls, arrays and nested objects are skipped, and so vanish from the file at the next write.
    // Loading does not count as a change.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) _values[key] = value.get<bool>();
        if (value.is_number_integer()) _values[key] = value.get<std::int64_t>();
        if (value.is_number_float()) _values[key] = value.get<double>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // The type must match exactly: a value stored as an integer gives getDouble its fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

std::int64_t Preferences::getInt(std::string_view key, std::int64_t fallback) const {
    return get(key, fallback);
}

double Preferences::getDouble(std::string_view key, double fallback) const {
    return get(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Preferences::set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as the variant's default, false, so storing false under a new key would
    // look unchanged without isNew.
    _isChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Preferences::setInt(std::string_view key, std::int64_t value) {
    set(key, value);
}

void Preferences::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::remove(std::string_view key) {
    _isChanged |= _values.erase(std::string(key)) > 0;
}

bool Preferences::flush() {
    if (!_isChanged || _path.empty()) return true;
    auto stored = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 is replaced instead of throwing, which matters as the destructor calls this. A
    // failed write leaves the change mark set, so the next flush tries again.
    _isChanged = !writeFileAtomically(_path, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (_isChanged) log_error_once("cannot write the preferences to {}", _path);
    return !_isChanged;
}
