/*
 * Converts between twips and screen pixels using the display's pixels per inch, read once per
 * axis, and reports the screen's size in twips. It also finds the work area of a window's monitor
 * and centres a window over a rectangle while keeping it inside that work area. Finally it shows
 * or hides the wait cursor and keeps a flag that only SetHourglass and IsHourglass touch.
 */
#include "rt/screen.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

int PixelsPerInch(int index) {
    HDC dc = GetDC(nullptr);
    // Falls back to 96 when there is no screen device context or the device reports no positive
    // value, so the divisions below never divide by zero.
    int ppi = dc ? GetDeviceCaps(dc, index) : 96;
    if (dc) ReleaseDC(nullptr, dc);
    return ppi > 0 ? ppi : 96;
}

int PpiX() {
    // A function-local static is initialised on the first call only, so later display changes are
    // not seen.
    static const int ppi = PixelsPerInch(LOGPIXELSX);
    return ppi;
}
int PpiY() {
    static const int ppi = PixelsPerInch(LOGPIXELSY);
    return ppi;
}

bool g_hourglass = false;

}  // namespace

double TwipsPerPixelX() { return double(kTwipsPerInch) / PpiX(); }
double TwipsPerPixelY() { return double(kTwipsPerInch) / PpiY(); }
// std::lround rounds halves away from zero: at 15 twips per pixel, 22 twips give 1 pixel (1.47)
// and 23 give 2 (1.53).
int TwipsToPixelsX(int twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(int twips) { return int(std::lround(twips / TwipsPerPixelY())); }
int PixelsToTwipsX(int pixels) { return int(std::lround(pixels * TwipsPerPixelX())); }
int PixelsToTwipsY(int pixels) { return int(std::lround(pixels * TwipsPerPixelY())); }
int ScreenWidth() { return PixelsToTwipsX(GetSystemMetrics(SM_CXSCREEN)); }
int ScreenHeight() { return PixelsToTwipsY(GetSystemMetrics(SM_CYSCREEN)); }

RECT WorkAreaOf(HWND window) {
    // With no window, the monitor holding point 0,0 is used, falling back to the primary one.
    HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                              : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
    // Without monitor information, the whole primary screen stands in for the work area.
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

POINT CentredInWorkArea(const RECT& over, const RECT& workArea, SIZE size) {
    // The far edge first, then the near one: the near edge wins when the
    // window is larger than the work area.
    const auto inside = [](LONG at, LONG low, LONG high) { return std::max(low, std::min(at, high)); };
    const LONG x = over.left + ((over.right - over.left) - size.cx) / 2;
    const LONG y = over.top + ((over.bottom - over.top) - size.cy) / 2;
    // Example: over spans 0..800 and size.cx is 300, so x is 250, inside 0..700 for a work area
    // 0..1000; a 1200-wide window gives a high of -200, then max(0, -200) gives 0.
    return {inside(x, workArea.left, workArea.right - size.cx), inside(y, workArea.top, workArea.bottom - size.cy)};
}

void SetHourglass(bool on) {
    g_hourglass = on;
    // Take effect now, not only at the next mouse move.
    SetCursor(LoadCursor(nullptr, on ? IDC_WAIT : IDC_ARROW));
}

bool IsHourglass() { return g_hourglass; }

}  // namespace rt
