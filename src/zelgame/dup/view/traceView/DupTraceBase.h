// The base of the dungeons' trace panels in the HUD's trace slot: each activation shows the panel expanded at its
// home with the entered dungeon's model, trace and kind; the hide button slides it aside and back; the quit button
// asks before an unpassed dungeon is left; and a passed one's arrow points at the way out once nothing stands in front.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "platform/ui/Widget.h"
#include "texts/common.h"
#include "texts/dupStage.h"
#include "zelgame/common/TraceSlide.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/view/traceView/TraceArrow.h"
#include "zelgame/dup/view/traceView/TraceExit.h"
#include "zelgame/guide/GuideController.h"

/// Its layout has "panel" and "btnHide", in it or beside it, and may have "btnQuit" and, shown only while expanded,
/// "wt1".
template <class Layout>
class DupTraceBase : public View<Layout> {
public:
    using View<Layout>::View;

    /// A panel calls this first, then fills itself.
    void active() {
        _model = &DupMainController::getModel();
        _traceVo = &_model->getDupTraceVo();
        _dupType = _model->getEnterDupType();
        resetHome();
        hideButton()->setScale(1, 1);
        _traceShow = true;
        GuideController::get().removeGuideArrow();
    }
    void deactive() override {
        _arrow.remove();
        View<Layout>::deactive();
    }

protected:
    static constexpr float COLLAPSE_MARGIN = 60;

    void onCreate() override {
        _slide.emplace(panel());
        if constexpr (hideButtonBesidePanel()) _hideSlide.emplace(hideButton());
    }
    void bindAllEvents() override {
        this->bindEvent(hideButton(), [this] { shrinkTraceView(); });
        if constexpr (requires { this->_ui.panel.btnQuit; }) {
            this->bindEvent(this->_ui.panel.btnQuit, [this] { onBtnQuitClicked(); });
        }
    }

    Ptr<zel::Widget> panel() const { return this->_ui.panel; }
    /// Outside "panel" where the whole panel slides away, so that it stays in view to bring the panel back.
    Ptr<zel::Widget> hideButton() const {
        if constexpr (requires { this->_ui.btnHide; }) {
            return this->_ui.btnHide;
        } else {
            return this->_ui.panel.btnHide;
        }
    }

    /// Slides the panel aside by its width and a margin, or back home. A hide button beside the panel goes with it
    /// to where the panel began, at the screen's edge, rather than stand alone out in the field.
    void shrinkTraceView() {
        _traceShow = !_traceShow;
        const float offset = panel()->getWidth() + COLLAPSE_MARGIN;
        if (_traceShow) {
            setExpandedPart(true);
            if (_hideSlide) _hideSlide->slideBack();
            _slide->slideBack({this->whileOpen(), [this] { hideButton()->setScale(1, 1); }});
            return;
        }
        if (_hideSlide) {
            // Measured from home, the first time, so that a click during a move does not shift it.
            if (!_hideOffset) _hideOffset = hideButton()->getDerivedRect().x - panel()->getDerivedRect().x;
            _hideSlide->slideOut(*_hideOffset);
        }
        _slide->slideOut(offset, {this->whileOpen(), [this] {
                                      hideButton()->setScale(-1, 1);
                                      setExpandedPart(false);
                                  }});
    }
    void showTraceWithoutAction() {
        _traceShow = true;
        resetHome();
    }
    void onBtnQuitClicked() {
        const auto vo = _model->getDupVo(_dupType);
        TraceExit::leaveOrAsk(this->whileOpen(), vo && vo->getIsPass(), text::LeaveDungeonAsk,
                              [type = _dupType] { TraceExit::checkAndExit(type); });
    }
    /// For a layout with its content in "conTrace" and, beside it, "btnShow" and the title tag "wtTitleTag" that stay
    /// in view once the content has slid aside by its width and the margin.
    void collapseToTag(float margin = COLLAPSE_MARGIN) {
        const float offset = this->_ui.panel.conTrace->getWidth() + margin;
        _slide->slideOut(offset, {this->whileOpen(), [this] {
                                      showTag(true);
                                      updateGuideArrow(TraceArrow::SIDE);
                                  }});
    }
    void expandFromTag() {
        // Taking the arrow off a button shows it again, so it moves before the tag hides.
        updateGuideArrow(TraceArrow::BOTTOM);
        showTag(false);
        _slide->slideBack();
    }
    void showTag(bool shown) {
        this->_ui.panel.wtTitleTag->setVisible(shown);
        this->_ui.panel.btnShow->setVisible(shown);
        hideButton()->setVisible(!shown);
    }
    /// The side whose leave button is in view.
    int visibleQuitSide() const {
        return this->_ui.panel.wtTitleTag->isVisible() ? TraceArrow::SIDE : TraceArrow::BOTTOM;
    }
    void addGuideArrow(Ptr<zel::Widget> bottom, Ptr<zel::Widget> side, int anchor) {
        _arrow.add(std::move(bottom), std::move(side), anchor);
    }
    void updateGuideArrow(int anchor) { _arrow.update(anchor); }

    Ptr<DupModel> _model;
    Ptr<DupTraceVo> _traceVo;
    int _dupType = 0;
    bool _traceShow = true;
    std::optional<TraceSlide> _slide;
    std::optional<TraceSlide> _hideSlide;
    std::optional<float> _hideOffset;
    TraceArrow _arrow{{.textId = text::ClickToContinue}};

private:
    static constexpr bool hideButtonBesidePanel() {
        return requires(Layout layout) { layout.btnHide; };
    }
    void resetHome() {
        _slide->resetHome();
        if (_hideSlide) _hideSlide->resetHome();
    }
    void setExpandedPart(bool shown) {
        if constexpr (requires { this->_ui.panel.wt1; }) this->_ui.panel.wt1->setVisible(shown);
    }
};
