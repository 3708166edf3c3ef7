// A list of classes of which the open one unfolds, right below its row, into the rows of its entries. The compose,
// convert and make pages show their tables in it. Rows carry their class or entry as the parameter "tag".
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

namespace zel {
class ListView;
class Widget;
}  // namespace zel

class FoldOutList {
public:
    using FillClass = std::function<void(Ptr<zel::Widget> row, int classNumber, bool isOpen)>;
    /// `position` counts from 1 in the class's whole list, also when a filter leaves rows out.
    using FillEntry = std::function<void(Ptr<zel::Widget> row, int key, int position)>;

    struct Templates {
        std::string_view classRow;
        std::string_view entryRow;
    };

    FoldOutList(Ptr<zel::ListView> list, Templates templates) : _list(list), _templates(templates) {}

    /// The open class, 0 for none, gets a row for each entry that it is given, with its position.
    void build(const std::vector<int>& classes, int openClass, const std::vector<std::pair<int, int>>& entries,
               const FillClass& fillClass, const FillEntry& fillEntry);
    Ptr<zel::Widget> classRow(int classNumber) const;
    Ptr<zel::Widget> entryRow(int key) const;
    std::vector<Ptr<zel::Widget>> entryRows() const;
    std::vector<Ptr<zel::Widget>> classRows() const;
    /// Brings the class's row to the top of the view as far as the content allows; 0 goes to the top.
    void scrollToClass(int classNumber);

private:
    Ptr<zel::Widget> findRow(bool isClass, int tag) const;

    Weak<zel::ListView> _list;
    Templates _templates;
};
