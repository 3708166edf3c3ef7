// The attributes of the mount page: the power, four attributes with what the blessing lends, and what a step above
// adds when its figure is on show.
#pragma once

class MountContent;

class MountAttrPanel {
public:
    explicit MountAttrPanel(MountContent& page) : _page(page) {}

    /// Arrows hidden, rises empty, values "0".
    void reset();
    /// For the step whose figure is on show; a later step adds its rises.
    void updateAttr(int step);

private:
    MountContent& _page;
};
