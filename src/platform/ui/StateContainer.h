// Shows one of several numbered pages. The hidden ones can still be found and changed.
#pragma once

#include "platform/ui/Widget.h"

namespace zel {

/// A child belongs to the pages that its `page` attribute lists; one without it shows on all of them. The container
/// takes the size of the page shown, so that a short page leaves no room for a tall hidden one.
class StateContainer : public Widget {
public:
    static constexpr std::string_view TYPE = "StateContainer";

    /// A number that no page has shows none.
    void setState(int state);
    int getState() const { return _state.value_or(0); }
    /// The first child of that page; empty when there is none.
    Ptr<Widget> getPage(int state) const;

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void onLoaded() override;
    Size measureContent(float maxWidth) override;

private:
    std::optional<int> _state;
};

}  // namespace zel
