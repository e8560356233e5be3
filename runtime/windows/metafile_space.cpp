/*
 * Follows the mapping that a metafile's records set up from logical units to device units, and
 * judges points and lengths against the frame. Each record's change of mode, origin, extent or
 * world transform updates the current mapping. Save and Restore keep copies of that mapping on a
 * stack of at most 4096. HoldsPoint and HoldsLength read the mapping as it stands when they are
 * called, so each record's changes must be applied before the records after it are tested.
 */
#include "metafile_space.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Mapping-mode numbers as records carry them; mode 1 is one logical unit per device unit.
constexpr uint32_t kText = 1, kLoMetric = 2, kHiMetric = 3, kLoEnglish = 4, kHiEnglish = 5, kTwips = 6,
                   kIsotropic = 7, kAnisotropic = 8;

// Millimetres in a logical unit of each mode of fixed units.
double MmPerUnit(uint32_t mode) {
    // Returns 0 for the scalable modes; SetMapMode asks only for modes 2 to 6.
    switch (mode) {
    case kLoMetric: return 0.1;
    case kHiMetric: return 0.01;
    case kLoEnglish: return 0.254;
    case kHiEnglish: return 0.0254;
    case kTwips: return 25.4 / 1440;
    default: return 0;
    }
}

constexpr size_t kMostSaved = 4096;

// a then b, for transforms applied to row vectors.
void Multiply(const double (&a)[6], const double (&b)[6], double (&out)[6]) {
    // Builds the result in r first, because ModifyWorld passes the current transform as both an
    // input and out. For example, a = translate by 5 and b = scale by 2 give {2,0,0,2,10,0}: the
    // point 0 lands on 10.
    const double r[6] = {a[0] * b[0] + a[1] * b[2],        a[0] * b[1] + a[1] * b[3],
                         a[2] * b[0] + a[3] * b[2],        a[2] * b[1] + a[3] * b[3],
                         a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
    std::copy(r, r + 6, out);
}

bool Finite(const double (&m)[6]) {
    return std::all_of(m, m + 6, [](double v) { return std::isfinite(v); });
}

}  // namespace

// Orders each side and relies on frame_ being declared before reach_. For example, {10,0,0,5}
// becomes {0,0,10,5} with a reach of 10.
DrawingSpace::DrawingSpace(DeviceRect frame, double devicePerMmX, double devicePerMmY)
    : frame_{std::min(frame.left, frame.right), std::min(frame.top, frame.bottom), std::max(frame.left, frame.right),
             std::max(frame.top, frame.bottom)},
      reach_(std::max(frame_.right - frame_.left, frame_.bottom - frame_.top)),
      perMmX_(devicePerMmX),
      perMmY_(devicePerMmY) {}

// The fixed modes set both extents; the isotropic one starts from those of
// tenths of a millimetre; the anisotropic one keeps what it finds.
void DrawingSpace::SetMapMode(uint32_t mode) {
    // A mode outside 1 to 8 leaves the whole mapping unchanged.
    if (mode < kText || mode > kAnisotropic) return;
    // Isotropic starts from the extents of tenths of a millimetre but is stored as 7, so Scale
    // later makes both axes equal.
    const uint32_t fixed = mode == kIsotropic ? kLoMetric : mode;
    if (fixed == kText) {
        now_.window.extX = now_.window.extY = now_.viewport.extX = now_.viewport.extY = 1;
    } else if (fixed != kAnisotropic) {
        const double mm = MmPerUnit(fixed);
        now_.window.extX = now_.window.extY = 1;
        now_.viewport.extX = perMmX_ * mm;
        // For example, at 96/25.4 ≈ 3.78 device units per mm, hundredths of a millimetre give
        // 0.0378 across and -0.0378 down.
        now_.viewport.extY = -perMmY_ * mm;  // up the page
    }
    now_.mode = mode;
}

// Extents change only in the scalable modes, and never to 0.
void DrawingSpace::SetExt(Extent& e, double x, double y) {
    if ((now_.mode != kIsotropic && now_.mode != kAnisotropic) || x == 0 || y == 0) return;
    e.extX = x;
    e.extY = y;
}

void DrawingSpace::ScaleExt(Extent& e, double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    // Truncation can reach 0, which SetExt then ignores: an extent of 3 scaled by 1/4 gives 0.75,
    // then 0, and stays 3.
    SetExt(e, std::trunc(e.extX * xNum / xDenom), std::trunc(e.extY * yNum / yDenom));
}

