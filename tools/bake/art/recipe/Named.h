// Looks a recipe's word up in a table, and lists the choices when it is not there.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace art {

template <class Value>
using Names = std::map<std::string_view, Value>;

template <class Value>
const Value& named(const Names<Value>& table, std::string_view name, std::string_view what) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::string message = "unknown " + std::string(what) + " \"" + std::string(name) + "\"; there are:";
    for (const auto& entry : table) message.append(" ").append(entry.first);
    throw std::runtime_error(message);
}

}  // namespace art
