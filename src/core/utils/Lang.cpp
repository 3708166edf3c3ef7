/*
 * Looks texts up by id and fills their numbered placeholders. Both ways of filling share one pass
 * over the text and differ in the function that supplies a value for a number: fillPlaceholders
 * also knows the player's name, langTab does not.
 */
#include "core/utils/Lang.h"

#include <charconv>

#include "core/managers/TableStore.h"
#include "platform/base/Log.h"
#include "schema/language.h"

namespace {

constexpr std::size_t PLAYER_NAME_PLACEHOLDER = 100;
constexpr std::size_t LAST_SERVER_PLACEHOLDER = 9;

/// The number of the placeholder that the text starts with.
std::optional<std::size_t> placeholderAtStart(std::string_view text) {
    std::size_t number = 0;
    // Without digits the number stays 0, and the comparison with the rewritten form then refuses
    // the text. So "{x}" is no placeholder, and neither is "{01}", which would be written "{1}".
    std::from_chars(text.data() + 1, text.data() + text.size(), number);
    if (!text.starts_with("{" + std::to_string(number) + "}")) return std::nullopt;
    return number;
}

/// Goes through the text once, so that what is put in (a player's name, say) is never read as a placeholder.
template <class ValueOf>
std::string replacePlaceholders(std::string_view text, ValueOf valueOf) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open);
        const auto number = placeholderAtStart(text);
        const std::optional<std::string> value = number ? valueOf(*number) : std::nullopt;
        // Without a value only the brace is copied and the search goes on right behind it. "{7}"
        // thus stays as it is, and in "{{0}" the second brace still opens a placeholder.
        result += value.value_or("{");
        text.remove_prefix(value ? text.find('}') + 1 : 1);
    }
    return result += text;
}

}  // namespace

std::string_view rawText(int id) {
    if (const auto row = conf(table::language).find(id)) return row->language;
    if (Logger::isVerbose()) log_error("error!nofound languageId={}, in language config", id);
    return {};
}

bool hasText(int id) {
    return static_cast<bool>(conf(table::language).find(id));
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    return replacePlaceholders(text, [&](std::size_t number) -> std::optional<std::string> {
        // Tested before the list, so this number gives the name even if there are over 100
        // arguments.
        if (number == PLAYER_NAME_PLACEHOLDER) return TableStore::current().playerName();
        if (number >= arguments.size()) return std::nullopt;
        return arguments[number];
    });
}

std::string fillPlaceholders(std::string_view text, std::initializer_list<TextArg> arguments) {
    std::vector<std::string> given;
    for (const TextArg& argument : arguments) {
        // The first empty argument hides those after it as well; their placeholders stay in the
        // text.
        if (!argument.text) break;
        given.push_back(*argument.text);
    }
    return fillPlaceholders(text, given);
}

std::string langTab(int id, const std::vector<std::string>& arguments) {
    return replacePlaceholders(rawText(id), [&](std::size_t number) -> std::optional<std::string> {
        if (number > LAST_SERVER_PLACEHOLDER || number >= arguments.size()) return std::nullopt;
        return arguments[number];
    });
}
