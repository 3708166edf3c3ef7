/*
 * Joins the emote panel to the chat window: both callbacks look the window up when they run, so
 * they do nothing while it is not open.
 */
#include "zelgame/sociality/view/SocialityLookView.h"

#include "zelgame/sociality/view/SocialityView.h"

namespace {

Ptr<SocialityView> chatWindow() {
    return game().ui().getOpenedUI<SocialityView>();
}

}  // namespace

SocialityLookView::SocialityLookView(const ViewContext& context)
    : View(context),
      _panel(*this, _ui.panel,
             {.inputFace =
                  [](const std::string& code) {
                      if (const auto window = chatWindow()) window->inputFace(code);
                  },
              .hideFaceView =
                  [] {
                      if (const auto window = chatWindow()) window->hideFaceView();
                  }}) {}
