// The screen on which a new account creates its player: a sex and a name.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/ChooseCharacter.h"

namespace engine {
class SkeletonAnimation;
}

class RegisterView : public View<layout::ChooseCharacter> {
public:
    using View::View;

    void active();
    void deactive() override;

    int getSex() const { return _sex; }
    std::string getPlayerName() const { return _ui.txt_name->getText(); }

private:
    void bindAllEvents() override;
    void onCreate() override;
    void chooseSex(int sex);
    void showRole();
    void offerRandomName();
    void onNameChanged();
    void onCreateClicked();
    void onReturn();

    int _sex = 0;
    /// Pictures stand in for the animated models.
    bool _isStatic = false;
    /// The last text that was short enough.
    std::string _textWord;
    Weak<engine::SkeletonAnimation> _startNode;
};
