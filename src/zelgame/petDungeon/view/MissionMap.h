// The mission window's chapter on its map: where the nine mission nodes and the showcase stand, which are cleared,
// which is next, the title, the chapter's awards and its showcase reward with its figure.
#pragma once

#include <optional>

#include "layout/PetTurnbattleMission.h"
#include "platform/engine/math/Geometry.h"

class MissionMap {
public:
    using Layout = layout::PetTurnbattleMission;

    explicit MissionMap(const Layout& ui) : _ui(ui) {}

    /// Places the nodes of the chapter's map; nothing more until its page of the pager is built.
    void place(int chapter);
    /// Everything of the chapter, once its page is built.
    void draw(int chapter, Ptr<zel::Widget> page);
    /// Marks the map's trail on a built page.
    void drawTrail(int chapter, Ptr<zel::Widget> page) const;
    void removeFigure();
    /// The alpha of the nodes, the title and the showcase; the numbers show only at full alpha.
    void setAlpha(float alpha);

    /// The node of the next stage, when it is on the chapter shown.
    int currentNode() const { return _currentNode; }
    /// 1 shows the heart intro, 2 the power.
    int showcaseKind() const { return _showcaseKind; }
    int showcaseItem() const { return _showcaseItem; }

private:
    void drawNodes(int chapter, int next);
    void drawTitle(int chapter, int next);
    void drawShowcase(int chapter, int next);
    void placeShowcaseLabels();

    const Layout& _ui;
    int _currentNode = 0;
    int _showcaseKind = 1;
    int _showcaseItem = 0;
    int _figureEffect = 0;
    /// Where the layout puts the showcase's name, award stamp and power, around an item's picture.
    struct LabelHomes {
        engine::Vec2 name, stamp, power;
    };
    std::optional<LabelHomes> _labelHomes;
};
