/*
 * Builds a list in which one class is unfolded, its entries standing right below it, and finds
 * rows again later. Each row carries its kind and number as widget parameters, so lookups walk the
 * list itself and no second index has to be kept in step.
 */
#include "zelgame/forging/view/FoldOutList.h"

#include "platform/ui/scroll/ListView.h"

namespace {

constexpr std::string_view KIND = "kind";
constexpr std::string_view TAG = "tag";
constexpr int CLASS_KIND = 1;
constexpr int ENTRY_KIND = 2;

}  // namespace

void FoldOutList::build(const std::vector<int>& classes, int openClass, const std::vector<std::pair<int, int>>& entries,
                        const FillClass& fillClass, const FillEntry& fillEntry) {
    const auto list = _list.get();
    list->clearItems();
    for (const int classNumber : classes) {
        const auto row = list->addItem(list->cloneTemplate(_templates.classRow));
        // Kind and tag identify a row together: class 3 and an entry with key 3 may both be in the
        // list.
        row->setIntParam(KIND, CLASS_KIND);
        row->setIntParam(TAG, classNumber);
        fillClass(row, classNumber, classNumber == openClass);
        // Entries are added only under the open class, so if openClass is not among the classes,
        // none appear.
        if (classNumber != openClass) continue;
        for (const auto& [key, position] : entries) {
            const auto entry = list->addItem(list->cloneTemplate(_templates.entryRow));
            entry->setIntParam(KIND, ENTRY_KIND);
            entry->setIntParam(TAG, key);
            fillEntry(entry, key, position);
        }
    }
}

Ptr<zel::Widget> FoldOutList::findRow(bool isClass, int tag) const {
    for (const auto& row : _list.get()->getItems()) {
        if (row->getIntParam(KIND) == (isClass ? CLASS_KIND : ENTRY_KIND) && row->getIntParam(TAG) == tag) return row;
    }
    // Null is a normal answer, for instance for an entry whose class is folded.
    return nullptr;
}

Ptr<zel::Widget> FoldOutList::classRow(int classNumber) const {
    return findRow(true, classNumber);
}

Ptr<zel::Widget> FoldOutList::entryRow(int key) const {
    return findRow(false, key);
}

std::vector<Ptr<zel::Widget>> FoldOutList::entryRows() const {
    std::vector<Ptr<zel::Widget>> rows;
    for (const auto& row : _list.get()->getItems()) {
        if (row->getIntParam(KIND) == ENTRY_KIND) rows.push_back(row);
    }
    return rows;
}

std::vector<Ptr<zel::Widget>> FoldOutList::classRows() const {
    std::vector<Ptr<zel::Widget>> rows;
    for (const auto& row : _list.get()->getItems()) {
        if (row->getIntParam(KIND) == CLASS_KIND) rows.push_back(row);
    }
    return rows;
}

void FoldOutList::scrollToClass(int classNumber) {
    const auto list = _list.get();
    // Rows may have just been rebuilt, so the layout is settled before jumping to one.
    list->adjustLayout();
    const auto row = classRow(classNumber);
    // Class 0 means none is open; that, or an absent class, goes to the top.
    if (classNumber == 0 || !row) return list->jumpToTop();
    list->jumpToChildByIndex(list->getIndexOf(row));
}
