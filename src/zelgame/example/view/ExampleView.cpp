#include "zelgame/example/view/ExampleView.h"

void ExampleView::bindAllEvents() {
    bindEvent(_ui.btn_ok, &ExampleView::onOkClicked);
}

void ExampleView::onCreate() {
    // A widget may be bound at any later time, to any of its events, and all bindings may be released.
    bindEvent(_ui.Picturebox_2, zel::Clicked, &ExampleView::onOkClicked);
    unbindAllEvents();
}
