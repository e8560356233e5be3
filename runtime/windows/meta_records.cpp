// The records of Windows metafiles: a size in 16-bit words, a function, and
// 16-bit parameters, most of them in the reverse order of the call's.
#include <functional>
#include <queue>
#include <vector>

#include "metafile_records.h"
#include "picture_formats.h"

namespace rt {
namespace {

// Functions.
enum : uint32_t {
    kEof = 0x0000, kSaveDC = 0x001E, kSetPalEntries = 0x0037, kCreatePalette = 0x00F7, kSetBkMode = 0x0102,
    kSetMapMode = 0x0103, kSetRop2 = 0x0104, kSetRelAbs = 0x0105, kSetPolyFillMode = 0x0106,
    kSetStretchBltMode = 0x0107, kSetTextCharExtra = 0x0108, kRestoreDC = 0x0127, kInvertRegion = 0x012A,
    kPaintRegion = 0x012B, kSelectClipRegion = 0x012C, kSelectObject = 0x012D, kSetTextAlign = 0x012E,
    kResizePalette = 0x0139, kDibCreatePatternBrush = 0x0142, kSetLayout = 0x0149, kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9, kSetBkColor = 0x0201, kSetTextColor = 0x0209, kSetTextJustification = 0x020A,
    kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C, kSetViewportOrg = 0x020D, kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F, kOffsetViewportOrg = 0x0211, kLineTo = 0x0213, kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220, kFillRegion = 0x0228, kSetMapperFlags = 0x0231, kSelectPalette = 0x0234,
    kCreatePenIndirect = 0x02FA, kCreateFontIndirect = 0x02FB, kCreateBrushIndirect = 0x02FC, kPolygon = 0x0324,
    kPolyline = 0x0325, kScaleWindowExt = 0x0410, kScaleViewportExt = 0x0412, kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416, kEllipse = 0x0418, kFloodFill = 0x0419, kRectangle = 0x041B, kSetPixel = 0x041F,
    kFrameRegion = 0x0429, kAnimatePalette = 0x0436, kTextOut = 0x0521, kPolyPolygon = 0x0538,
    kExtFloodFill = 0x0548, kRoundRect = 0x061C, kPatBlt = 0x061D, kEscape = 0x0626, kCreateRegion = 0x06FF,
    kArc = 0x0817, kPie = 0x081A, kChord = 0x0830, kBitBlt = 0x0922, kDibBitBlt = 0x0940, kExtTextOut = 0x0A32,
    kStretchBlt = 0x0B23, kDibStretchBlt = 0x0B41, kSetDibToDev = 0x0D33, kStretchDib = 0x0F43,
};

constexpr uint32_t kPaletteIndexes = 1;   // colour table of 16-bit palette indexes
constexpr uint32_t kTextRect = 2 | 4;     // text options: opaque, clipped
constexpr size_t kParameters = 6;         // where a record's parameters begin

// Slots of the object table: each object made takes the lowest free one.
class ObjectTable {
public:
    explicit ObjectTable(uint32_t size) : used_(size) {}

    bool Create() {
        size_t slot = next_;
        if (!freed_.empty()) {
            slot = freed_.top();
            freed_.pop();
        } else if (next_ < used_.size()) {
            ++next_;
        } else {
            return false;  // the table is full
        }
        used_[slot] = true;
        return true;
    }
    bool Names(uint32_t slot) const { return slot < used_.size(); }
    void Delete(uint32_t slot) {
        if (!Names(slot) || !used_[slot]) return;
        used_[slot] = false;
        freed_.push(slot);
    }

private:
    std::vector<bool> used_;
    size_t next_ = 0;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> freed_;
};

class MetaRecordCheck {
public:
    MetaRecordCheck(uint32_t objects, DrawingSpace& space, uint64_t mostPixels)
        : objects_(objects), space_(space), mostPixels_(mostPixels) {}

