/*
 * Keeps a scrolling list and a label in step with one chosen level. Offsets become the index of
 * the first visible entry through firstIndexAt(), and choose() turns that index into the middle
 * value, writes the label and calls the owner back. setEntries() has to come before jumpTo(),
 * which can only choose among the entries already held.
 */
#include "zelgame/team/view/LevelPicker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"

LevelPicker::LevelPicker(Ptr<zel::PagedGridView> list, Ptr<zel::TextWidget> label,
                         std::function<void(int value)> onChosen)
    : _list(list), _label(label), _onChosen(std::move(onChosen)) {}

void LevelPicker::settle() {
    _list->jumpToOffset(static_cast<float>(_topIndex) * pitch());
}

void LevelPicker::onAutoScrollEnded() {
    choose(firstIndexAt(_list->getScrollOffset(), pitch(), static_cast<int>(_entries.size())));
    settle();
}

// Three values, 10, 20 and 30, give eight entries: two blanks, the values, three blanks.
LevelPicker::Entries LevelPicker::entriesOf(const std::vector<int>& values) {
    Entries entries(LEADING_BLANKS);
    entries.insert(entries.end(), values.begin(), values.end());
    entries.resize(entries.size() + TRAILING_BLANKS);
    return entries;
}

// Rounds to the nearest line: with a pitch of 40, an offset of 95 gives 2 and an offset of 100
// gives 3. Eight entries limit the result to 3. A pitch of zero, as before any layout, gives 0
// instead of a division by zero.
int LevelPicker::firstIndexAt(float offset, float pitch, int entryCount) {
    const int last = std::max(0, entryCount - SHOWN);
    if (pitch <= 0) return 0;
    return std::clamp(static_cast<int>(std::lround(offset / pitch)), 0, last);
}

float LevelPicker::pitch() const {
    return _list->getLinePitch();
}

void LevelPicker::setEntries(Entries entries) {
    _entries = std::move(entries);
    _list->reset(static_cast<int>(_entries.size()));
}

// With two blanks in front, the value at position p is entry p + 2, which is the middle of the
// five entries starting at p. That is why a value position and a first visible index are the same
// number.
std::optional<int> LevelPicker::valueAt(int valuePosition) const {
    const int index = valuePosition + LEADING_BLANKS;
    if (index < 0 || index >= static_cast<int>(_entries.size())) return std::nullopt;
    return _entries[static_cast<std::size_t>(index)];
}

void LevelPicker::jumpTo(int valuePosition) {
    _list->jumpToOffset(static_cast<float>(valuePosition) * pitch());
    choose(valuePosition);
}

void LevelPicker::onItemAdd(const zel::ItemEvent& event) {
    const auto index = static_cast<std::size_t>(event.index);
    const auto value = index < _entries.size() ? _entries[index] : std::nullopt;
    // Blank entries are hidden but still take up their line, which keeps offsets and indexes in
    // proportion.
    event.item->setVisible(value.has_value());
    if (const auto label = event.item.as<zel::TextWidget>(); label && value) label->setText(std::to_string(*value));
}

void LevelPicker::onScrolling() {
    choose(firstIndexAt(_list->getScrollOffset(), pitch(), static_cast<int>(_entries.size())));
}

void LevelPicker::choose(int firstIndex) {
    _topIndex = std::clamp(firstIndex, 0, std::max(0, static_cast<int>(_entries.size()) - SHOWN));
    const auto value = valueAt(_topIndex);
    // On a blank entry the label and the owner keep the previous value, although the top index has
    // already moved.
    if (!value) return;
    _label->setText(fmt::format("{}{}", *value, lang(text::WordLevel)));
    _onChosen(*value);
}