void DrawingSpace::SetWindowOrg(double x, double y) { now_.window = {x, y, now_.window.extX, now_.window.extY}; }
void DrawingSpace::SetViewportOrg(double x, double y) {
    now_.viewport = {x, y, now_.viewport.extX, now_.viewport.extY};
}
// Offsets add to the current origin and keep the extents.
void DrawingSpace::OffsetWindowOrg(double x, double y) { SetWindowOrg(now_.window.orgX + x, now_.window.orgY + y); }
void DrawingSpace::OffsetViewportOrg(double x, double y) {
    SetViewportOrg(now_.viewport.orgX + x, now_.viewport.orgY + y);
}
void DrawingSpace::SetWindowExt(double x, double y) { SetExt(now_.window, x, y); }
void DrawingSpace::SetViewportExt(double x, double y) { SetExt(now_.viewport, x, y); }
void DrawingSpace::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
    ScaleExt(now_.window, xNum, xDenom, yNum, yDenom);
}
void DrawingSpace::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
    ScaleExt(now_.viewport, xNum, xDenom, yNum, yDenom);
}

bool DrawingSpace::SetWorld(const double (&m)[6]) {
    if (!Finite(m)) return false;
    std::copy(m, m + 6, now_.world);
    return true;
}

bool DrawingSpace::ModifyWorld(const double (&m)[6], uint32_t mode) {
    if (!Finite(m)) return false;
    switch (mode) {
    case 1: {
        const double identity[6] = {1, 0, 0, 1, 0, 0};
        return SetWorld(identity);
    }
    // Mode 2 applies m first and then the old world transform to each point; mode 3 does the
    // reverse.
    case 2: Multiply(m, now_.world, now_.world); break;
    case 3: Multiply(now_.world, m, now_.world); break;
    case 4: return SetWorld(m);
    default: break;
    }
    return true;
}

bool DrawingSpace::Save() {
    if (saved_.size() >= kMostSaved) return false;
    saved_.push_back(now_);
    return true;
}

bool DrawingSpace::Restore(int32_t which) {
    const int64_t depth = static_cast<int64_t>(saved_.size());
    // With 3 states saved, -1 returns to the third and leaves 2 saved; 1 returns to the first and
    // empties the stack; 0 fails.
    const int64_t keep = which < 0 ? depth + which : static_cast<int64_t>(which) - 1;
    if (keep < 0 || keep >= depth) return false;
    now_ = saved_[static_cast<size_t>(keep)];
    saved_.resize(static_cast<size_t>(keep));
    return true;
}

void DrawingSpace::Scale(double& x, double& y) const {
    // The window extents are never 0: they start at 1, the fixed modes set 1, and SetExt refuses
    // 0.
    x = now_.viewport.extX / now_.window.extX;
    y = now_.viewport.extY / now_.window.extY;
    if (now_.mode == kIsotropic) {
        // For example, 2 and -3 become 2 and -2.
        const double both = std::min(std::fabs(x), std::fabs(y));
        x = std::copysign(both, x);
        y = std::copysign(both, y);
    }
}

bool DrawingSpace::HoldsPoint(double x, double y) const {
    const double* w = now_.world;
    double scaleX = 0, scaleY = 0;
    Scale(scaleX, scaleY);
    // The world transform applies first, then the window origin, the scale and the viewport
    // origin.
    const double deviceX = (w[0] * x + w[2] * y + w[4] - now_.window.orgX) * scaleX + now_.viewport.orgX;
    const double deviceY = (w[1] * x + w[3] * y + w[5] - now_.window.orgY) * scaleY + now_.viewport.orgY;
    // Written so that a product that is no number fails.
    return deviceX >= frame_.left - reach_ && deviceX <= frame_.right + reach_ && deviceY >= frame_.top - reach_ &&
           deviceY <= frame_.bottom + reach_;
}

bool DrawingSpace::HoldsLength(double length) const {
    const double* w = now_.world;
    double scaleX = 0, scaleY = 0;
    Scale(scaleX, scaleY);
    // The most the mapping stretches any length, or a little more.
    const double stretch = std::hypot(std::hypot(w[0] * scaleX, w[1] * scaleY), std::hypot(w[2] * scaleX, w[3] * scaleY));
    // Three times reach_ is the widest span HoldsPoint admits: one reach beyond each side of a
    // frame no wider than reach_. With the identity mapping the stretch is √2, so a frame of 100
    // admits lengths up to about 212.
    return std::fabs(length) * stretch <= 3 * reach_;
}

}  // namespace rt
