/*
 * Exercises the runtime's form controls on real windows: label fonts, auto size and transparency,
 * tab stops, tooltips, mouse hit testing, icon masks, picture buttons and the tray-icon record.
 * Most tests build their own form, show or load it, and then read back what the platform reports
 * (font handles, pixels, tooltip text, hit-test codes) instead of relying on the controls'
 * properties alone. Pixel tests force a synchronous repaint before sampling, since a freshly shown
 * window may not have painted yet.
 */
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "pump.h"
#include "rt/buttons.h"
#include "rt/form.h"
#include "rt/label.h"
#include "rt/screen.h"
#include "rt/tray_icon.h"

namespace {

// Draws a size-by-size box in RGB(0,128,0) and black. The picture-button test looks for that green
// among the button's pixels, and the same drawing serves as the form's icon.
void DrawDot(HDC dc, int size) { rt::DrawBox(dc, 0, 0, size, size, RGB(0, 128, 0), RGB(0, 0, 0)); }

class ControlForm : public rt::Form {
public:
    // lblSmall sizes itself to its caption, and lblOnBlack paints white text with no background of
    // its own over the black back colour that Design sets.
    ControlForm() : rt::Form(Design()), lblSmall({.autoSize = true}), lblOnBlack({.transparent = true, .foreColor = RGB(255, 255, 255)}) {
        Place(lblSmall, rt::ControlDesign{60, 60, 0, 0, "Status:"}.WithFont("Small Fonts", 6.75f));
        // The face named here is not installed, and the test expects the 13.5-point height and the
        // 1395 by 165 size to survive the font falling back.
        Place(lblMissingFont, rt::ControlDesign{60, 400, 1395, 165, "x"}.WithFont("No Such Face", 13.5f));
        Place(lblOnBlack, {60, 700, 1395, 360, "00:00"});
        // The last field is the tooltip that the tooltip tests read back ("Stop" for btnStop,
        // whose caption is "&Stop").
        Place(btnPlay, {1740, 60, 915, 915, "&Play", 0, "Play"});
        Place(btnStop, {1740, 1080, 915, 315, "&Stop", 1, "Stop"});
        // Gives btnPlay a 32-pixel DrawDot picture, which the picture-button test expects to see
        // painted alongside the caption.
        btnPlay.SetPicture(rt::IconFor(DrawDot, 32));
    }
    static rt::FormDesign Design() {
        rt::FormDesign d;
        d.clientWidth = 3000;
        d.clientHeight = 1600;
        d.backColor = RGB(0, 0, 0);
        d.icon = DrawDot;
        return d;
    }
    rt::Label lblSmall;
    rt::Label lblMissingFont;
    rt::Label lblOnBlack;
    rt::CommandButton btnPlay;
    rt::CommandButton btnStop;
};

// Reads the logical height of the font the control reports through WM_GETFONT; a negative value is
// a character height in pixels.
LONG FontHeight(HWND control) {
    LOGFONTA lf{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf.lfHeight;
}

// Converts points to a negative character height at the screen's vertical pixels per inch. At 96
// ppi, 6.75 points gives -lround(9.0) = -9 and 13.5 points gives -18.
LONG PointsToHeight(double points) {
    HDC dc = GetDC(nullptr);
    int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return -std::lround(points * ppi / 72.0);
}

TEST(Controls, LabelsTakeTheirOwnFontAndAMissingFaceKeepsTheDesignedSize) {
    ControlForm f;
    f.Show();
    // Both sides go through the same conversion, so the expectation holds at any screen DPI.
    EXPECT_EQ(FontHeight(f.lblSmall.hwnd()), PointsToHeight(6.75));
    EXPECT_EQ(FontHeight(f.lblMissingFont.hwnd()), PointsToHeight(13.5));
    EXPECT_EQ(f.lblMissingFont.Width(), 1395);
    EXPECT_EQ(f.lblMissingFont.Height(), 165);
    // Auto size follows the caption.
    const int narrow = f.lblSmall.Width();
    EXPECT_GT(narrow, 0);
    // A longer caption must widen an auto-sized label.
    f.lblSmall.SetCaption("Status: CD Missing");
    EXPECT_GT(f.lblSmall.Width(), narrow);
}

// The text is drawn in the label's colour straight onto what lies behind it.
TEST(Controls, ATransparentLabelShowsItsContainerBehindItsText) {
    ControlForm f;
    f.Show();
    HWND h = f.lblOnBlack.hwnd();
    // Erases and repaints the form and all its children now, so the pixels read below are painted
    // ones and not whatever the window held before its first paint.
    RedrawWindow(f.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC dc = GetDC(h);
    RECT r;
    GetClientRect(h, &r);
    int white = 0, black = 0, other = 0;
    for (int y = 0; y < r.bottom; ++y) {
        for (int x = 0; x < r.right; ++x) {
            // Pixels that are neither white nor black, such as smoothed text edges, count as other
            // and affect neither expectation.
            COLORREF c = GetPixel(dc, x, y);
            if (c == RGB(255, 255, 255)) ++white;
            else if (c == RGB(0, 0, 0)) ++black;
            else ++other;
        }
    }
    ReleaseDC(h, dc);
    EXPECT_GT(white, 0);
    // Black outnumbering white shows that the form's black back colour comes through the label
    // around its text.
    EXPECT_GT(black, white);
    EXPECT_EQ(f.lblOnBlack.ForeColor(), RGB(255, 255, 255));
    f.lblOnBlack.SetForeColor(RGB(255, 0, 0));
    EXPECT_EQ(f.lblOnBlack.ForeColor(), RGB(255, 0, 0));
}

TEST(Controls, TabStopsSwitchAtRunTime) {
    ControlForm f;
    f.Show();
    EXPECT_TRUE(f.btnStop.TabStop());
    f.btnStop.SetTabStop(false);
    EXPECT_FALSE(f.btnStop.TabStop());
    // With Stop out of the tab order, the search after Play wraps back to Play itself, which means
    // no other control here is a tab stop.
    EXPECT_EQ(GetNextDlgTabItem(f.hwnd(), f.btnPlay.hwnd(), FALSE), f.btnPlay.hwnd());
    f.btnStop.SetTabStop(true);
    EXPECT_EQ(GetNextDlgTabItem(f.hwnd(), f.btnPlay.hwnd(), FALSE), f.btnStop.hwnd());
}

// Asks the form's tooltip window for the text of the tool registered under the form's handle with
// the control's handle as its id. The V1 size is the smallest record that every common-controls
// version accepts, and wParam carries the buffer's size.
std::string ToolTipText(const rt::Form& f, HWND control) {
    char text[128] = {};
    TOOLINFOA ti{};
    ti.cbSize = TTTOOLINFOA_V1_SIZE;
    ti.hwnd = f.hwnd();
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = text;
    SendMessageA(f.ToolTipWindow(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
    return text;
}

TEST(Controls, ToolTipsChangeAtRunTime) {
    ControlForm f;
    f.Show();
    EXPECT_EQ(ToolTipText(f, f.btnStop.hwnd()), "Stop");
    f.btnStop.SetToolTip("Back To Tray");
    EXPECT_EQ(ToolTipText(f, f.btnStop.hwnd()), "Back To Tray");
    f.lblSmall.SetToolTip("new");  // a control designed without one gets one
    EXPECT_EQ(ToolTipText(f, f.lblSmall.hwnd()), "new");
}

// A window with labels over its background, as the about box and the list
// window have them.
class LabelForm : public rt::Form {
public:
    // lblThrough is made to pass mouse messages on to what lies under it, and fraSep is a 75-high
    // line spanning the full 3000 width.
    LabelForm() : rt::Form(ControlForm::Design()), lblThrough({.mouseThrough = true}) {
        Place(lblTitle, {120, 120, 1500, 300, "Title", -1, "Product Title"});
        Place(lblThrough, {120, 600, 1500, 300, "over a picture"});
        Place(fraSep, {0, 1000, 3000, 75});
    }
    rt::Label lblTitle;
    rt::Label lblThrough;
    rt::Frame fraSep;
};

// WM_NCHITTEST takes screen coordinates, hence the window rectangle rather than the client one.
POINT CentreOnScreen(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Labels and separator lines take the mouse (their clicks are not the
// window's background's); a label made to let it through does not.
TEST(Controls, LabelsTakeTheMouseUnlessMadeToLetItThrough) {
    LabelForm f;
    f.Show();
    const struct {
        const rt::Control& control;
        LRESULT hit;
    } cases[] = {{f.lblTitle, HTCLIENT}, {f.fraSep, HTCLIENT}, {f.lblThrough, HTTRANSPARENT}};
    for (const auto& c : cases) {
        const POINT p = CentreOnScreen(c.control.hwnd());
        // HTTRANSPARENT makes the system hand the mouse to the window beneath, while HTCLIENT
        // keeps it at the control.
        EXPECT_EQ(SendMessageA(c.control.hwnd(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), c.hit) << c.control.Caption();
    }
}

// With the mouse resting on a label, its tooltip shows.
TEST(Controls, ALabelsToolTipShowsUnderTheMouse) {
    LabelForm f;
    f.Show();
    // Topmost, so that no other window covers the label while the real cursor rests on it.
    SetWindowPos(f.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const POINT p = CentreOnScreen(f.lblTitle.hwnd());
    SetCursorPos(p.x, p.y);
    HWND tip = f.ToolTipWindow();
    // The tooltip appears only after its hover delay, which needs messages pumped; 5000 is the
    // limit handed to PumpUntil.
    EXPECT_TRUE(rt_test::PumpUntil([&] { return IsWindowVisible(tip) != FALSE; }, 5000));
    TOOLINFOA ti{};
    ti.cbSize = TTTOOLINFOA_V1_SIZE;
    // A nonzero answer means a tool is current, and its id must be the label's handle, so the tip
    // shown belongs to lblTitle and not to the form.
    ASSERT_TRUE(SendMessageA(tip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(ti.uId, reinterpret_cast<UINT_PTR>(f.lblTitle.hwnd()));
    EXPECT_EQ(ToolTipText(f, f.lblTitle.hwnd()), "Product Title");
    // Moves the cursor away so it does not rest over the windows of later tests.
    SetCursorPos(0, 0);
}

// The white centre checks that white inside a picture is not taken as transparent, and the row
// just inside the top edge holds the drawn outline.
void DrawRing(HDC dc, int size) { rt::DrawEllipse(dc, 0, 0, size, size, RGB(255, 255, 255), RGB(0, 0, 160)); }

// What an icon shows on a ground of the given colour, drawn as a window's
// caption draws it or as a disabled button greys it.
COLORREF ShownAt(HICON icon, int size, COLORREF ground, bool disabled, int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap must match the screen and not the memory DC, whose default bitmap is monochrome.
    HBITMAP bmp = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    HBRUSH brush = CreateSolidBrush(ground);
    RECT r{0, 0, size, size};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    if (disabled) {
        // DSS_DISABLED greys the icon the way a disabled button shows it; with no brush or
        // callback, the icon handle travels in the LPARAM.
        DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, 0, 0, size, size, DST_ICON | DSS_DISABLED);
    } else {
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    }
    const COLORREF c = GetPixel(dc, x, y);
    // The bitmap is selected out before it is deleted, since a bitmap still selected into a DC
    // cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return c;
}

// An icon keeps the shape of its picture, white inside it included: the
// ground shows at its corner, also when it is greyed as disabled.
TEST(Controls, AnIconIsTransparentOutsideItsPicture) {
    for (int size : {16, 32}) {
        HICON icon = rt::IconFor(DrawRing, size);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo hands back new mask and colour bitmaps that the caller owns, hence the
        // deletes below; a monochrome icon has no colour bitmap.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, info.hbmMask);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << size;  // the AND mask keeps the ground
        // Black in the mask at the centre means the picture covers that spot, its white included.
        EXPECT_EQ(GetPixel(dc, size / 2, size / 2), RGB(0, 0, 0)) << size;
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);

        const COLORREF ground = RGB(200, 40, 40);
        // Drawn normally, the corner shows the ground and the centre keeps its white.
        EXPECT_EQ(ShownAt(icon, size, ground, false, 0, 0), ground) << size;
        EXPECT_EQ(ShownAt(icon, size, ground, false, size / 2, size / 2), RGB(255, 255, 255)) << size;
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        EXPECT_EQ(ShownAt(icon, size, face, true, 0, 0), face) << size;
        EXPECT_NE(ShownAt(icon, size, face, true, size / 2, 1), face) << size;  // the greyed ring
    }
}

TEST(Controls, AButtonWithAPictureShowsPictureAndCaption) {
    ControlForm f;
    f.Show();
    // The picture button is expected to be owner-drawn yet to keep its caption, access-key
    // ampersand and all.
    EXPECT_EQ(GetWindowLongPtrA(f.btnPlay.hwnd(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(f.btnPlay.Caption(), "&Play");
    RedrawWindow(f.btnPlay.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(f.btnPlay.hwnd());
    RECT r;
    GetClientRect(f.btnPlay.hwnd(), &r);
    bool green = false;
    for (int y = 0; y < r.bottom && !green; ++y) {
        // Stops at the first pixel of DrawDot's green, which shows the picture was painted.
        for (int x = 0; x < r.right && !green; ++x) green = GetPixel(dc, x, y) == RGB(0, 128, 0);
    }
    ReleaseDC(f.btnPlay.hwnd(), dc);
    EXPECT_TRUE(green);
    int clicks = 0;
    f.btnPlay.Click = [&] { ++clicks; };
    // BM_CLICK goes through the button's own click handling, which must reach the Click callback
    // exactly once.
    SendMessageA(f.btnPlay.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
}

#ifndef _WIN64
// On 32-bit builds the record is six 4-byte fields plus a 64-byte tip, so 6 × 4 + 64 = 88. On
// 64-bit the handles grow, so no size is checked there.
static_assert(sizeof(rt::TrayIconData) == 88);
#endif

TEST(TrayIcon, TheRecordHoldsOwnerIconCallbackAndABoundedTip) {
    ControlForm f;
    // The form's window must exist so that its handle can own the icon.
    ASSERT_TRUE(f.Load());
    rt::TrayIcon icon;
    icon.Setup(f.hwnd(), f.Icon(16), "Quick Tip");
    const rt::TrayIconData& d = icon.Data();
    EXPECT_EQ(d.cbSize, sizeof(rt::TrayIconData));
    EXPECT_EQ(d.hWnd, f.hwnd());
    EXPECT_EQ(d.uID, 1u);
    // 7 is NIF_MESSAGE | NIF_ICON | NIF_TIP (1 + 2 + 4), so the callback message, the icon and the
    // tip all count.
    EXPECT_EQ(d.uFlags, 7u);
    // The shell sends this message to the owner for mouse activity on the icon, with the actual
    // mouse message in lParam.
    EXPECT_EQ(d.uCallbackMessage, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(d.hIcon, f.Icon(16));
    EXPECT_STREQ(d.szTip, "Quick Tip");
    EXPECT_EQ(d.szTip[63], ' ');  // blank-filled after the NUL

    // A tip as long as the field keeps its NUL: the shell never reads past it.
    icon.Setup(f.hwnd(), f.Icon(16), std::string(80, 'x'));
    // An 80-character tip is cut to 63 characters so that the 64th byte stays the NUL.
    EXPECT_EQ(std::strlen(icon.Data().szTip), 63u);

    ASSERT_TRUE(icon.Add());
    EXPECT_TRUE(icon.Shown());
    // Delete removes the icon that was added; a second call finds nothing left to remove and
    // fails.
    EXPECT_TRUE(icon.Delete());
    EXPECT_FALSE(icon.Delete());  // gone already
}

}  // namespace
