// The marks of an item cell: each is made on first use, and afterwards only shown, hidden or changed.
#include <fmt/core.h>

#include "platform/engine/action/Action.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/Widget.h"
#include "zelgame/global/view/ItemGrid.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

namespace action = engine::action;

constexpr float FORBID_RIGHT = 5;
constexpr float FORBID_Y = -2;
constexpr float ARROW_RIGHT = 9;
constexpr float ARROW_Y = 2;
constexpr float NAMED_ARROW_X = 5;
// Negative, so subtracting it moves the mark to the right: a cell 80 wide and a mark 20 wide give
// x = 80 - 20 + 5 = 65.
constexpr float TOP_RIGHT = -5;
constexpr float TOP_Y = -6;
constexpr float BOB = 5;
constexpr double BOB_SECONDS = 0.5;
constexpr double PULSE_SECONDS = 0.5;
constexpr float PLUS_HIGH = 1.1F;
constexpr float PLUS_LOW = 0.9F;
constexpr float CORNER_PLUS_HIGH = 0.5F;
constexpr float CORNER_PLUS_LOW = 0.4F;
constexpr float LOCK_SCALE = 0.9F;
constexpr float STEP_SCALE = 0.65F;
constexpr float STEP_INSET = 1;

// The room must be the size of the child's parent, since the position is in the parent's space:
// the icon's size for a mark on the icon, the cell's for one on the cell.
void centreIn(Object& child, engine::Size room) {
    child.setAnchorPoint(0.5F, 0.5F);
    child.setPosition(room.width / 2, room.height / 2);
}

}  // namespace

// A button that already exists under the name comes back unchanged and the frame is ignored. A new
// one is held by the cell, and the caller gets a pointer that does not own it.
Ptr<Object> ItemGrid::button(std::string_view name, std::string_view frame) {
    if (const auto found = _cell.getChild(name)) return found;
    const auto picture = makeShared<zel::Picturebox>();
    picture->setPictureName(fmt::format("{}.png", frame));
    const SkinRecord record{.name = std::string(name), .type = "Button", .prototype = picture};
    const auto made = makeShared<Control>(record);
    _cell.addOlderChild(made);
    return made.get();
}

void ItemGrid::setForbid(bool show) {
    if (!show) return hide("forbid");
    const auto mark = frameOnIcon("forbid", "com.img.forbid");
    // Placed anew on each showing, so it follows a changed cell size. With a cell 80 wide and a
    // mark 20 wide, x is 80 - 20 - 5 = 55.
    mark->setPosition(_cell.getContentSize().width - mark->getContentSize().width - FORBID_RIGHT, FORBID_Y);
    mark->setVisible(true);
}

void ItemGrid::chosen(bool show) {
    _boChoosed = show;
    if (show) {
        const auto frame = frameOnIcon("selected", "com.img.goods3");
        centreIn(*frame, _icon->getContentSize());
        frame->setVisible(true);
    } else {
        hide("selected");
    }
    // Such a cell ties its glow to being chosen, so the colour is refreshed on choosing and on
    // releasing. The flag has to be set before this.
    if (_isNotEffect) refreshColor();
}

// Adds a new "lvup" node without looking for an old one, so callers first make sure there is none.
// Both kinds share the name, which lets hiding and bobbing work on either.
Ptr<Sprite> ItemGrid::arrow(std::string_view picture, bool isFrame) {
    const auto made = isFrame ? Sprite::createWithSpriteFrameName(std::string(picture), "lvup")
                              : Sprite::create("lvup", std::string(picture), true);
    _icon->addOlderChild(made);
    return made.get();
}

void ItemGrid::setLvup(bool show) {
    if (!show) return hide("lvup");
    auto mark = _icon->getChild("lvup");
    // An arrow that is already there, even one made from a named picture, keeps its look, place
    // and motion and is merely shown again.
    if (!mark) {
        mark = arrow("com.img.rise2", true);
        mark->setPosition(_cell.getContentSize().width - mark->getContentSize().width - ARROW_RIGHT, ARROW_Y);
        lvupActionStart();
    }
    mark->setVisible(true);
}

void ItemGrid::setLvupWithResName(bool show, const std::string& picture) {
    if (!show) return hide("lvup");
    // The old arrow goes before the picture is checked, so showing with an empty picture leaves
    // the icon without an arrow.
    _icon->removeChildByName("lvup");
    if (picture.empty()) return;
    arrow(picture, false)->setPosition(NAMED_ARROW_X, ARROW_Y);
    lvupActionStart();
}

void ItemGrid::lvupActionStart() {
    const auto mark = _icon->getChild("lvup");
    if (!mark) return;
    // Without this a repeated call would stack a second endless bob on the first.
    mark->stopAllActions();
    // The moves are relative: 5 up, then 5 down, a cycle of one second that starts from wherever
    // the arrow is at the time.
    mark->runAction(action::repeatForever(
        action::sequence({action::moveBy(BOB_SECONDS, {0, BOB}), action::moveBy(BOB_SECONDS, {0, -BOB})})));
}

// A setter despite its name: it shows or hides the mark and answers nothing.
void ItemGrid::isTop(bool show) {
    if (!show) return hide("top");
    const auto mark = frameOnIcon("top", "com.currenthighest");
    mark->setPosition(_cell.getContentSize().width - mark->getContentSize().width - TOP_RIGHT, TOP_Y);
    mark->setVisible(true);
}

