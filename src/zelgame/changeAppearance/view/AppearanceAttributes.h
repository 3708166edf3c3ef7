// The attributes of the appearance page: what the selected look gives, with what its next level would add, and the
// total of the kind's base attributes and of every owned look that has not run out.
#pragma once

class ChangeAppearanceView;

class AppearanceAttributes {
public:
    explicit AppearanceAttributes(ChangeAppearanceView& page) : _page(page) {}

    void bind();
    void setTitles();
    /// Also refreshes the action area.
    void updateAttr(int index);

private:
    void updateHuanhuaAttr(int index);
    void updateStepAttr(int index);
    void showTotal();

    ChangeAppearanceView& _page;
};
