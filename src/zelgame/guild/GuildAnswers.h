// The floating texts that answer the guild's requests: one text for each result code, from 0.
#pragma once

#include <span>

namespace GuildAnswers {

/// A code without a text shows nothing.
void show(std::span<const int> texts, int code);

}  // namespace GuildAnswers
