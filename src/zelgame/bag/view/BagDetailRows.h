// A column of the bag's detail panel, as it is filled with titles, texts and attributes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

class BagDetailRows {
public:
    struct Attribute {
        std::string text;
        std::optional<engine::Color> color{};
    };

    /// Empties the column.
    explicit BagDetailRows(Ptr<zel::Widget> column);

    void addTitle(const std::string& title) const;
    void addText(const std::string& markup) const;
    /// A `change` other than 0 shows an arrow.
    void addAttribute(const Attribute& attribute, std::int64_t change = 0) const;
    /// Two to a row.
    void addAttributes(const std::vector<Attribute>& attributes) const;

    /// "攻击+12"
    static std::string plainText(int type, std::int64_t value);

private:
    Ptr<zel::Widget> _column;
};
