// The settings' chat page.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Chatsetting.h"
#include "zelgame/setting/model/ChatOptions.h"

class ChatSettingView : public View<layout::Chatsetting> {
public:
    using View::View;

    void active();

private:
    // Joins one checkbox to its option's getter and setter.
    struct Option {
        Ptr<zel::Checkbox> box;
        bool (ChatOptions::*get)() const;
        // Member pointers hold no object; the model is supplied at the call.
        void (ChatOptions::*set)(bool);
    };

    void bindAllEvents() override;
    std::vector<Option> getOptions() const;
};