    bool Sound(const PictureBytes& r);

private:
    // The parameter of that number.
    static double Value(const PictureBytes& r, size_t number) { return r.Signed16(kParameters + number * 2); }
    static uint32_t Word(const PictureBytes& r, size_t number) { return r.Little16(kParameters + number * 2); }

    // A point, x after y, from the parameter of that number.
    bool Point(const PictureBytes& r, size_t number) const {
        return space_.HoldsPoint(Value(r, number + 1), Value(r, number));
    }
    // Bottom, right, top, left from the parameter of that number.
    bool Box(const PictureBytes& r, size_t number) const;
    // count points of x then y from byte at.
    bool Points(const PictureBytes& r, size_t at, uint64_t count) const;
    bool PolyPolygon(const PictureBytes& r) const;
    bool ExtTextOut(const PictureBytes& r) const;
    bool Region(const PictureBytes& r) const;
    // A bitmap of the old kind: its header at `at`, its rows of whole words at bitsAt.
    bool OldBitmap(const PictureBytes& r, size_t at, size_t bitsAt) const;
    bool PackedDib(const PictureBytes& r, size_t at, uint32_t usage) const {
        return r.Has(at, 0) && IsSoundPackedDib(r.Part(at, r.Size() - at), usage == kPaletteIndexes, mostPixels_);
    }
    // A blit whose record may end before its bitmap: its size is then the
    // count of its fixed parameters, the function's high byte, and 3 words.
    bool Blit(const PictureBytes& r, size_t bitmapAt, bool dib) const;
    bool Creates(bool sound) { return sound && objects_.Create(); }
    // A change of the mapping by the record's y then x, or by y's
    // denominator and numerator then x's.
    bool Set(const PictureBytes& r, void (DrawingSpace::*set)(double, double)) {
        (space_.*set)(Value(r, 1), Value(r, 0));
        return true;
    }
    bool Scale(const PictureBytes& r, void (DrawingSpace::*scale)(double, double, double, double)) {
        (space_.*scale)(Value(r, 3), Value(r, 2), Value(r, 1), Value(r, 0));
        return true;
    }

