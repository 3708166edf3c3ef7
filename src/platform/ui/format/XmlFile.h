// A parsed XML file that can say where each of its elements stands. Private to the layout format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/ui/format/LayoutSource.h"

namespace zel {

class XmlFile {
public:
    /// Throws a LayoutError when the text is not well-formed.
    explicit XmlFile(const LayoutSource& source);

    pugi::xml_node root() const { return _document.document_element(); }
    /// "path:line"
    std::string placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }
    [[noreturn]] void reject(pugi::xml_node node, std::string_view reason) const;

private:
    std::string placeAt(std::ptrdiff_t offset) const;

    std::string _path;
    std::vector<std::ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

}  // namespace zel
