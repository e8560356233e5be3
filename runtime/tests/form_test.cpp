/*
 * Checks rt::Form: how window messages become the form's mouse, activate and custom-message
 * events, how a FormDesign shows in the created window, and modal showing with its ownership
 * rules. EventForm records every event it receives. Most tests send messages directly with
 * SendMessageA and then inspect that record, and for events that arrive later they pump with
 * rt_test::PumpUntil. Mouse positions are expected in twips, the pixel position times
 * rt::TwipsPerPixelX or rt::TwipsPerPixelY. The centring arithmetic is tested without a window
 * through rt::CentredInWorkArea.
 */
#include "rt/form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "pump.h"
#include "rt/screen.h"

namespace {

// One recorded mouse event. The defaulted == lets whole vectors of events be compared directly.
struct MouseCall {
    char kind;  // 'D'own, 'U'p, 'M'ove
    int button;
    int shift;
    float x;
    float y;
    bool operator==(const MouseCall&) const = default;
};

// Records each overridden event. Design gives a client area of 3000 by 2000 twips.
class EventForm : public rt::Form {
public:
    explicit EventForm(rt::FormDesign d = Design()) : rt::Form(std::move(d)) {}
    static rt::FormDesign Design() {
        rt::FormDesign d;
        d.caption = "Events";
        d.clientWidth = 3000;
        d.clientHeight = 2000;
        return d;
    }
    std::vector<MouseCall> mouse;
    int activations = 0;
    static constexpr UINT kOwnMessage = WM_APP + 7;

protected:
    void Form_Activate() override { ++activations; }
    void Form_MouseDown(int b, int s, float x, float y) override { mouse.push_back({'D', b, s, x, y}); }
    void Form_MouseUp(int b, int s, float x, float y) override { mouse.push_back({'U', b, s, x, y}); }
    void Form_MouseMove(int b, int s, float x, float y) override { mouse.push_back({'M', b, s, x, y}); }
    // Answers only kOwnMessage, with twice its wParam. Returning false leaves every other message
    // to the form's own handling.
    bool Form_Message(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
        if (msg != kOwnMessage) return false;
        result = static_cast<LRESULT>(wp) * 2;
        return true;
    }
};

// Converts pixels to twips at the screen's scale.
float Tx(int px) { return static_cast<float>(px * rt::TwipsPerPixelX()); }
float Ty(int px) { return static_cast<float>(px * rt::TwipsPerPixelY()); }

// Buttons: left 1, right 2, middle 4. Shift keys: Shift 1, Ctrl 2. Down and up report the button
// that changed, together with the shift state of that moment. A move reports every held button, so
// left and right give 3, and a double click counts as another press.
TEST(FormEvents, MouseButtonsShiftAndTwips) {
    EventForm f;
    ASSERT_TRUE(f.Load());
    HWND h = f.hwnd();
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20));
    SendMessageA(h, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(10, 20));
    SendMessageA(h, WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MAKELPARAM(3, 4));
    SendMessageA(h, WM_RBUTTONUP, 0, MAKELPARAM(3, 4));
    SendMessageA(h, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(0, 0));
    SendMessageA(h, WM_MBUTTONUP, 0, MAKELPARAM(0, 0));
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(7, 8));
    SendMessageA(h, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(1, 1));  // a second press
    std::vector<MouseCall> expected = {
        {'D', 1, 1, Tx(10), Ty(20)}, {'U', 1, 1, Tx(10), Ty(20)}, {'D', 2, 2, Tx(3), Ty(4)},
        {'U', 2, 0, Tx(3), Ty(4)},   {'D', 4, 0, 0, 0},           {'U', 4, 0, 0, 0},
        {'M', 3, 0, Tx(7), Ty(8)},   {'D', 2, 0, Tx(1), Ty(1)},
    };
    EXPECT_EQ(f.mouse, expected);
}

