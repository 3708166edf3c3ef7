// The value of one setting: a switch, a number, or absent.
#pragma once

#include <variant>

class SettingValue {
public:
    SettingValue() = default;
    SettingValue(bool isOn) : _value(isOn) {}
    SettingValue(int number) : _value(number) {}
    SettingValue(const char*) = delete;

    /// True for a switch that is on.
    explicit operator bool() const { return *this == SettingValue(true); }
    /// 0 for anything but a number.
    int number() const { return isNumber() ? std::get<int>(_value) : 0; }

    bool isAbsent() const { return std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const { return std::holds_alternative<int>(_value); }

    friend bool operator==(const SettingValue&, const SettingValue&) = default;

private:
    std::variant<std::monostate, bool, int> _value;
};
