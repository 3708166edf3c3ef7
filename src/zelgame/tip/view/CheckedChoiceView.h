// The base of the prompts that share the layout with a check box.
#pragma once

#include "layout/Doublecheckmaster.h"
#include "zelgame/tip/view/ChoiceView.h"

class CheckedChoiceView : public ChoiceView {
public:
    explicit CheckedChoiceView(const ViewContext& context) : ChoiceView(context, layout::Doublecheckmaster::FILENAME) {}

protected:
    const layout::Doublecheckmaster _ui{getRootWidget()};
};
