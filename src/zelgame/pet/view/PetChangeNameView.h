// Gives one pet a new name of two to four characters; the server decides whether it takes it.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetChangeName.h"

class PetChangeNameView : public View<layout::PetChangeName> {
public:
    static constexpr int SHORTEST = 2;
    static constexpr int LONGEST = 4;

    using View::View;

    void active() {}
    /// The default name is that of the pet's kind.
    void initView(const std::string& petId, const std::string& defaultName);

private:
    void bindAllEvents() override;
    void onTextChanged();
    void onConfirm();

    std::string _petId;
    /// The box's last text that was short enough.
    std::string _accepted;
};