    ObjectTable objects_;
    DrawingSpace& space_;
    uint64_t mostPixels_;
};

bool MetaRecordCheck::Box(const PictureBytes& r, size_t number) const {
    const double bottom = Value(r, number), right = Value(r, number + 1);
    const double top = Value(r, number + 2), left = Value(r, number + 3);
    return space_.HoldsPoint(left, top) && space_.HoldsPoint(right, top) && space_.HoldsPoint(left, bottom) &&
           space_.HoldsPoint(right, bottom);
}

bool MetaRecordCheck::Points(const PictureBytes& r, size_t at, uint64_t count) const {
    if (!r.Has(at, count * 4)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        const size_t p = at + static_cast<size_t>(i) * 4;
        if (!space_.HoldsPoint(r.Signed16(p), r.Signed16(p + 2))) return false;
    }
    return true;
}

// The count of polygons, each one's count of points, then all the points.
bool MetaRecordCheck::PolyPolygon(const PictureBytes& r) const {
    const uint64_t polygons = Word(r, 0);
    if (!r.Has(8, polygons * 2)) return false;
    uint64_t points = 0;
    for (uint64_t i = 0; i < polygons; ++i) points += r.Little16(8 + static_cast<size_t>(i) * 2);
    return Points(r, 8 + static_cast<size_t>(polygons) * 2, points);
}

// y, x, count, options, a rectangle when the options ask for one, the string
// padded to whole words, then a spacing word per character or nothing.
bool MetaRecordCheck::ExtTextOut(const PictureBytes& r) const {
    const uint64_t count = Word(r, 2);
    const size_t stringAt = Word(r, 3) & kTextRect ? 22 : 14;
    const uint64_t spacingAt = stringAt + (count + 1) / 2 * 2;
    return r.Has(stringAt, count) && (spacingAt >= r.Size() || r.Has(spacingAt, count * 2));
}

// A header of 22 bytes ending in the count of scans; each scan is a count of
// coordinates, top, bottom, the coordinates and the count again.
bool MetaRecordCheck::Region(const PictureBytes& r) const {
    if (!r.Has(kParameters, 22)) return false;
    const uint32_t scans = r.Little16(kParameters + 10);
    size_t at = kParameters + 22;
    for (uint32_t i = 0; i < scans; ++i) {
        if (!r.Has(at, 6)) return false;
        const uint64_t size = 8 + static_cast<uint64_t>(r.Little16(at)) * 2;
        if (!r.Has(at, size)) return false;
        at += static_cast<size_t>(size);
    }
    return true;
}

// Type, width, height, bytes a row, planes and bits a pixel in one byte each.
bool MetaRecordCheck::OldBitmap(const PictureBytes& r, size_t at, size_t bitsAt) const {
    if (!r.Has(at, 10)) return false;
    const uint64_t width = r.Little16(at + 2), height = r.Little16(at + 4), rowBytes = r.Little16(at + 6);
    return width * height <= mostPixels_ && r.Has(bitsAt, rowBytes * height);
}

bool MetaRecordCheck::Blit(const PictureBytes& r, size_t bitmapAt, bool dib) const {
    if (r.Size() == ((r.Little16(4) >> 8) + 3) * 2) return true;
    return dib ? PackedDib(r, bitmapAt, 0) : OldBitmap(r, bitmapAt, bitmapAt + 10);
}

bool MetaRecordCheck::Sound(const PictureBytes& r) {
    // The record holds this many parameters.
    const auto holds = [&r](uint64_t count) { return r.Has(kParameters, count * 2); };
    switch (r.Little16(4)) {
    case kLineTo:
    case kMoveTo: return holds(2) && Point(r, 0);
    case kSetPixel:
    case kFloodFill: return holds(4) && Point(r, 2);  // after a colour
    case kExtFloodFill: return holds(5) && Point(r, 3);  // after a mode and a colour
    case kRectangle:
    case kEllipse: return holds(4) && Box(r, 0);
    case kRoundRect:  // corner height and width, box
        return holds(6) && Box(r, 2) && space_.HoldsLength(Value(r, 0)) && space_.HoldsLength(Value(r, 1));
    case kArc:
    case kPie:
    case kChord: return holds(8) && Box(r, 4);  // after the end and start points
    case kPolygon:
    case kPolyline: return holds(1) && Points(r, 8, Word(r, 0));
    case kPolyPolygon: return holds(1) && PolyPolygon(r);

    case kSetWindowOrg: return holds(2) && Set(r, &DrawingSpace::SetWindowOrg);
    case kSetWindowExt: return holds(2) && Set(r, &DrawingSpace::SetWindowExt);
    case kSetViewportOrg: return holds(2) && Set(r, &DrawingSpace::SetViewportOrg);
    case kSetViewportExt: return holds(2) && Set(r, &DrawingSpace::SetViewportExt);
    case kOffsetWindowOrg: return holds(2) && Set(r, &DrawingSpace::OffsetWindowOrg);
    case kOffsetViewportOrg: return holds(2) && Set(r, &DrawingSpace::OffsetViewportOrg);
    case kScaleWindowExt: return holds(4) && Scale(r, &DrawingSpace::ScaleWindowExt);
    case kScaleViewportExt: return holds(4) && Scale(r, &DrawingSpace::ScaleViewportExt);
    case kSetMapMode:
        if (!holds(1)) return false;
        space_.SetMapMode(Word(r, 0));
        return true;
    case kSaveDC: return space_.Save();
    case kRestoreDC: return holds(1) && space_.Restore(static_cast<int32_t>(Value(r, 0)));

    case kCreatePenIndirect:  // style, width across and down, colour
        return Creates(holds(5) && space_.HoldsLength(Value(r, 1)));
    case kCreateFontIndirect:  // height, width, then the rest of the font
        return Creates(holds(9) && space_.HoldsLength(Value(r, 0)) && space_.HoldsLength(Value(r, 1)));
    case kCreateBrushIndirect: return Creates(holds(4));
    case kCreatePalette:  // version, count, colours
        return Creates(holds(2) && r.Has(10, static_cast<uint64_t>(Word(r, 1)) * 4));
    case kCreatePatternBrush: return Creates(OldBitmap(r, kParameters, kParameters + 28));  // 18 bytes unused
    case kDibCreatePatternBrush: return Creates(holds(2) && PackedDib(r, 10, Word(r, 1)));  // style, usage, bitmap
    case kCreateRegion: return Creates(Region(r));
    case kDeleteObject:
        if (!holds(1) || !objects_.Names(Word(r, 0))) return false;
        objects_.Delete(Word(r, 0));
        return true;
    case kSelectObject:
    case kSelectPalette:
    case kSelectClipRegion:
    case kInvertRegion:
    case kPaintRegion: return holds(1) && objects_.Names(Word(r, 0));
    case kFillRegion: return holds(2) && objects_.Names(Word(r, 0)) && objects_.Names(Word(r, 1));
    case kFrameRegion:  // region, brush, height, width
        return holds(4) && objects_.Names(Word(r, 0)) && objects_.Names(Word(r, 1)) &&
               space_.HoldsLength(Value(r, 2)) && space_.HoldsLength(Value(r, 3));
    case kSetPalEntries:
    case kAnimatePalette:  // first, count, colours
        return holds(2) && r.Has(10, static_cast<uint64_t>(Word(r, 1)) * 4);

    case kTextOut:  // count, string padded to whole words, y, x
        return holds(1) && r.Has(8, (static_cast<uint64_t>(Word(r, 0)) + 1) / 2 * 2 + 4);
    case kExtTextOut: return holds(4) && ExtTextOut(r);
    case kEscape: return holds(2) && r.Has(10, Word(r, 1));  // function, count, data

    // Blits: the raster operation in two words, then sizes and positions.
    case kBitBlt: return holds(8) && Blit(r, 22, false);
    case kStretchBlt: return holds(10) && Blit(r, 26, false);
    case kDibBitBlt: return holds(8) && Blit(r, 22, true);
    case kDibStretchBlt: return holds(10) && Blit(r, 26, true);
    case kStretchDib: return holds(11) && PackedDib(r, 28, Word(r, 2));
    case kSetDibToDev: return holds(9) && PackedDib(r, 24, Word(r, 0));
    case kPatBlt: return holds(6);

    case kSetBkMode:
    case kSetRop2:
    case kSetRelAbs:
    case kSetPolyFillMode:
    case kSetStretchBltMode:
    case kSetTextCharExtra:
    case kSetTextAlign:
    case kResizePalette: return holds(1);
    case kSetBkColor:
    case kSetTextColor:
    case kSetTextJustification:
    case kSetMapperFlags:
    case kSetLayout:
    case kOffsetClipRgn: return holds(2);
    case kExcludeClipRect:
    case kIntersectClipRect: return holds(4);
    default: return true;  // records of no parameters, and those the player passes over
    }
}

}  // namespace

bool IsSoundMetaRecords(const PictureBytes& records, uint32_t objects, DrawingSpace space, uint64_t mostPixels) {
    MetaRecordCheck check(objects, space, mostPixels);
    size_t at = 0;
    while (records.Has(at, kParameters)) {
        const uint64_t length = static_cast<uint64_t>(records.Little32(at)) * 2;
        if (length < kParameters || !records.Has(at, length)) return false;
        const PictureBytes record = records.Part(at, static_cast<size_t>(length));
        if (!check.Sound(record)) return false;
        if (record.Little16(4) == kEof) return true;
        at += static_cast<size_t>(length);
    }
    // Without an end record the player stops where the metafile's bytes do.
    return true;
}

}  // namespace rt
