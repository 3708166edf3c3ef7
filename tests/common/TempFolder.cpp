/*
 * Makes a folder with a unique name, writes files into it and removes it with the object.
 */
#include "common/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "velmira-XXXXXX") {
    // mkdtemp fills in the six X's in place and needs them at the end, so the slash is added
    // afterwards.
    ensure(mkdtemp(_path.data()) != nullptr, "cannot make a temporary folder");
    _path += '/';
}

TempFolder::~TempFolder() {
    removePath(_path);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const std::string path = _path + std::string(name);
    ensure(writeFileAtomically(path, bytes), "cannot write " + path);
    return path;
}
