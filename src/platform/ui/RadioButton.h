// One of several choices, of which selecting one clears the others. Tabs are radio buttons too.
#pragma once

#include "platform/ui/Checkbox.h"

namespace zel {

/// Its group is its siblings or, when it names one, the radio buttons of that group in its window.
class RadioButton : public Checkbox {
public:
    static constexpr std::string_view TYPE = "RadioButton";

    void setSelected(bool selected) override;
    void setGroup(std::string group) { _group = std::move(group); }

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void onClick() override { setSelected(true); }

private:
    void collectRivals(const Widget& scope, std::vector<Weak<RadioButton>>& rivals) const;

    std::string _group;
};

}  // namespace zel
