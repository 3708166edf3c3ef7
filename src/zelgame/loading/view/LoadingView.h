// The loading screen: a picture, a tip and a bar, or in its simple mode only a spinner.
#pragma once

#include <string>

#include "core/GameConsts.h"
#include "core/mvc/BaseView.h"
#include "layout/Loading.h"

class LoadingView : public View<layout::Loading> {
public:
    using View::View;

    void active(GameConsts::LoadingType type = GameConsts::LoadingType::Normal);
    void deactive() override { setSimpleMode(false); }

    void setMaximumValue(double maximum) { _ui.imgBlackBg.pbLoading->setMaximumValue(maximum); }
    void setValue(double value);
    void setAnimEnabled(bool enabled) { _ui.imgBlackBg.pbLoading->setAnimEnabled(enabled); }
    /// How long the animation takes over the whole bar.
    void setAnimSecond(double seconds);
    /// After the tips' prefix.
    void setTips(const std::string& tip);
    void setTips2(const std::string& tip) { _ui.imgBlackBg.lblTips->setText(tip); }
    void setBackgroundImage(const std::string& path) { _ui.imgView->setPictureName(path); }
    void setSimpleMode(bool isSimple);

private:
    void bindAllEvents() override;
    void showProgress();

    bool _isSimple = false;
};
