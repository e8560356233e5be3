#pragma once
// Screen size, twips per pixel, where centred windows go, and the mouse
// pointer.
#include <windows.h>

namespace rt {

constexpr int kTwipsPerInch = 1440;

// The screen's pixels per inch across and down, read once (96 when the
// screen does not say).
int PixelsPerInchX();
int PixelsPerInchY();

// From the screen's real pixels per inch (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
// The screen's size in twips.
int ScreenWidth();
int ScreenHeight();

// The work area (the screen less the taskbar) of the monitor a window is on,
// or of the primary monitor for none; in pixels.
RECT WorkAreaOf(HWND window);
// The top-left corner of a window of the given size (pixels) centred on a
// rectangle and moved, where it would stick out, into the work area, as the
// platform places its centred dialogs. A window larger than the work area
// keeps its top-left corner, and so its title bar, inside.
POINT CentredInWorkArea(const RECT& over, const RECT& workArea, SIZE size);

// The program-wide mouse pointer: the hourglass over every window of the
// program while a long operation runs, or the normal pointer.
bool IsHourglass();

// Shows the hourglass for one scope, however it is left (the only way to
// show it, so no error path can leave it on); at its end the pointer is put
// back as the scope found it, so a scope inside another (a handler run
// during a yield of a long operation) keeps the hourglass on.
class HourglassScope {
public:
    HourglassScope();
    ~HourglassScope();
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

private:
    bool before_;
};

}  // namespace rt
