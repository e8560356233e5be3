#pragma once
// Drawing in memory: a memory dc with a bitmap selected into it, for one
// drawing; the dc's own bitmap is put back and the dc deleted at the end.
#include <windows.h>

namespace rt {

// A memory dc compatible with `like` (the screen for null) with a bitmap
// selected into it; the bitmap stays its owner's.
class BitmapDC {
public:
    BitmapDC(HDC like, HBITMAP bitmap);
    ~BitmapDC() { Close(); }
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;

    // False when the bitmap could not be selected (none, or in another dc).
    explicit operator bool() const { return old_ != nullptr; }
    HDC dc() const { return dc_; }
    // Ends the drawing now: the bitmap leaves the dc, which is deleted.
    void Close();

private:
    HDC dc_;
    HGDIOBJ old_;
};

// An off-screen canvas: a bitmap of its own, drawn on in a memory dc, then
// copied elsewhere or handed over. A bitmap not handed over is deleted.
class Canvas {
public:
    // A bitmap of width x height pixels compatible with `like` (the screen
    // for null).
    Canvas(HDC like, int width, int height);
    // A bitmap made elsewhere (a DIB section, a monochrome mask), which the
    // canvas now owns.
    explicit Canvas(HBITMAP bitmap);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when there is nothing to draw on (no bitmap or no dc).
    explicit operator bool() const { return static_cast<bool>(dc_); }
    HDC dc() const { return dc_.dc(); }
    HBITMAP bitmap() const { return bitmap_; }
    // Ends the drawing: the bitmap leaves the dc and stays the canvas's.
    void Finish() { dc_.Close(); }
    // Ends the drawing and hands the bitmap over to the caller.
    HBITMAP Take();

private:
    Canvas(HDC like, HBITMAP bitmap);

    HBITMAP bitmap_;
    BitmapDC dc_;
};

}  // namespace rt
