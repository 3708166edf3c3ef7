// The fade of the mission window's nodes, title and showcase while the chapters page: an alpha that moves by a tenth
// a frame towards its goal.
#pragma once

class MissionFade {
public:
    static constexpr float Step = 0.1F;

    /// A fade that does not start from its goal starts from the other end.
    void fadeIn() { start(true); }
    void fadeOut() { start(false); }
    /// One frame's step; false once there is nothing left to do.
    bool step();
    /// Shown at once, as at the first showing.
    void showAtOnce() {
        _alpha = 1;
        _running = false;
        _in = true;
    }

    float alpha() const { return _alpha; }
    bool isRunning() const { return _running; }

private:
    void start(bool in);

    float _alpha = 1;
    bool _in = true;
    bool _running = false;
};
