/*
 * Feeds input to windows by posting mouse and key messages to their queues, so the input is
 * handled only once their message loops run. AtYield hooks rt::WatchYields to run an action on a
 * chosen yield.
 */
#include "testkit/user_input.h"

#include <utility>

#include "dialog_windows.h"
#include "rt/events.h"

namespace testkit {

// x and y are client coordinates packed into lParam.
void PostClick(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

bool PostToolButtonClick(HWND window, const std::string& caption) {
    return detail::ClickToolButton(window, caption) != 0;
}

// Clicks the middle of the item's rectangle; if the index has no rectangle, r stays zero and the
// click lands at 0,0.
void PostListBoxClick(HWND listBox, int index) {
    RECT r{};
    SendMessageA(listBox, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    PostClick(listBox, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void PostKey(HWND window, UINT virtualKey) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    // The scan code goes in bits 16 to 23 with a repeat count of 1; the key-up also sets bits 30
    // and 31, the previous-state and transition flags.
    PostMessageA(window, WM_KEYDOWN, virtualKey, scan | 1);
    PostMessageA(window, WM_KEYUP, virtualKey, scan | 1 | (LPARAM(3) << 30));
}

AtYield::AtYield(int n, std::function<void()> act) : n_(n), act_(std::move(act)) {
    // The lambda captures this, so the destructor's clearing of the watcher keeps it from running
    // on a destroyed object.
    rt::WatchYields([this] {
        // Fires only when the count equals n exactly, so the action runs once and later yields do
        // nothing.
        if (++yields_ == n_) act_();
    });
}

AtYield::~AtYield() { rt::WatchYields(nullptr); }

}  // namespace testkit
