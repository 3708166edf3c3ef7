// Small values kept on the device between runs, in one JSON file that is replaced atomically.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// A key that is absent, or holds a value of another type, gives the fallback.
class Preferences {
public:
    /// A corrupt file is set aside as "<path>.corrupt". With an empty path nothing is kept.
    explicit Preferences(std::string path = {});
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() { flush(); }

    bool has(std::string_view key) const { return _values.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string value);
    void remove(std::string_view key);

    /// Writes the file if anything has changed; false, and logged, when that fails.
    bool flush();

private:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    void load();
    void set(std::string_view key, Value value);
    template <class T>
    T get(std::string_view key, T fallback) const;

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};
