// The records of enhanced metafiles.
#include <cstring>
#include <vector>

#include "metafile_records.h"
#include "picture_formats.h"

namespace rt {
namespace {

// Record types, in the order of their numbers.
enum : uint32_t {
    kPolyBezier = 2, kPolygon, kPolyline, kPolyBezierTo, kPolylineTo, kPolyPolyline, kPolyPolygon,
    kSetWindowExtEx, kSetWindowOrgEx, kSetViewportExtEx, kSetViewportOrgEx, kSetBrushOrgEx, kEof, kSetPixelV,
    kSetMapperFlags, kSetMapMode, kSetBkMode, kSetPolyFillMode, kSetRop2, kSetStretchBltMode, kSetTextAlign,
    kSetColorAdjustment, kSetTextColor, kSetBkColor, kOffsetClipRgn, kMoveToEx, kSetMetaRgn, kExcludeClipRect,
    kIntersectClipRect, kScaleViewportExtEx, kScaleWindowExtEx, kSaveDC, kRestoreDC, kSetWorldTransform,
    kModifyWorldTransform, kSelectObject, kCreatePen, kCreateBrushIndirect, kDeleteObject, kAngleArc, kEllipse,
    kRectangle, kRoundRect, kArc, kChord, kPie, kSelectPalette, kCreatePalette, kSetPaletteEntries,
    kResizePalette, kRealizePalette, kExtFloodFill, kLineTo, kArcTo, kPolyDraw, kSetArcDirection, kSetMiterLimit,
    kBeginPath, kEndPath, kCloseFigure, kFillPath, kStrokeAndFillPath, kStrokePath, kFlattenPath, kWidenPath,
    kSelectClipPath, kAbortPath, kGdiComment = 70, kFillRgn, kFrameRgn, kInvertRgn, kPaintRgn, kExtSelectClipRgn,
    kBitBlt, kStretchBlt, kMaskBlt, kPlgBlt, kSetDIBitsToDevice, kStretchDIBits, kExtCreateFontIndirectW,
    kExtTextOutA, kExtTextOutW, kPolyBezier16, kPolygon16, kPolyline16, kPolyBezierTo16, kPolylineTo16,
    kPolyPolyline16, kPolyPolygon16, kPolyDraw16, kCreateMonoBrush, kCreateDibPatternBrushPt, kExtCreatePen,
    kPolyTextOutA, kPolyTextOutW, kSetIcmMode, kCreateColorSpace, kSetColorSpace, kDeleteColorSpace, kGlsRecord,
    kGlsBoundedRecord, kPixelFormat, kDrawEscape, kExtEscape, kSmallTextOut = 108, kForceUfiMapping,
    kNamedEscape, kColorCorrectPalette, kSetIcmProfileA, kSetIcmProfileW, kAlphaBlend, kSetLayout,
    kTransparentBlt, kGradientFill = 118, kSetLinkedUfis, kSetTextJustification, kColorMatchToTargetW,
    kCreateColorSpaceW,
};

static_assert(kAbortPath == 68 && kStretchDIBits == 81 && kSetLayout == 115 && kCreateColorSpaceW == 122);

// An object index with this bit names one of the platform's stock objects,
// of which there are 20.
constexpr uint32_t kStockObject = 0x80000000, kLastStockObject = kStockObject + 19;
constexpr uint32_t kPaletteIndexes = 1;  // colour table of 16-bit palette indexes
constexpr uint32_t kNoRect = 0x100, kSmallChars = 0x200, kPairsOfSpacing = 0x2000;  // text options
constexpr uint32_t kTriangles = 2;  // gradient mode

struct PointLayout {
    size_t stride;  // bytes from one point to the next
    bool shortCoordinates;
};
constexpr PointLayout kLongPoints{8, false}, kShortPoints{4, true};

// One record at a time, with the object table and the drawing space the
// records before it left.
class EnhRecordCheck {
public:
    EnhRecordCheck(uint32_t handles, DrawingSpace& space, uint64_t mostPixels)
        : held_(handles), space_(space), mostPixels_(mostPixels) {}

