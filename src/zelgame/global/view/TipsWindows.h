// The older confirmations: one with Yes and No or a single confirm button, a count-down that answers for the player
// and links in its text, and a twin whose ticked box stops later reminders of the same key.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/base/Callback.h"
#include "zelgame/global/view/OlderViewManager.h"

namespace zel {
class Widget;
}

namespace Event {
/// A link of the older confirmation was touched; nothing in play listens.
struct TipsLinkClick {
    int clickType = 0;
};
}  // namespace Event

namespace older {

/// The older layer's centre message: today's floating message, in red when asked.
void showCenterMsg(const std::string& text, bool isRed = false);
void showMsg(const std::string& text);

/// The callbacks of one showing. A confirm that answers true keeps the older confirmation open.
struct TipsAnswers {
    Callback<bool()> onConfirm;
    Callback<> onCancel;
    Callback<> onTimeout;
};

class TipsWindow : public WindowPanel {
public:
    enum TIPS_TYPE { NORMAL = 1, ONLY_CONFIRM = 2 };
    static constexpr std::string_view NAME = "TipsUI";
    static constexpr std::string_view DEFAULT_CONTENT = "what a funy games~";

    static Shared<WindowPanel> make();

    // The openers reuse the confirmation on top, or open it.
    static Ptr<TipsWindow> showTips(const std::string& content, const std::string& title, TipsAnswers answers,
                                    bool backdropCloses = false);
    static Ptr<TipsWindow> showTipsOnlyConfirm(const std::string& content, const std::string& title,
                                               Callback<bool()> onConfirm, bool backdropCloses = false);
    static Ptr<TipsWindow> showTopTipsOnlyConfirm(const std::string& content, const std::string& title,
                                                  Callback<bool()> onConfirm, bool backdropCloses = false) {
        return showTipsOnlyConfirm(content, title, std::move(onConfirm), backdropCloses);
    }
    static Ptr<TipsWindow> showTipsCooldown(const std::string& content, const std::string& title, int seconds,
                                            TipsAnswers answers, bool backdropCloses = false);
    static Ptr<TipsWindow> showTopTips(const std::string& content, const std::string& title, TipsAnswers answers,
                                       bool backdropCloses = false) {
        return showTips(content, title, std::move(answers), backdropCloses);
    }

    TipsWindow(const SkinList& skin, std::vector<std::string> sheets) : WindowPanel(skin, std::move(sheets)) {}

    unsigned uiEffect() const override { return UI_EFFECT_MASK; }
    virtual void show(TIPS_TYPE type, const std::string& content, const std::string& title, int seconds,
                      TipsAnswers answers);
    void setBtnName(const std::string& yes, const std::string& no);
    void setConfirmBtnName(const std::string& text);
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    /// Counts the showing's seconds down, once a second; at 0 it runs that showing's time-out and closes it.
    void startTimer();
    int getSecondsLeft() const;

    void onConfirm();
    void onYes();
    void onNo();
    void onClose();
    void onLink(int kind);

protected:
    /// What one showing answers with; a count-down keeps the showing that it was started for.
    struct Showing {
        TipsAnswers answers;
        std::string content;
        int cd = 0;
        TimerId coolDown{};
    };

    Ptr<zel::Widget> widget(std::string_view name) const;
    void bindClick(std::string_view name, void (TipsWindow::*handler)());
    void stopCountdown();
    void tick(const std::shared_ptr<Showing>& showing);
    void drawContent(const Showing& showing);
    virtual void labelButtons();
    virtual void placeContent();

    std::shared_ptr<Showing> _showing = std::make_shared<Showing>();
    bool _backdropCloses = false;
    int _tag = 0;
    bool _isBuilt = false;
};

class Tips2Window : public TipsWindow {
public:
    static constexpr std::string_view NAME = "TipsUI2";

    static Shared<WindowPanel> make();

    /// Skipped, with its confirm run at once, when the key was ticked off before.
    static Ptr<TipsWindow> showTips(const std::string& key, const std::string& content, const std::string& title,
                                    TipsAnswers answers);
    static Ptr<TipsWindow> showTipsOnlyConfirm(const std::string& key, const std::string& content,
                                               const std::string& title, Callback<bool()> onConfirm);
    static Ptr<TipsWindow> showTipsCooldown(const std::string& key, const std::string& content,
                                            const std::string& title, int seconds, TipsAnswers answers);

    using TipsWindow::TipsWindow;

    void show(TIPS_TYPE type, const std::string& content, const std::string& title, int seconds,
              TipsAnswers answers) override;
    bool checkNoMoreAlert(const std::string& key) const { return _noAlertList.contains(key); }
    void answer(bool confirms);

    std::string curIdentify;

private:
    static Ptr<TipsWindow> open(const std::string& key, TIPS_TYPE type, const std::string& content,
                                const std::string& title, int seconds, TipsAnswers answers);
    void labelButtons() override;
    void placeContent() override {}

    std::set<std::string> _noAlertList;
};

}  // namespace older
