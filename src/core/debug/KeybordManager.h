// The developer keys of the desktop debug build. docs/architecture.md lists them.
#pragma once

class Owner;

namespace KeybordManager {

/// The keys act on release, for as long as the owner lives. Other builds get none.
void openKeyboard(const Owner& owner);

}  // namespace KeybordManager
