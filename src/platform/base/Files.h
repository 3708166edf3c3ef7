// Reading and writing whole files by their path on disk. Failures are values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one test for a relative path from outside: names joined by "/", none of them empty, "." or "..", and no
/// backslash, colon or control character. Such a path cannot leave the folder that it is appended to.
bool isSafeRelativePath(std::string_view path);

bool fileExists(const std::string& path);
/// At most `mostBytes` from the file's start; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::size_t mostBytes = std::string::npos);
/// Leaves the old content or the new, never a part, even when the process is killed. Makes the folders on the way.
bool writeFileAtomically(const std::string& path, std::string_view bytes);
/// Replaces the target in one step. Makes the folders on the way.
bool moveFile(const std::string& from, const std::string& to);
bool createFolders(const std::string& path);
/// Removes a file, or a folder with all in it; true when it is gone afterwards.
bool removePath(const std::string& path);
