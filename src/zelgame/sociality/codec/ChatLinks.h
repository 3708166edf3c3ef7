// The kinds of chat link, one row a kind: what its data says, and what a click on it does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zelgame/sociality/codec/ChatTokens.h"

namespace ChatLinks {

/// A link to walk to a point; nothing for a map without a row.
std::optional<std::string> positionLink(const ChatTokens::Position& position);
/// A link to an item's tip; nothing for a template without a row.
std::optional<std::string> itemLink(const std::string& itemText);

bool isKnownKind(int kind);
/// False for an unknown kind or data that says nothing.
bool follow(int kind, const std::string& data);

}  // namespace ChatLinks
