// The base of the widgets that show a text.
#pragma once

#include <concepts>
#include <string>

#include "platform/ui/Widget.h"

namespace zel {

class TextWidget : public Widget {
public:
    /// Longer texts are cut between two characters.
    static constexpr std::size_t MOST_TEXT_BYTES = 32 * 1024;

    /// Takes any bytes. A change raises "TextChanged", whose handlers may set the text again without raising it anew.
    void setText(std::string_view text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    /// In its shortest form.
    void setText(double number);
    const std::string& getText() const { return _text; }

    void findFaults(std::vector<std::string>& faults) override;

protected:
    /// What it keeps of a text that it is given.
    virtual std::string acceptText(std::string text) { return text; }
    /// Brings the display up to date with `getText`.
    virtual void showText() = 0;

    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;

private:
    std::string _text;
    /// Shows only while it has a text, like a title plate that a window may leave without a title.
    bool _hidesWhenEmpty = false;
    bool _isReportingChange = false;
};

}  // namespace zel
