// The constants of the chat.
#pragma once

/// `RANKS` is the team, and `All` the mixed channel.
enum class ChannelType { WORLD = 1, GUILD, SCENE, RANKS, SYSTEM, All, PRIVATE };
