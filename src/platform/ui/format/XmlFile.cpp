/*
 * Parses a layout's XML and turns byte offsets into "path:line", so that parse errors and rejected
 * elements are reported with their place.
 */
#include "platform/ui/format/XmlFile.h"

#include <algorithm>

#include <fmt/core.h>

namespace zel {

XmlFile::XmlFile(const LayoutSource& source) : _path(source.path) {
    // Done before the parse, because the message of a failed parse already needs the line ends.
    for (auto end = source.text.find('\n'); end != std::string::npos; end = source.text.find('\n', end + 1)) {
        _lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const auto result =
        _document.load_buffer(source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(placeAt(result.offset), result.description());
}

void XmlFile::reject(pugi::xml_node node, std::string_view reason) const {
    throw LayoutError(placeOf(node), reason);
}

std::string XmlFile::placeAt(std::ptrdiff_t offset) const {
    const auto linesBefore = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset) - _lineEnds.begin();
    return fmt::format("{}:{}", _path, linesBefore + 1);
}

}  // namespace zel
