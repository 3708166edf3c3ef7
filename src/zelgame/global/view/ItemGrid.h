// Makes an older display object an item cell: the icon of an item of the item table with its colour and quality
// frames and their glows, a count, an expiry label, a step label and marks; the item's tip on a touch; and the flight
// of its icon to a target, whose copy pulses as icons arrive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Shader.h"
#include "platform/base/Callback.h"
#include "platform/engine/math/Color.h"
#include "zelgame/global/view/OlderObject.h"

struct ItemDataRow;

namespace older {

class Effect;
class Sprite;

class ItemGrid : public Owner {
public:
    /// Makes the object a cell and gives it; binding it again gives the same cell and may add the touch.
    static ItemGrid& bind(Object& object, bool touchable = true, bool noEffect = false);
    /// Empty for an object that is no cell.
    static Ptr<ItemGrid> of(const Object& object) { return object.getAttachment<ItemGrid>(); }

    /// The count's text: empty up to 1, then the number, in ten-thousands from 100000 and in hundred-millions from
    /// 100000000.
    static std::string countText(std::int64_t count);
    /// A text that reads as a number from 100000 up is given in ten-thousands; any other is shown as it is.
    static std::string countText(const std::string& count);

    explicit ItemGrid(Object& cell);

    /// A template without a row leaves the cell empty.
    void setIcon(int tid, std::optional<float> scale = {}, int step = 0, int strength = 0, std::int64_t expiry = 0);
    std::optional<int> getTid() const { return _id; }
    bool isValid() const { return _id.has_value(); }
    void clearGrid();

    /// Without a count the label hides. The colour tints it; without one it has a black outline.
    void setCnt(std::optional<std::int64_t> count, std::optional<engine::Color> color = {});
    void setCnt(const std::string& count, std::optional<engine::Color> color = {});
    void setRealCnt(std::optional<std::int64_t> count) { _showCnt = count.value_or(1); }
    std::int64_t getShowCnt() const { return _showCnt; }
    /// "Expired" once the server's time has passed the expiry, "time-limited" before; nothing without one.
    void refreshOutDateState();

    /// A colour from 1 to 5 shows its frame on the icon, with its glow unless the cell shows glows only when chosen.
    void setColor(int color);
    void refreshColor();
    void setColorEffect(bool visible);
    void setQuality(int quality, bool show = true);
    void setIconVisible(bool visible);

    // The marks. A false flag or no text hides one.
    void setForbid(bool show);
    void chosen(bool show);
    bool isChosen() const { return _boChoosed; }
    void setLvup(bool show);
    /// Makes a new arrow only when a picture is given.
    void setLvupWithResName(bool show, const std::string& picture = {});
    void isTop(bool show);
    void setPlus(bool show);
    void setPlusLeftBottom(bool show);
    void setLock(bool show);
    void setSelectIcon(bool show);
    /// With `clearsOnTouch` when it is made, a touch on it empties the cell.
    void setClearBtn(bool show, bool clearsOnTouch = false);
    /// The handler given when the button is made gets its touches.
    void setPlusIconBtn(bool show, Callback<void(Object&)> handler = {});
    void setRightTopLabel(const std::optional<std::string>& text);
    void setRightBottomLabel(const std::optional<std::string>& text, engine::Color color = engine::Color::white());
    /// A text in a bitmap font; no text removes the label.
    void setStep(const std::optional<std::string>& text, const std::string& font = {});

    /// On the cell, the icon and the colour frame. Grey also greys the right-top label and hides the glows; the plain
    /// look brings them back.
    void shader(const std::string& name = {}, const Shader::Values& values = {});
    void setShader(const std::string& name);
    void resetShader() { setShader({}); }

    void setScale(float scale);
    void setIconScale(float scale) { _scale = scale; }
    void setIconCenter(std::optional<engine::Size> size = {});
    void setColorCenter();

    /// The copy of a flight's target that the UI layer shows while it pulses; empty when there is none.
    static Ptr<Object> getTargetCopy();
    /// Flies a copy of the icon to the target (see ItemGridFlight.cpp).
    void moveIcon(Object& target, Callback<> onArrival = {}, bool noFastUse = false, bool noPulse = false,
                  bool gainMessage = true);
    void plusActionStart();
    void plusrbActionStart();
    void lvupActionStart();

    Object& getCell() const { return _cell; }
    Ptr<Sprite> getIcon() const { return _icon.get(); }
    /// A decoration by its name, on the cell or on the icon; empty while it has not been made.
    Ptr<Object> decoration(std::string_view name) const;
    int getQuality() const { return _quality; }

private:
    void listenToTouches();
    void onGridTouch();
    void showKind(const ItemDataRow& row, int step, int strength);
    void hideFrames();
    Ptr<Sprite> frameOnIcon(std::string_view name, std::string_view frame);
    Ptr<Sprite> frameOnCell(std::string_view name, std::string_view frame) { return frameOn(_cell, name, frame); }
    static Ptr<Sprite> frameOn(Object& parent, std::string_view name, std::string_view frame);
    Ptr<Sprite> plusMark(bool show);
    Ptr<Object> label(std::string_view name, float size, engine::Color color);
    Ptr<Object> button(std::string_view name, std::string_view frame);
    Ptr<Sprite> arrow(std::string_view picture, bool isFrame);
    void pulse(std::string_view name, float low, float high);
    Ptr<Effect> colorEffect() const;
    Ptr<Effect> qualityEffect() const;
    void hide(std::string_view name);
    int cellColor() const;

    Object& _cell;
    Shared<Sprite> _icon;
    std::optional<int> _id;
    std::int64_t _validTime = 0;
    std::int64_t _showCnt = 0;
    float _scale = 1;
    int _equipStep = 0;
    int _equipStrength = 0;
    bool _boChoosed = false;
    bool _isNotEffect = false;
    bool _isTouchable = false;
    int _quality = 0;
};

}  // namespace older
