// The full-screen frame of the skill manual and its simulator: the backdrop, the title, the player's three currencies
// and a close button that goes back to the window the player came from.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "zelgame/common/CurrencyBoxes.h"

/// A derived window's layout includes "fullscreen_look" and holds a picture `imgTitle`.
class PetSkillManualViewMaster : public BaseView {
public:
    static constexpr const char* DEFAULT_BACKGROUND = "jpg/fullscreenBg02.jpg";
    static constexpr const char* DEFAULT_TITLE = "img_fullscreentxt02beauty.png";

    PetSkillManualViewMaster(const ViewContext& context, std::string_view layoutFile);

    void active();
    void setTitle(const std::string& picture = DEFAULT_TITLE);
    void setBgImg(const std::string& picture = DEFAULT_BACKGROUND);
    void refreshGolds() { _currencies.refresh(); }
    /// Closes the window, then opens the one whose name the pet model remembers.
    void closeAndReturn();

protected:
    Ptr<zel::Widget> frameWidget(std::string_view name) const;
    /// On a notched phone the title's picture and the help button move right.
    static void fitNotch(Ptr<zel::Widget> title, Ptr<zel::Widget> help);

private:
    CurrencyBoxes _currencies;
};