    bool Sound(const PictureBytes& r);

private:
    // Slot 0 is the metafile's own. An object made over one that was not
    // deleted stays with the process for good, as many as the records make.
    bool Creates(uint32_t slot) {
        if (slot < 1 || slot >= held_.size() || held_[slot]) return false;
        held_[slot] = true;
        return true;
    }
    bool Deletes(uint32_t slot) {
        if (slot < 1 || slot >= held_.size()) return false;  // never a stock object
        held_[slot] = false;
        return true;
    }
    bool Names(uint32_t slot) const {
        return (slot >= kStockObject && slot <= kLastStockObject) || slot < held_.size();
    }
    static double Long(const PictureBytes& r, size_t at) { return r.Signed32(at); }

    bool Points(const PictureBytes& r, size_t at, uint64_t count, PointLayout layout) const;
    bool Point(const PictureBytes& r, size_t at) const { return Points(r, at, 1, kLongPoints); }
    // A rectangle of left, top, right, bottom: all four corners.
    bool Box(const PictureBytes& r, size_t at) const;
    bool PolyPoly(const PictureBytes& r, PointLayout layout) const;
    bool PolyDraw(const PictureBytes& r, PointLayout layout) const;
    bool Gradient(const PictureBytes& r) const;
    // The bitmap a blit or a brush names by offsets and sizes at `at`;
    // absent when all four are 0.
    bool Bitmap(const PictureBytes& r, uint32_t usage, size_t at, bool required = false) const;
    bool Text(const PictureBytes& r, size_t at, bool wide) const;
    bool PolyText(const PictureBytes& r, bool wide) const;
    bool Region(const PictureBytes& r, size_t at, uint32_t size) const;
    bool World(const PictureBytes& r, uint32_t mode);
    // A change of the mapping by the record's x and y from offset 8, or by
    // its x numerator and denominator then y's.
    bool Set(const PictureBytes& r, void (DrawingSpace::*set)(double, double)) {
        (space_.*set)(Long(r, 8), Long(r, 12));
        return true;
    }
    bool Scale(const PictureBytes& r, void (DrawingSpace::*scale)(double, double, double, double)) {
        (space_.*scale)(Long(r, 8), Long(r, 12), Long(r, 16), Long(r, 20));
        return true;
    }

