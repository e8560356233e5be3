/*
 * Canvas owns a bitmap kept selected in a memory dc; BitmapDC holds that dc and the object it
 * displaced. Closing restores that object and deletes the dc, before the destructor deletes the
 * bitmap or Take gives it away.
 */
#include "rt/canvas.h"

#include <utility>

namespace rt {
namespace {

// A memory dc's bitmap is monochrome; a bitmap like the screen's is made
// with the screen's dc.
HBITMAP CompatibleBitmap(HDC like, int width, int height) {
    if (like) return CreateCompatibleBitmap(like, width, height);
    HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

// old_ stays null when the dc or the bitmap is missing, so Close skips restoring.
BitmapDC::BitmapDC(HDC like, HBITMAP bitmap)
    : dc_(CreateCompatibleDC(like)), old_(dc_ && bitmap ? SelectObject(dc_, bitmap) : nullptr) {}

void BitmapDC::Close() {
    if (old_) SelectObject(dc_, old_);
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    // Cleared so the destructor's Close after Take does nothing.
    old_ = nullptr;
}

Canvas::Canvas(HDC like, int width, int height) : Canvas(like, CompatibleBitmap(like, width, height)) {}

Canvas::Canvas(HBITMAP bitmap) : Canvas(nullptr, bitmap) {}

Canvas::Canvas(HDC like, HBITMAP bitmap) : bitmap_(bitmap), dc_(like, bitmap) {}

Canvas::~Canvas() {
    dc_.Close();
    if (bitmap_) DeleteObject(bitmap_);
}

HBITMAP Canvas::Take() {
    dc_.Close();
    return std::exchange(bitmap_, nullptr);
}

}  // namespace rt
