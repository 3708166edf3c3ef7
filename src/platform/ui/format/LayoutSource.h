// The text of a layout or theme file, and the error for a fault in one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zel {

struct LayoutSource {
    std::string path;  ///< as error messages name it
    std::string text;
};

class LayoutError : public std::runtime_error {
public:
    LayoutError(const std::string& place, std::string_view reason)
        : std::runtime_error(place + ": error: " + std::string(reason)) {}
};

}  // namespace zel