// Looks for the mark on the cell, not on the icon. The two scales are absolute, so callers
// multiply in the cell's scale themselves. The first swell starts from the mark's present scale.
void ItemGrid::pulse(std::string_view name, float low, float high) {
    const auto mark = _cell.getChild(name);
    if (!mark) return;
    mark->stopAllActions();
    mark->runAction(action::repeatForever(
        action::sequence({action::scaleTo(PULSE_SECONDS, high), action::scaleTo(PULSE_SECONDS, low)})));
}

// The centred plus and the corner plus are one node, "plus". Showing one form therefore turns the
// other into it, and hiding through either setter hides both. An empty result tells the setter
// that there is nothing to place.
Ptr<Sprite> ItemGrid::plusMark(bool show) {
    if (show) {
        const auto mark = frameOnCell("plus", "zel.btn.add03");
        mark->setVisible(true);
        return mark;
    }
    // Hiding alone would leave the endless pulse running on an unseen mark; each showing starts it
    // again.
    if (const auto mark = _cell.getChild("plus")) mark->stopAllActions();
    hide("plus");
    return nullptr;
}

void ItemGrid::setPlus(bool show) {
    const auto mark = plusMark(show);
    if (!mark) return;
    centreIn(*mark, _cell.getContentSize());
    mark->setScale(_scale);
    plusActionStart();
}

// At a cell scale of 0.8 the plus swings between 0.72 and 0.88.
void ItemGrid::plusActionStart() {
    pulse("plus", PLUS_LOW * _scale, PLUS_HIGH * _scale);
}

void ItemGrid::setPlusLeftBottom(bool show) {
    const auto mark = plusMark(show);
    if (!mark) return;
    const engine::Size frame = mark->getContentSize();
    mark->setAnchorPoint(0.5F, 0.5F);
    // The same 0.4 serves as scale and as place: a frame 50 wide is centred at x = 20 and, at
    // scale 0.4, spans 10 to 30.
    mark->setPosition(CORNER_PLUS_LOW * frame.width, CORNER_PLUS_LOW * frame.height);
    mark->setScale(CORNER_PLUS_LOW);
    plusrbActionStart();
}

void ItemGrid::plusrbActionStart() {
    pulse("plus", CORNER_PLUS_LOW * _scale, CORNER_PLUS_HIGH * _scale);
}

void ItemGrid::setLock(bool show) {
    if (!show) return hide("lock");
    const auto mark = frameOnCell("lock", "zel.img.lock");
    centreIn(*mark, _cell.getContentSize());
    // The scale is read at each showing, so after setIconScale() the lock keeps its old size until
    // it is shown again.
    mark->setScale(LOCK_SCALE * _scale);
    mark->setVisible(true);
}

void ItemGrid::setSelectIcon(bool show) {
    if (!show) return hide("selectIcon");
    const auto mark = frameOnCell("selectIcon", "EquipComposeUI.sprSelected");
    mark->setAnchorPoint(0, 0);
    mark->setPosition(0, 0);
    mark->setVisible(true);
}

void ItemGrid::setClearBtn(bool show, bool clearsOnTouch) {
    if (!show) return hide("clearBtn");
    // Has to be asked before button(), which makes a missing one. Subscribing on each showing
    // would add one more handler every time.
    const bool isNew = !_cell.getChild("clearBtn");
    const auto mark = button("clearBtn", "com.btn.minus");
    const engine::Size cell = _cell.getContentSize();
    // Centres the button on the cell's far corner, so part of it reaches beyond the cell.
    placeByAnchor(*mark->asWidget(), {0.5F, 0.5F}, {cell.width, cell.height});
    mark->setVisible(true);
    if (isNew && clearsOnTouch) mark->asWidget()->subscribeEvent(zel::Clicked, {this, [this] { clearGrid(); }});
}

void ItemGrid::setPlusIconBtn(bool show, Callback<void(Object&)> handler) {
    if (!show) return hide("plusBtn");
    // Only the making call can attach a handler. If the first call gives none, one passed on a
    // later showing is ignored.
    const bool isNew = !_cell.getChild("plusBtn");
    const auto mark = button("plusBtn", "com.img.plus");
    const engine::Size cell = _cell.getContentSize();
    placeByAnchor(*mark->asWidget(), {0.5F, 0.5F}, {cell.width / 2, cell.height / 2});
    mark->setVisible(true);
    if (!isNew || !handler) return;
    mark->asWidget()->subscribeEvent(zel::Clicked, {this, [mark, handler = std::move(handler)] { handler(*mark); }});
}

void ItemGrid::setStep(const std::optional<std::string>& text, const std::string& font) {
    // The label is rebuilt rather than changed, so each call has to give its font again. An empty
    // text still makes a label; only a missing one leaves none.
    _icon->removeChildByName("step");
    if (!text) return;
    const auto digits = makeShared<zel::BitmapLabel>();
    digits->setFont(font);
    digits->setText(*text);
    const SkinRecord record{.name = "step", .type = "LabelBMFont", .prototype = digits};
    const auto made = makeShared<Control>(record);
    const auto widget = made->asWidget();
    // Pins the label's upper left corner 1 inside the icon's: for an icon 80 high that is the
    // point (1, 79).
    placeByAnchor(*widget, {0, 1}, {STEP_INSET, _icon->getContentSize().height - STEP_INSET});
    widget->setScale(STEP_SCALE);
    _icon->addOlderChild(made);
}

}  // namespace older
