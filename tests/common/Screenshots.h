// Where tests save the pictures of windows when scripts/screenshots asks for them.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Nothing when no pictures are wanted.
inline std::optional<std::string> screenshotPath(const std::string& name) {
    const char* folder = std::getenv("VELMIRA_SCREENSHOTS");
    return folder && *folder ? std::optional(std::string(folder) + "/" + name + ".png") : std::nullopt;
}