// The shell calls a notification icon's owner back with the icon's mouse
// message in place of the position: at 15 twips per pixel a right press
// (0x204) arrives as x = 0x204 * 15, whose low 8 bits are 60.
TEST(FormEvents, ATrayCallbackArrivesAsAMouseMoveWithTheMessageAsX) {
    EventForm f;
    ASSERT_TRUE(f.Load());
    // The lParam puts WM_RBUTTONDOWN in the low word as x and 0 as y.
    SendMessageA(f.hwnd(), WM_MOUSEMOVE, 1, WM_RBUTTONDOWN);
    ASSERT_EQ(f.mouse.size(), 1u);
    EXPECT_EQ(f.mouse[0].kind, 'M');
    EXPECT_FLOAT_EQ(f.mouse[0].x, Tx(WM_RBUTTONDOWN));
    if (rt::TwipsPerPixelX() == 15) {
        EXPECT_EQ(std::lround(f.mouse[0].x) & 0xFF, 60);
    }
}

TEST(FormEvents, TheHookAnswersItsOwnMessagesAndLeavesTheRest) {
    EventForm f;
    ASSERT_TRUE(f.Load());
    // The hook doubles 21, and SendMessageA returns its result.
    EXPECT_EQ(SendMessageA(f.hwnd(), EventForm::kOwnMessage, 21, 0), 42);
    SendMessageA(f.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);  // still reaches the mouse event
    EXPECT_EQ(f.mouse.size(), 1u);
}

TEST(FormEvents, ActivateFollowsShowAndEachReactivation) {
    EventForm f;
    f.Load();
    rt::DoEvents();
    EXPECT_EQ(f.activations, 0);  // loaded, not shown
    f.Show();
    EXPECT_EQ(f.activations, 0);  // raised once Show has returned
    // Pumps messages until Activate has run once.
    ASSERT_TRUE(rt_test::PumpUntil([&] { return f.activations == 1; }));

    EventForm other;
    other.Show();
    ASSERT_TRUE(rt_test::PumpUntil([&] { return other.activations == 1; }));
    // Making the first form active again must raise its Activate a second time.
    SetActiveWindow(f.hwnd());
    EXPECT_TRUE(rt_test::PumpUntil([&] { return f.activations == 2; }));
}

// Read the window's style bits to see what the design produced.
DWORD Style(const rt::Form& f) { return static_cast<DWORD>(GetWindowLongPtrA(f.hwnd(), GWL_STYLE)); }
DWORD ExStyle(const rt::Form& f) { return static_cast<DWORD>(GetWindowLongPtrA(f.hwnd(), GWL_EXSTYLE)); }

