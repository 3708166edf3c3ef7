// A fresh folder that is removed with all in it at the end of a test.
#pragma once

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& path() const { return _path; }
    /// Writes a file below the folder and gives its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};
