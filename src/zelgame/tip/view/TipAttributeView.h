// The description of an attribute.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/CharacterArrtibuteSpec.h"

class TipAttributeView : public View<layout::CharacterArrtibuteSpec> {
public:
    using View::View;

    // Only a missing title brings the default; an empty string counts as given and leaves the
    // title blank.
    void active(const std::string& description, const std::optional<std::string>& title = {});
};
