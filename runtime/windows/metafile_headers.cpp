// Metafiles: placeable Windows metafiles and enhanced metafiles, their
// headers and frames; their records are checked one by one.
#include "metafile_records.h"
#include "picture_formats.h"

namespace rt {
namespace {

constexpr uint32_t kPlaceableHeaderSize = 22;
constexpr uint32_t kMetaHeaderSize = 18;
constexpr uint32_t kEnhHeaderSize = 88;
constexpr uint32_t kEnhSignature = 0x464D4520;  // " EMF"
constexpr double kHimetricPerMm = 100;
constexpr double kMmPerInch = 25.4;
// The natural size counts in pixels of the usual screen.
constexpr double kPixelsPerInch = 96;
// A metafile allocates nothing for its frame, so no count of pixels limits
// it; each side stays within the coordinates the platform draws with, and
// its size in twips within 32 bits.
constexpr double kMostSide = 1 << 26;

// Pixels across an extent of `units`, `perInch` to the inch.
double ExtentPixels(int64_t units, double perInch) { return static_cast<double>(units) * kPixelsPerInch / perInch; }

bool IsSoundFrame(int64_t width, int64_t height, double perInch) {
    return width > 0 && height > 0 && ExtentPixels(width, perInch) <= kMostSide &&
           ExtentPixels(height, perInch) <= kMostSide;
}

// The header: 1 in memory or 2 on disc, its size in words, the version, the
// size of the whole in words, the count of object slots. The size may count
// the placeable header before it too, as some writers count it, or be 0;
// the loader reads the bytes there are.
bool IsSoundMetaHeader(const PictureBytes& metafile, size_t& size) {
    if (!metafile.Has(0, kMetaHeaderSize)) return false;
    const uint32_t type = metafile.Little16(0);
    const uint32_t version = metafile.Little16(4);
    const uint64_t declared = static_cast<uint64_t>(metafile.Little32(6)) * 2;
    if ((type != 1 && type != 2) || metafile.Little16(2) != kMetaHeaderSize / 2 ||
        (version != 0x100 && version != 0x300)) {
        return false;
    }
    if (declared == 0 || (declared > metafile.Size() && declared <= metafile.Size() + kPlaceableHeaderSize)) {
        size = metafile.Size();
        return true;
    }
    size = static_cast<size_t>(declared);
    return declared >= kMetaHeaderSize && metafile.Has(0, declared);
}

}  // namespace

// The placeable header: key, no handle, bounds in units of its own, units
// per inch; the metafile follows. The player maps the bounds onto the
// picture at its natural size.
bool IsSoundPlaceableMetafile(const PictureBytes& b, uint64_t mostPixels) {
    if (!b.Has(0, kPlaceableHeaderSize) || b.Little32(0) != 0x9AC6CDD7 || b.Little16(4) != 0) return false;
    const int32_t left = b.Signed16(6), top = b.Signed16(8);
    const int64_t width = static_cast<int64_t>(b.Signed16(10)) - left;
    const int64_t height = static_cast<int64_t>(b.Signed16(12)) - top;
    const uint32_t perInch = b.Little16(14);
    const PictureBytes metafile = b.Part(kPlaceableHeaderSize, b.Size() - kPlaceableHeaderSize);
    size_t size = 0;
    if (perInch == 0 || !IsSoundFrame(width, height, perInch) || !IsSoundMetaHeader(metafile, size)) return false;
    const double across = ExtentPixels(width, perInch), down = ExtentPixels(height, perInch);
    DrawingSpace space({0, 0, across, down}, kPixelsPerInch / kMmPerInch, kPixelsPerInch / kMmPerInch);
    space.SetMapMode(8);  // anisotropic
    space.SetWindowOrg(left, top);
    space.SetWindowExt(static_cast<double>(width), static_cast<double>(height));
    space.SetViewportExt(across, down);
    return IsSoundMetaRecords(metafile.Part(kMetaHeaderSize, size - kMetaHeaderSize), metafile.Little16(10), space,
                              mostPixels);
}

// The header record: its size, the bounds, the frame in hundredths of a
// millimetre, the signature, the metafile's size, its count of records
// (which the player does not need), its count of object slots, and the
// reference device in pixels and in millimetres, which its records draw on.
bool IsSoundEnhMetafile(const PictureBytes& b, uint64_t mostPixels) {
    if (!b.Has(0, kEnhHeaderSize) || b.Little32(0) != 1 || b.Little32(40) != kEnhSignature) return false;
    const uint32_t headerSize = b.Little32(4);
    const uint32_t size = b.Little32(48);
    const int32_t left = b.Signed32(24), top = b.Signed32(28);
    const int64_t width = static_cast<int64_t>(b.Signed32(32)) - left;
    const int64_t height = static_cast<int64_t>(b.Signed32(36)) - top;
    const int32_t pixelsX = b.Signed32(72), pixelsY = b.Signed32(76), mmX = b.Signed32(80), mmY = b.Signed32(84);
    if (headerSize < kEnhHeaderSize || headerSize % 4 != 0 || size < headerSize || !b.Has(0, size) ||
        !IsSoundFrame(width, height, kHimetricPerMm * kMmPerInch) || pixelsX <= 0 || pixelsY <= 0 || mmX <= 0 ||
        mmY <= 0) {
        return false;
    }
    const double perMmX = static_cast<double>(pixelsX) / mmX, perMmY = static_cast<double>(pixelsY) / mmY;
    const DeviceRect frame{left * perMmX / kHimetricPerMm, top * perMmY / kHimetricPerMm,
                           (left + width) * perMmX / kHimetricPerMm, (top + height) * perMmY / kHimetricPerMm};
    return IsSoundEnhRecords(b.Part(0, size), headerSize, b.Little16(56), DrawingSpace(frame, perMmX, perMmY),
                             mostPixels);
}

}  // namespace rt
