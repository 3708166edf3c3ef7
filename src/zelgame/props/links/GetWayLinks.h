// The table of what each get-way link opens.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>

#include "platform/base/Ptr.h"
#include "zelgame/props/links/GetWayLink.h"

class BaseView;

class GetWayLinks {
public:
    /// Gives the window that takes the place of the link's front window, if any does.
    using Opener = std::function<Ptr<BaseView>(const GetWayLink&)>;

    GetWayLinks();

    Ptr<const Opener> find(int link) const { return findIn(_openers, link); }
    /// Tells a player without a guild so.
    static bool checkHasGuild();

private:
    void addShopLinks();
    void addCharacterLinks();
    void addPetLinks();
    void addPlayLinks();
    void addGuildLinks();
    void addWelfareLinks();
    void addOpeningLinks();
    void addFestivalLinks();
    void addDrawLinks();

    /// The function may take the link, and may give a window.
    template <class Function>
    void add(int link, Function open) {
        if constexpr (!std::is_invocable_v<Function, const GetWayLink&>) {
            add(link, [open](const GetWayLink&) { return open(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Function, const GetWayLink&>>) {
            _openers[link] = [open](const GetWayLink& followed) {
                open(followed);
                return nullptr;
            };
        } else {
            _openers[link] = open;
        }
    }

    /// Links that open one window on different pages. The function takes the page, and may take the link too.
    template <class Function>
    void addPages(std::initializer_list<std::pair<int, int>> linksAndPages, Function open) {
        for (const auto& entry : linksAndPages) {
            if constexpr (std::is_invocable_v<Function, int>) {
                add(entry.first, [open, page = entry.second] { return open(page); });
            } else {
                add(entry.first, [open, page = entry.second](const GetWayLink& link) { return open(page, link); });
            }
        }
    }

    template <class Feature>
    void addEntrance(int link) {
        add(link, [] { Feature::get().openEnter(); });
    }

    std::map<int, Opener> _openers;
};