    std::vector<bool> held_;
    DrawingSpace& space_;
    uint64_t mostPixels_;
};

bool EnhRecordCheck::Points(const PictureBytes& r, size_t at, uint64_t count, PointLayout layout) const {
    if (count > 0 && !r.Has(at, (count - 1) * layout.stride + (layout.shortCoordinates ? 4 : 8))) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const size_t p = at + static_cast<size_t>(i * layout.stride);
        const bool held = layout.shortCoordinates ? space_.HoldsPoint(r.Signed16(p), r.Signed16(p + 2))
                                                  : space_.HoldsPoint(r.Signed32(p), r.Signed32(p + 4));
        if (!held) return false;
    }
    return true;
}

bool EnhRecordCheck::Box(const PictureBytes& r, size_t at) const {
    const double left = Long(r, at), top = Long(r, at + 4), right = Long(r, at + 8), bottom = Long(r, at + 12);
    return space_.HoldsPoint(left, top) && space_.HoldsPoint(right, top) && space_.HoldsPoint(left, bottom) &&
           space_.HoldsPoint(right, bottom);
}

// Bounds, the count of polygons, the count of points, each polygon's count,
// the points: the polygons take no more points than there are.
bool EnhRecordCheck::PolyPoly(const PictureBytes& r, PointLayout layout) const {
    const uint64_t polygons = r.Little32(24), points = r.Little32(28);
    if (!r.Has(32, polygons * 4)) return false;
    uint64_t taken = 0;
    for (uint64_t i = 0; i < polygons; ++i) taken += r.Little32(32 + static_cast<size_t>(i) * 4);
    return taken <= points && Points(r, 32 + static_cast<size_t>(polygons) * 4, points, layout);
}

// Bounds, the count, the points, then one type byte for each.
bool EnhRecordCheck::PolyDraw(const PictureBytes& r, PointLayout layout) const {
    const uint64_t count = r.Little32(24);
    return Points(r, 28, count, layout) && r.Has(28 + count * layout.stride, count);
}

// Bounds, the counts of vertices and of shapes, the mode, the vertices of 16
// bytes (a point and a colour), then the shapes, each naming vertices.
bool EnhRecordCheck::Gradient(const PictureBytes& r) const {
    const uint64_t vertices = r.Little32(24), shapes = r.Little32(28);
    const uint64_t corners = r.Little32(32) == kTriangles ? 3 : 2;
    const uint64_t shapesAt = 36 + vertices * 16;
    if (!Points(r, 36, vertices, {16, false}) || !r.Has(shapesAt, shapes * corners * 4)) return false;
    for (uint64_t i = 0; i < shapes * corners; ++i) {
        if (r.Little32(static_cast<size_t>(shapesAt + i * 4)) >= vertices) return false;
    }
    return true;
}

// At `at`: the header's offset and size, the pixels' offset and size.
bool EnhRecordCheck::Bitmap(const PictureBytes& r, uint32_t usage, size_t at, bool required) const {
    const uint32_t headerAt = r.Little32(at), headerSize = r.Little32(at + 4);
    const uint32_t pixelsAt = r.Little32(at + 8), pixelsSize = r.Little32(at + 12);
    if (headerAt == 0 && headerSize == 0 && pixelsAt == 0 && pixelsSize == 0) return !required;
    return r.Has(headerAt, headerSize) && r.Has(pixelsAt, pixelsSize) &&
           IsSoundDib(r.Part(headerAt, headerSize), pixelsSize, usage == kPaletteIndexes, mostPixels_);
}

// The text part of a text record: reference point, count of characters,
// offset of the string, options, rectangle, offset of the spacing.
bool EnhRecordCheck::Text(const PictureBytes& r, size_t at, bool wide) const {
    const uint64_t count = r.Little32(at + 8);
    const uint32_t options = r.Little32(at + 16);
    const uint64_t spacing = count * 4 * (options & kPairsOfSpacing ? 2 : 1);
    return count == 0 || (r.Has(r.Little32(at + 12), count * (wide ? 2 : 1)) && r.Has(r.Little32(at + 36), spacing));
}

// Bounds, mode, scales, the count of texts, then each text of 40 bytes.
bool EnhRecordCheck::PolyText(const PictureBytes& r, bool wide) const {
    const uint64_t count = r.Little32(36);
    if (!r.Has(40, count * 40)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        if (!Text(r, 40 + static_cast<size_t>(i) * 40, wide)) return false;
    }
    return true;
}

// Region data: a header of 32 bytes whose count of rectangles of 16 bytes
// the data holds.
bool EnhRecordCheck::Region(const PictureBytes& r, size_t at, uint32_t size) const {
    return r.Has(at, size) && size >= 32 && 32 + static_cast<uint64_t>(r.Little32(at + 8)) * 16 <= size;
}

// Six numbers of single precision from offset 8.
bool EnhRecordCheck::World(const PictureBytes& r, uint32_t mode) {
    double m[6];
    for (size_t i = 0; i < 6; ++i) {
        const uint32_t bits = r.Little32(8 + i * 4);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        m[i] = value;
    }
    return space_.ModifyWorld(m, mode);
}

bool EnhRecordCheck::Sound(const PictureBytes& r) {
    // The record holds its fixed fields.
    const auto holds = [&r](uint64_t size) { return r.Has(0, size); };
    // Sums of two sizes from the record cannot wrap.
    const auto sum = [&r](size_t a, size_t b) { return static_cast<uint64_t>(r.Little32(a)) + r.Little32(b); };
    switch (r.Little32(0)) {
    case kPolyBezier:
    case kPolygon:
    case kPolyline:
    case kPolyBezierTo:
    case kPolylineTo: return holds(28) && Points(r, 28, r.Little32(24), kLongPoints);
    case kPolyBezier16:
    case kPolygon16:
    case kPolyline16:
    case kPolyBezierTo16:
    case kPolylineTo16: return holds(28) && Points(r, 28, r.Little32(24), kShortPoints);
    case kPolyPolyline:
    case kPolyPolygon: return holds(32) && PolyPoly(r, kLongPoints);
    case kPolyPolyline16:
    case kPolyPolygon16: return holds(32) && PolyPoly(r, kShortPoints);
    case kPolyDraw: return holds(28) && PolyDraw(r, kLongPoints);
    case kPolyDraw16: return holds(28) && PolyDraw(r, kShortPoints);
    case kSetPixelV:
    case kMoveToEx:
    case kLineTo: return holds(16) && Point(r, 8);
    case kExtFloodFill: return holds(24) && Point(r, 8);
    case kRectangle:
    case kEllipse: return holds(24) && Box(r, 8);
    case kRoundRect:
        return holds(32) && Box(r, 8) && space_.HoldsLength(Long(r, 24)) && space_.HoldsLength(Long(r, 28));
    case kArc:
    case kChord:
    case kPie:
    case kArcTo: return holds(40) && Box(r, 8);
    case kAngleArc: {  // centre, radius, angles
        if (!holds(28)) return false;
        const double x = Long(r, 8), y = Long(r, 12), radius = r.Little32(16);
        return space_.HoldsPoint(x - radius, y - radius) && space_.HoldsPoint(x + radius, y + radius);
    }
    case kGradientFill: return holds(36) && Gradient(r);

    case kSetWindowExtEx: return holds(16) && Set(r, &DrawingSpace::SetWindowExt);
    case kSetWindowOrgEx: return holds(16) && Set(r, &DrawingSpace::SetWindowOrg);
    case kSetViewportExtEx: return holds(16) && Set(r, &DrawingSpace::SetViewportExt);
    case kSetViewportOrgEx: return holds(16) && Set(r, &DrawingSpace::SetViewportOrg);
    case kScaleWindowExtEx: return holds(24) && Scale(r, &DrawingSpace::ScaleWindowExt);
    case kScaleViewportExtEx: return holds(24) && Scale(r, &DrawingSpace::ScaleViewportExt);
    case kSetMapMode:
        if (!holds(12)) return false;
        space_.SetMapMode(r.Little32(8));
        return true;
    case kSaveDC: return space_.Save();
    case kRestoreDC: return holds(12) && space_.Restore(r.Signed32(8));
    case kSetWorldTransform: return holds(32) && World(r, 4);
    case kModifyWorldTransform: return holds(36) && World(r, r.Little32(32));

    case kCreatePen:  // slot, style, width across and down, colour
        return holds(28) && Creates(r.Little32(8)) && space_.HoldsLength(Long(r, 16));
    case kCreateBrushIndirect: return holds(24) && Creates(r.Little32(8));
    case kExtCreateFontIndirectW:  // slot, then the height and width of the font
        return holds(104) && Creates(r.Little32(8)) && space_.HoldsLength(Long(r, 12)) &&
               space_.HoldsLength(Long(r, 16));
    case kCreatePalette:  // slot, version, count, colours
        return holds(16) && Creates(r.Little32(8)) && r.Has(16, static_cast<uint64_t>(r.Little16(14)) * 4);
    case kCreateMonoBrush:
    case kCreateDibPatternBrushPt: return holds(32) && Creates(r.Little32(8)) && Bitmap(r, r.Little32(12), 16, true);
    case kExtCreatePen:  // slot, bitmap, style, width, brush style, colour or usage, hatch, dashes
        return holds(52) && Creates(r.Little32(8)) && Bitmap(r, r.Little32(40), 12) &&
               space_.HoldsLength(static_cast<double>(r.Little32(32))) &&
               r.Has(52, static_cast<uint64_t>(r.Little32(48)) * 4);
    case kCreateColorSpace: return holds(340) && Creates(r.Little32(8));
    case kCreateColorSpaceW: return holds(608) && Creates(r.Little32(8)) && r.Has(608, r.Little32(604));
    case kDeleteObject: return holds(12) && Deletes(r.Little32(8));
    case kSelectObject:
    case kSelectPalette:
    case kSetColorSpace:
    case kDeleteColorSpace: return holds(12) && Names(r.Little32(8));
    case kSetPaletteEntries:  // slot, first, count, colours
        return holds(20) && Names(r.Little32(8)) && r.Has(20, static_cast<uint64_t>(r.Little32(16)) * 4);
    case kResizePalette: return holds(16) && Names(r.Little32(8));
    case kColorCorrectPalette: return holds(24) && Names(r.Little32(8));

    case kFillRgn: return holds(32) && Names(r.Little32(28)) && Region(r, 32, r.Little32(24));
    case kFrameRgn:  // bounds, size, brush, stroke width and height, region
        return holds(40) && Names(r.Little32(28)) && space_.HoldsLength(Long(r, 32)) &&
               space_.HoldsLength(Long(r, 36)) && Region(r, 40, r.Little32(24));
    case kInvertRgn:
    case kPaintRgn: return holds(28) && Region(r, 28, r.Little32(24));
    case kExtSelectClipRgn: return holds(16) && (r.Little32(8) == 0 || Region(r, 16, r.Little32(8)));

    // Blits: the source's usage before its bitmap, and a mask's after it.
    case kBitBlt: return holds(100) && Bitmap(r, r.Little32(80), 84);
    case kStretchBlt:
    case kAlphaBlend:
    case kTransparentBlt: return holds(108) && Bitmap(r, r.Little32(80), 84);
    case kMaskBlt: return holds(128) && Bitmap(r, r.Little32(80), 84) && Bitmap(r, r.Little32(108), 112);
    case kPlgBlt: return holds(140) && Bitmap(r, r.Little32(92), 96) && Bitmap(r, r.Little32(120), 124);
    case kSetDIBitsToDevice: return holds(76) && Bitmap(r, r.Little32(64), 48);
    case kStretchDIBits: return holds(80) && Bitmap(r, r.Little32(64), 48);

    case kExtTextOutA: return holds(76) && Text(r, 36, false);
    case kExtTextOutW: return holds(76) && Text(r, 36, true);
    case kPolyTextOutA: return holds(40) && PolyText(r, false);
    case kPolyTextOutW: return holds(40) && PolyText(r, true);
    case kSmallTextOut: {  // position, count, options, mode, scales, bounds unless left out, characters
        if (!holds(36)) return false;
        const uint32_t options = r.Little32(20);
        return r.Has(options & kNoRect ? 36 : 52, static_cast<uint64_t>(r.Little32(16)) * (options & kSmallChars ? 1 : 2));
    }

    case kEof:  // palette entries, their offset, the record's size again
        return holds(20) && (r.Little32(8) == 0 || r.Has(r.Little32(12), static_cast<uint64_t>(r.Little32(8)) * 4));
    case kGdiComment:
    case kGlsRecord: return holds(12) && r.Has(12, r.Little32(8));
    case kGlsBoundedRecord: return holds(28) && r.Has(28, r.Little32(24));
    case kDrawEscape:
    case kExtEscape: return holds(16) && r.Has(16, r.Little32(12));
    case kNamedEscape: return holds(20) && r.Has(20, sum(12, 16));
    case kSetIcmProfileA:
    case kSetIcmProfileW: return holds(20) && r.Has(20, sum(12, 16));
    case kColorMatchToTargetW: return holds(24) && r.Has(24, sum(16, 20));
    case kSetLinkedUfis: return holds(12) && r.Has(12, static_cast<uint64_t>(r.Little32(8)) * 8);
    case kSetColorAdjustment: return holds(32);
    case kPixelFormat: return holds(48);
    case kExcludeClipRect:
    case kIntersectClipRect:
    case kFillPath:
    case kStrokeAndFillPath:
    case kStrokePath: return holds(24);
    case kSetBrushOrgEx:
    case kOffsetClipRgn:
    case kForceUfiMapping:
    case kSetTextJustification: return holds(16);
    case kSetMapperFlags:
    case kSetBkMode:
    case kSetPolyFillMode:
    case kSetRop2:
    case kSetStretchBltMode:
    case kSetTextAlign:
    case kSetTextColor:
    case kSetBkColor:
    case kSetArcDirection:
    case kSetMiterLimit:
    case kSelectClipPath:
    case kSetIcmMode:
    case kSetLayout: return holds(12);
    default: return true;  // records of no fields, and those the player passes over
    }
}

}  // namespace

bool IsSoundEnhRecords(const PictureBytes& records, size_t first, uint32_t handles, DrawingSpace space,
                       uint64_t mostPixels) {
    EnhRecordCheck check(handles, space, mostPixels);
    size_t at = first;
    while (records.Has(at, 8)) {
        const uint32_t length = records.Little32(at + 4);
        if (length < 8 || length % 4 != 0 || !records.Has(at, length)) return false;
        const PictureBytes record = records.Part(at, length);
        if (!check.Sound(record)) return false;
        if (record.Little32(0) == kEof) return true;
        at += length;
    }
    // Without an end record the player stops where the metafile's bytes do.
    return true;
}

}  // namespace rt
