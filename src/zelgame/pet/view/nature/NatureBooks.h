// The attribute tab's level: the experience bar, the panel of the three experience books, books used by a tap or
// while held, and the banner of a level gained.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "zelgame/pet/model/nature/BookHold.h"
#include "zelgame/pet/view/nature/NaturePart.h"

class NatureBooks : public NaturePart {
public:
    explicit NatureBooks(PetNatureView& tab);

    void listen(PetNatureView& tab);
    void reset();
    void stop();

    void onAddExp();
    void hideExpView();
    void refreshExpBookView();
    void notifiUseExpBook(int place);
    /// Without a pet id the bar takes its value at once; with the shown pet's it runs there.
    void refreshExpBar(const std::optional<std::string>& changedPetId = {});
    void useExpBook(const std::string& petId, int tid, std::int64_t count);
    /// Whether the bag holds the levelling tutorial's book, and one of it brings the shown pet to its next level.
    bool guideBookRaises() const;

private:
    void endBookGuide();
    void onTouchBegan(int place);
    void onTick();
    void startTicking();
    void stopHold();
    /// Reads the pet's figures when it runs, since a level is announced before the pet holds it; `level` is the one
    /// the pet had when the change was announced.
    void runBar(int level);
    void writeExpText();
    double wallClock() const;

    BookHold _hold;
    std::optional<TimerId> _holdTimer;
    double _lastTick = 0;
    Weak<zel::Widget> _bookArrow;
    /// The level that the top values showed last.
    int _shownLevel = 0;
    /// Counted across levels, 100 a level.
    std::int64_t _barValue = 0;

    friend class NatureHeader;
};
