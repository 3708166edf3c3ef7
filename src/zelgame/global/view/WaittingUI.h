// The older waiting indicator: it dims the screen while a request is outstanding and reports a time-out. One stands
// for each packet id, all of them in one window above everything else.
#pragma once

#include <map>
#include <string>

#include "core/base/PerRun.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/OlderViewManager.h"

namespace Event {
/// Of an older waiting indicator whose time ran out.
struct Timeout {
    std::string etype = "timeout";
    int packetId = 0;
};
}  // namespace Event

class WaittingUI final : public older::OlderWindowView {
public:
    using OlderWindowView::OlderWindowView;
};

namespace older {

class WaittingIndicator : public Object {
public:
    static constexpr double DEFAULT_TIMEOUT = 8;
    static constexpr int NO_PACKET = -1;
    static constexpr int DIM_ALPHA = 100;
    static constexpr float FLOWER_GAP = 25;
    static constexpr double TURN_SECONDS = 1;

    WaittingIndicator(int packetId, double timeout);
    /// Makes the nodes and starts the time-out; call once it is owned by a `Shared`.
    void build();

    int packetId;
    int counter = 0;
    double timeout;

private:
    TimerId _timer{};
};

class WaittingUIs : public PerRun<WaittingUIs> {
public:
    /// Its time-out shows the older confirmation's "网络超时".
    Ptr<WaittingIndicator> addWaittingUI(std::optional<double> seconds = {});
    void removeWaittingUI(const WaittingIndicator& indicator) { remove(indicator.packetId, true); }
    /// Replaces an indicator of the same id: the new one has a full time-out and a count of 1.
    Ptr<WaittingIndicator> create(int packetId, std::optional<double> seconds = {});
    /// Lowers the count; at 0 the indicator goes. An id without one is ignored.
    void remove(int packetId) { remove(packetId, false); }
    void cleanup();
    Ptr<WaittingIndicator> find(int packetId) const;

private:
    void remove(int packetId, bool isWhole);
    void drop(int packetId);

    std::map<int, Shared<WaittingIndicator>> _indicators;
};

}  // namespace older
