// The game's texts by id, with their placeholders filled. "texts/<feature>.h" names the ids.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Numbers.h"

/// A text or a number that fills a placeholder. An empty optional ends the arguments.
struct TextArg {
    TextArg(const char* value) : text(value) {}
    TextArg(std::string_view value) : text(value) {}
    TextArg(const std::string& value) : text(value) {}
    TextArg(double value) : text(numberText(value)) {}
    template <std::integral Integer>
    TextArg(Integer value) : text(std::to_string(value)) {}
    TextArg(bool) = delete;
    template <class T>
    TextArg(const std::optional<T>& value) : text(value ? TextArg(*value).text : std::nullopt) {}

    std::optional<std::string> text;
};

/// The text as it is written, with nothing filled. Empty for an id without a row, which debug builds log as an error.
std::string_view rawText(int id);
bool hasText(int id);

/// Fills "{0}", "{1}" ... from the list and "{100}" with the main player's name. Other placeholders stay.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);
std::string fillPlaceholders(std::string_view text, std::initializer_list<TextArg> arguments);

template <class... Args>
std::string strArgSub(std::string_view text, const Args&... arguments) {
    return fillPlaceholders(text, std::initializer_list<TextArg>{TextArg(arguments)...});
}

template <class... Args>
std::string lang(int id, const Args&... arguments) {
    return strArgSub(rawText(id), arguments...);
}

/// For the server's texts: fills "{0}" to "{9}" only.
std::string langTab(int id, const std::vector<std::string>& arguments);
