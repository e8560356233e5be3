#pragma once
// The user's clicks and keys as the platform queues them: posted to the
// window under the mouse or with the focus, so they come through the
// program's own message loop (during a run, through the run's yields).
#include <windows.h>

#include <functional>
#include <string>

namespace testkit {

// A left click at a point of the window's client area, in pixels.
void PostClick(HWND window, int x, int y);
// A left click on the enabled toolbar button with this caption inside
// window; false when there is none.
bool PostToolButtonClick(HWND window, const std::string& caption);
// A left click on entry index of a list box.
void PostListBoxClick(HWND listBox, int index);
// A key pressed and let go on the window.
void PostKey(HWND window, UINT virtualKey);

// Acts once, at the start of the nth yield (rt::DoEvents) after its making,
// so that what the act posts arrives during that yield; counts the yields
// while it lives. One at a time.
class AtYield {
public:
    AtYield(int n, std::function<void()> act);
    ~AtYield();
    AtYield(const AtYield&) = delete;
    AtYield& operator=(const AtYield&) = delete;

    int Yields() const { return yields_; }

private:
    int n_;
    std::function<void()> act_;
    int yields_ = 0;
};

}  // namespace testkit
