// The screen of the update at the start: its state, its progress and speed, and a hidden panel for support.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/HotUpdateView.h"

class HotUpdateView : public View<layout::HotUpdateView> {
public:
    using View::View;

    void active();
    void deactive() override { killTimer(_speedTimer); }

    void setTips(const std::string& tip) { _ui.lblTips->setText(tip); }
    void setBackgroundImage(const std::string& name) { _ui.imgView->setPictureName(name); }
    void setMaximumValue(std::int64_t bytes) { _ui.pbLoading->setMaximumValue(static_cast<double>(bytes)); }
    void setValue(std::int64_t bytes);
    void refreshSpeed();

private:
    void bindAllEvents() override;
    void onPanelSpotClicked();
    bool isLargeDownload() const;

    double _previousValue = 0;
    double _startTime = 0;
    int _idleRefreshes = 0;
    int _touchCount = 0;
    TimerId _speedTimer = 0;
};
