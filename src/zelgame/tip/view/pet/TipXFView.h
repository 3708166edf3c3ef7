// The tip of a xinfa: its effects at each colour step, its fight power, and at the bottom either what decomposing it
// yields or two buttons that the caller gives; for a worn xinfa the cost of its next level or the way past its cap.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetMindSkillTips.h"
#include "platform/base/Callback.h"
#include "zelgame/tip/view/pet/PetSkillTipOptions.h"

class PetSkillVo;

class TipXFView : public View<layout::PetMindSkillTips> {
public:
    using View::View;

    /// No first text means no buttons.
    void active(int skillId, int level, const std::string& btn1Text = {}, Callback<> btn1Action = {},
                const std::string& btn2Text = {}, Callback<> btn2Action = {}, const PetSkillTipOptions& options = {});
    void deactive() override;
    /// Called once, when the tip closes.
    void regiestCloseCallback(Callback<> onClose) { _onClose = std::move(onClose); }
    /// The effect and sound of a level gained, on a xinfa's icon.
    static void playLevelUp(Ptr<zel::Widget> icon);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshView();
    void showHeader();
    void showEffects();
    void refreshBtns(const std::string& btn1Text, const std::string& btn2Text);
    void refreshReincarnationState();
    void place();
    bool isAtCap() const;
    void onBtn1Clicked();
    void onBtn2Clicked();
    void onAutoBuy();
    void onHelp();
    void onLevelUp();
    void checkGuide();
    void onGuideNextStep();

    Shared<PetSkillVo> _skill;
    Shared<PetInfoVo> _pet;
    PetSkillTipOptions _options;
    bool _withButtons = false;
    Callback<> _btn1Action, _btn2Action, _onClose;
    bool _autoBuy = false;
    bool _isOpenForRefill = false;
    bool _hasGuideArrow = false;
};
