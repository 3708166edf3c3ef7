// The chat strip with its buttons, the auto-battle switch, what the player does by itself, and the experience bar.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Hudbottommiddle.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/view/chat/ChatLines.h"
#include "zelgame/hud/view/chat/ExpBar.h"
#include "zelgame/hud/view/chat/NoticeButtons.h"
#include "zelgame/hud/view/chat/VoiceButtons.h"

class HudBottomMiddle : public View<layout::Hudbottommiddle> {
public:
    using View::View;

    void active();
    void clearView() { _lines.clear(); }
    Ptr<zel::Widget> getBtnBreak() const { return _ui.wtBtns.btnBreak; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;

    void showChat(bool visible);
    void toggleExpanded();
    void toggleAutoBattle();
    void refreshAutoBattle();
    void refreshActionEffect();
    /// The mark of the player's action stands left of the screen's middle, beside his plate, or as far right of the
    /// middle where that leaves in sight what it would cover on the left: his plate, which the camera held at a map's
    /// edge brings under it, or that of the leader whom he follows; farther out on the left where both cover one, or
    /// over the middle where that stands under the portraits at the top left.
    void placeActionEffect();
    void moveActionEffect();
    std::vector<engine::Rect> platesToLeaveInSight() const;
    struct EffectPlace {
        bool onRight = false;
        /// Farther from the middle than the layout stands it; nearer below 0.
        float outward = 0;
        /// Under its laid-out height.
        float drop = 0;
    };
    /// Where the mark and its button would stand on the screen in that place.
    engine::Rect actionEffectArea(const EffectPlace& place);
    float rightSideDrop();
    static std::vector<engine::Rect> portraitFrames();
    void askToStopFollowing();

    ChatLines _lines{_ui.conMsg.bg};
    VoiceButtons _voice{*this, _ui.conMsg};
    NoticeButtons _notices{_ui};
    ExpBar _exp{_ui.expProgress};
    bool _isExpanded = false;
    int _shownAction = HudDefine::ActionNone;
    EffectPlace _effectPlace;
    /// Where the layout stands the mark, on the left; it is moved from there.
    std::optional<engine::Vec2> _laidOutOffset;
    std::optional<engine::Vec2> _laidOutButtonOffset;
    TimerId _effectPlacing = 0;
};
