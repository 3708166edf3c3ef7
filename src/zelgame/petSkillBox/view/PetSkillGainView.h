// The two gain windows of the xinfa boxes. They hold back the box window's flights: the callback that they are given
// flies the skill and the chips, and runs once, when the window is confirmed by the player or by its countdown.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetSkillGainView.h"
#include "layout/PetSkillPartGainView.h"
#include "platform/base/Callback.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"

/// What the two windows share; `Self` says what differs.
template <class Self, class Layout>
class SkillGainWindow : public View<Layout> {
public:
    using View<Layout>::View;

    /// Runs the callback, closes the window and checks the guide.
    void confirm();

protected:
    void start(Callback<> callBack);
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onHide() override;

private:
    void refreshNotice();
    void checkGuide();
    bool& noticeFlag();

    Callback<> _callBack;
    CountedCountdown _countdown{*this};
};

class PetSkillGainView : public SkillGainWindow<PetSkillGainView, layout::PetSkillGainView> {
public:
    using SkillGainWindow::SkillGainWindow;

    void active(const RewardRecord& skillData, Callback<> callBack = {});
    /// After confirming, from the skill box to the pet window's xinfa tab.
    static void goOn();
    static bool& runFlag();
};

class PetSkillPartGainView : public SkillGainWindow<PetSkillPartGainView, layout::PetSkillPartGainView> {
public:
    using SkillGainWindow::SkillGainWindow;

    void active(Callback<> callBack = {});
    /// After confirming, from the skill box to the shop's chip tab.
    static void goOn();
    static bool& runFlag();
};
