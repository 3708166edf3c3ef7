// A scroll view whose children in the layout are not shown but serve as patterns for its items.
#pragma once

#include "platform/ui/scroll/ScrollView.h"

namespace zel {

class TemplateList : public ScrollView {
public:
    /// The one of that name, or the first; empty when there is none.
    Ptr<Widget> getItemTemplate(std::string_view name = {}) const;
    /// Makes a copy of the widget the only template.
    virtual void setItemTemplate(Ptr<const Widget> pattern);
    /// A visible copy without a parent. Throws when there is no such template.
    Shared<Widget> cloneTemplate(std::string_view name = {}) const;

protected:
    bool holdsRows() const override { return true; }
    /// The name of the template for which a struct was generated.
    template <class Cell>
    static constexpr std::string_view templateNameOf() {
        if constexpr (requires { Cell::TEMPLATE_NAME; }) {
            return Cell::TEMPLATE_NAME;
        } else {
            return {};
        }
    }

    void adoptLayoutChild(Shared<Widget> child) override { _templates.push_back(std::move(child)); }
    std::vector<Ptr<Widget>> getLayoutChildren() const override { return {_templates.begin(), _templates.end()}; }

private:
    std::vector<Shared<Widget>> _templates;
};

}  // namespace zel
