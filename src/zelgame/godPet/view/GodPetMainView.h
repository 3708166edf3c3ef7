// The god pet window: a card for each god template, two a page, where the player chooses the pet that a template
// takes and goes on to develop it.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/GodPetMainView.h"

class GodPetCard;
namespace Event {
struct GodPetLvChange;
}

class GodPetMainView : public View<layout::GodPetMainView> {
public:
    explicit GodPetMainView(const ViewContext& context);
    ~GodPetMainView() override;

    /// At that template's page; without one at the first page with something to do.
    void active(std::optional<int> godTid = {});
    void deactive() override;

    int getPageCount() const { return _pageCount; }
    int getCurrentPage() const { return _page; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    int initIndex() const;
    int pageOfTemplate(int godTid) const;
    void jumpTo(int page);
    void onPageAdd(const zel::ItemEvent& event);
    void fillCard(int position);
    void refreshAllAddDots();
    void updateArrows();
    void turnPage(int by);
    void choosePet(int godTid);
    void onPicked(int godTid, const std::string& petId);
    void onLvChange(const Event::GodPetLvChange& change);

    int _pageCount = 0;
    int _page = 0;
    /// By card position in the template list, from 1, for the pages that are built.
    std::map<int, std::unique_ptr<GodPetCard>> _cards;
};
