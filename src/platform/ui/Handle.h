// What the generated layout structs are made of.
#pragma once

#include <array>
#include <string_view>

#include "platform/ui/Widget.h"

namespace zel {

/// The widget of that name that belongs to the container itself: only unnamed widgets lie between the two.
Ptr<Widget> findMember(Ptr<Widget> container, std::string_view name);
/// Throws when the container lacks it. An empty container gives an empty member.
Ptr<Widget> needMember(Ptr<Widget> container, std::string_view name);
[[noreturn]] void failMemberType(const Widget& widget);

/// A checked handle to one widget of a layout; empty once that is destroyed.
template <class T>
class Handle : public Weak<T> {
public:
    Handle() = default;
    explicit Handle(Ptr<Widget> widget) : Weak<T>(widget.as<T>()) {
        if (widget && !*this) failMemberType(*widget);
    }
};

}  // namespace zel