TEST(FormDesign, BordersTitleBarAndBoxes) {
    // Each row gives a border and a title-bar setting, then whether the window must have a full
    // caption, a sizing frame, the tool-window style and minimize or maximize boxes. A fixed
    // single border without a title bar loses both the caption and the boxes, and a tool window
    // has a caption but no boxes.
    struct Case {
        rt::Border border;
        bool titleBar;
        bool caption, sizable, toolWindow, boxes;
    } cases[] = {
        {rt::Border::None, true, false, false, false, false},
        {rt::Border::FixedSingle, true, true, false, false, true},
        {rt::Border::FixedSingle, false, false, false, false, false},
        {rt::Border::Sizable, true, true, true, false, true},
        {rt::Border::FixedDialog, true, true, false, false, true},
        {rt::Border::FixedToolWindow, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        rt::FormDesign d = EventForm::Design();
        d.border = c.border;
        d.titleBar = c.titleBar;
        EventForm f(d);
        ASSERT_TRUE(f.Load());
        const int id = static_cast<int>(c.border);
        EXPECT_EQ((Style(f) & WS_CAPTION) == WS_CAPTION, c.caption) << id;
        EXPECT_EQ((Style(f) & WS_THICKFRAME) != 0, c.sizable) << id;
        EXPECT_EQ((ExStyle(f) & WS_EX_TOOLWINDOW) != 0, c.toolWindow) << id;
        EXPECT_EQ((Style(f) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0, c.boxes) << id;
        // Whatever the frame, the client area is as designed.
        EXPECT_NEAR(f.ScaleWidth(), 3000, rt::TwipsPerPixelX()) << id;
        EXPECT_NEAR(f.ScaleHeight(), 2000, rt::TwipsPerPixelY()) << id;
    }
}

TEST(FormDesign, MaximizedWithoutBorderCoversTheScreen) {
    rt::FormDesign d = EventForm::Design();
    d.border = rt::Border::None;
    d.windowState = rt::WindowState::Maximized;
    // The colour is set by the design, so the pixel read below checks it.
    d.backColor = RGB(0, 0, 0);
    EventForm f(d);
    f.Show();
    RECT r;
    GetWindowRect(f.hwnd(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    // A borderless maximized window covers the whole screen, not just the work area.
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(f.WindowState(), rt::WindowState::Maximized);
    EXPECT_EQ(f.BackColor(), RGB(0, 0, 0));
    // The back colour is what the window paints.
    HDC dc = GetDC(f.hwnd());
    // Forces an erase and a paint now, so that the pixel read sees the painted back colour.
    RedrawWindow(f.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
    ReleaseDC(f.hwnd(), dc);
}

TEST(FormDesign, PlacementAtTheDesignPositionOrCentredOnTheOwner) {
    rt::FormDesign d = EventForm::Design();
    d.border = rt::Border::FixedToolWindow;
    // With Design placement, this form must open at the screen's top-left corner.
    d.placement = rt::Placement::Design;
    EventForm corner(d);
    corner.Show();
    RECT r;
    GetWindowRect(corner.hwnd(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);

    rt::FormDesign small = EventForm::Design();
    small.clientWidth = 1500;
    small.clientHeight = 900;
    small.placement = rt::Placement::CenterOwner;
    EventForm centred(small);
    EventForm owner;
    owner.Show();
    owner.Move(1500, 1500, 6000, 4500);
    SetActiveWindow(owner.hwnd());  // Show centres on the window that was active
    centred.Show();
    RECT o, c;
    GetWindowRect(owner.hwnd(), &o);
    GetWindowRect(centred.hwnd(), &c);
    // The centres must agree to within a pixel, because halving an odd size can differ by one.
    EXPECT_NEAR((c.left + c.right) / 2, (o.left + o.right) / 2, 1);
    EXPECT_NEAR((c.top + c.bottom) / 2, (o.top + o.bottom) / 2, 1);
}

// Centred on its owner, a window is moved into the work area wherever it
// would stick out, and keeps its top-left corner inside when it is larger.
TEST(FormPlacement, CentredOnTheOwnerWithinTheWorkArea) {
    // The work area is 800 by 600, with its top-left corner at (100, 50).
    const RECT work{100, 50, 900, 650};
    const struct {
        const char* owner_at;
        RECT owner;
        SIZE size;
        POINT expected;
    } cases[] = {
        {"middle", {300, 200, 700, 500}, {300, 200}, {350, 250}},
        {"top, smaller than the window", {200, 50, 400, 100}, {300, 200}, {150, 50}},
        {"bottom-right corner", {700, 500, 1100, 800}, {300, 200}, {600, 450}},
        {"above and left of the work area", {-200, -100, 0, 0}, {300, 200}, {100, 50}},
        {"window as large as the work area", {0, 0, 200, 100}, {800, 600}, {100, 50}},
        {"window larger than the work area", {300, 200, 700, 500}, {1000, 700}, {100, 50}},
    };
    for (const auto& c : cases) {
        // In the middle row the owner's centre is (500, 350), so the 300 by 200 window starts at
        // (350, 250). In the bottom-right row centring gives (750, 550), and the edges are pulled
        // back to 900 and 650, which gives (600, 450).
        const POINT at = rt::CentredInWorkArea(c.owner, work, c.size);
        EXPECT_EQ(at.x, c.expected.x) << c.owner_at;
        EXPECT_EQ(at.y, c.expected.y) << c.owner_at;
    }
}

// A form shown modally runs what the test gives it once it is up.
class ModalForm : public EventForm {
public:
    using EventForm::EventForm;
    // Runs on the first Activate only and is then cleared, so later activations do nothing.
    std::function<void()> whileShown;
    // The window's owner, as seen from inside Activate.
    HWND ownerSeen = nullptr;

protected:
    void Form_Activate() override {
        ownerSeen = GetWindow(hwnd(), GW_OWNER);
        // Taken out before it runs, so that a reactivation during the run cannot start it again.
        auto run = std::move(whileShown);
        whileShown = nullptr;
        if (run) run();
    }
};

// A real dialog over an owner in the screen's bottom-right corner opens
// inside the work area; over a hidden owner it is centred on the work area.
TEST(FormPlacement, ADialogOpensInsideTheWorkArea) {
    rt::FormDesign small = EventForm::Design();
    small.placement = rt::Placement::CenterOwner;
    const RECT work = rt::WorkAreaOf(nullptr);
    // Shows a modal dialog over the owner, records its rectangle from inside Activate and unloads
    // it there, which ends ShowModal.
    const auto placedOver = [&](EventForm& owner) {
        ModalForm dialog(small);
        RECT placed{};
        dialog.whileShown = [&] {
            GetWindowRect(dialog.hwnd(), &placed);
            dialog.Unload();
        };
        dialog.ShowModal(&owner);
        return placed;
    };
    EventForm corner;
    corner.Show();
    // The owner sticks out past the work area's bottom-right corner, so centring on it would push
    // the dialog outside too.
    SetWindowPos(corner.hwnd(), nullptr, work.right - 100, work.bottom - 60, 400, 300, SWP_NOZORDER);
    RECT d = placedOver(corner);
    EXPECT_EQ(d.right, work.right);
    EXPECT_EQ(d.bottom, work.bottom);

    EventForm hidden;
    ASSERT_TRUE(hidden.Load());
    // A small owner that was loaded but never shown. The dialog must be centred on the work area
    // instead.
    SetWindowPos(hidden.hwnd(), nullptr, 0, 0, 112, 27, SWP_NOZORDER | SWP_NOACTIVATE);
    d = placedOver(hidden);
    EXPECT_NEAR((d.left + d.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((d.top + d.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

// Owned by the window it is shown over (the owner given, else the window
// that was active), it stays above that window and has no taskbar button
// of its own; it goes when its owner goes.
TEST(FormModal, OwnedByTheWindowItIsShownOver) {
    EventForm owner;
    owner.Show();
    ModalForm dialog;
    const struct {
        const char* way;
        bool loadedBefore;
        bool ownerGiven;
    } ways[] = {{"owner given", false, true}, {"active window", false, false}, {"loaded before", true, true}};
    for (const auto& w : ways) {
        if (w.loadedBefore) {
            ASSERT_TRUE(dialog.Load());
        }
        // Make the owner active so that the active-window way finds it.
        SetActiveWindow(owner.hwnd());
        dialog.whileShown = [&] { dialog.Unload(); };
        dialog.ShowModal(w.ownerGiven ? &owner : nullptr);
        EXPECT_EQ(dialog.ownerSeen, owner.hwnd()) << w.way;
        // Unloading from inside Activate must end ShowModal with the form unloaded.
        EXPECT_FALSE(dialog.IsLoaded()) << w.way;
    }
    bool stayed = true;
    // Unloading the owner while the dialog is up must unload the dialog as well.
    dialog.whileShown = [&] {
        owner.Unload();
        stayed = dialog.IsLoaded();
        dialog.Unload();
    };
    dialog.ShowModal(&owner);
    EXPECT_FALSE(stayed);
}

TEST(FormState, HideKeepsTheFormLoadedAndTheStateReadsBack) {
    EventForm f;
    f.Show();
    f.Hide();
    // Hide leaves the form loaded but invisible.
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    f.Show();
    EXPECT_TRUE(f.Visible());

    // Changing the state of a shown form keeps it visible.
    f.SetWindowState(rt::WindowState::Minimized);
    EXPECT_EQ(f.WindowState(), rt::WindowState::Minimized);
    f.SetWindowState(rt::WindowState::Normal);
    EXPECT_EQ(f.WindowState(), rt::WindowState::Normal);
    EXPECT_TRUE(f.Visible());

    // A hidden form keeps hidden and takes the state at its next showing.
    f.Hide();
    // On a hidden form the new state is stored and reads back at once, but it takes effect only at
    // the next Show.
    f.SetWindowState(rt::WindowState::Minimized);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.WindowState(), rt::WindowState::Minimized);
    f.Show();
    EXPECT_TRUE(IsIconic(f.hwnd()));
    f.SetWindowState(rt::WindowState::Normal);
    EXPECT_FALSE(IsIconic(f.hwnd()));
}

}  // namespace
