// The older item tip: one shared tip with the icon, the name and the description of an item, a wine or a hero skill
// group, hung beside the cell that was touched. A touch on the tip hides it until the next showing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "zelgame/global/view/Panel.h"

namespace older {

/// What the tip describes: the id of an item, a wine or a skill group, the count on its icon and the cell's size.
struct TipCell {
    std::optional<int> _id;
    std::optional<std::int64_t> _numId;
    engine::Size size;
};

/// Which table the shown id was found in.
enum class TipContent { NONE, WINE, ITEM, SKILL_GROUP };

class ItemTips : public Panel {
public:
    static constexpr std::string_view SKIN = "ItemTips";
    static constexpr int NAME_FONT_SIZE = 18;
    static constexpr float SKILL_GROUP_ICON_SIZE = 70;

    /// Makes the shared tip on first use, else refreshes it, and shows it at the point.
    static Ptr<ItemTips> show(const TipCell& cell, engine::Vec2 point);
    /// The tip stays, invisible, for the next showing.
    static void hide();
    /// Fills and places the tip; a cell without an id changes nothing.
    static void refresh(ItemTips& tip, const TipCell& cell, engine::Vec2 point);
    /// Lets the shared tip go.
    static void clear(ItemTips& tip);
    /// Empty until the first showing and after `clear`.
    static Ptr<ItemTips> instance();

    using Panel::Panel;

    TipContent getContent() const { return _content; }
    /// The tip's lower left corner where it is placed now.
    engine::Vec2 getCorner() const;

private:
    void prepare();
    void place(const TipCell& cell, engine::Vec2 point);
    /// False when no table has the id.
    bool fill(int id, std::int64_t count);
    void showItem(int id, std::int64_t count, const std::string& name, const std::string& description);
    void showSkillGroup(int id);
    /// The group's picture, at the group icon's size, in place of the cell's item.
    void setSkillGroupIcon(Object& cell, int icon);
    void removeSkillGroupIcon();
    void setText(std::string_view label, const std::string& text);
    void fitDescription();

    TipContent _content = TipContent::NONE;
};

}  // namespace older
