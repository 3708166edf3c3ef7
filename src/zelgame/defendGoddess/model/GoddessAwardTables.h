// The two stage award tables of the guild goddess defence, chosen by the name that the server sends.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/Ptr.h"

struct GuildGoddessRow;

namespace ConfigManager {

/// The stages of the named table; none for a name that is neither table, which is logged.
std::span<const GuildGoddessRow> getGoddessConfig(std::string_view tableName);
/// One stage, counted from 1; empty when the table or the stage is missing.
Ptr<const GuildGoddessRow> getGoddessConfig(std::string_view tableName, int stage);

}  // namespace ConfigManager
