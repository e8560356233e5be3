// Pictures whose headers do not agree with each other or with the file's
// size never reach the platform's loader, which trusts them and may crash;
// every sound kind of header still loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <initializer_list>
#include <string>
#include <vector>

#include "rt/picture.h"
#include "testkit/sample_pictures.h"
#include "testkit/temp_folder.h"

namespace {

// L16 and L32 write the low 16 or 32 bits of v lowest byte first; B16 and B32 write them highest
// byte first. L16(0x12345) gives the bytes 0x45, 0x23. A negative argument such as L32(-8) arrives
// through the uint32_t parameter as its two's complement.
std::string L16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string L32(uint32_t v) { return L16(v) + L16(v >> 16); }
std::string B16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string B32(uint32_t v) { return B16(v >> 16) + B16(v); }
std::string Zeros(size_t n) { return std::string(n, '\0'); }

// One overwrite of a sample: bytes replaces the sample's bytes starting at offset at.
struct Patch {
    size_t at;
    std::string bytes;
};

// The sample with some of its bytes replaced.
std::string Patched(std::string sample, std::initializer_list<Patch> patches) {
    // Replacing as many bytes as the patch holds keeps the sample's length unless the patch runs
    // past its end. Patches apply in list order, so a later patch wins where two overlap.
    for (const Patch& p : patches) sample.replace(p.at, p.bytes.size(), p.bytes);
    return sample;
}

// A bitmap file of the info header, the colour table or masks, and the pixels.
std::string BitmapFile(const std::string& info, const std::string& table, const std::string& pixels) {
    // The 14-byte file header comes first, so with a 40-byte info header and no table the pixels
    // start at 54. The file size field is that offset plus the pixel bytes, and the reserved field
    // is zero.
    const auto pixelsAt = static_cast<uint32_t>(14 + info.size() + table.size());
    return "BM" + L32(pixelsAt + static_cast<uint32_t>(pixels.size())) + L32(0) + L32(pixelsAt) + info + table + pixels;
}

// An info header of the given size (12: the old core header) for one plane.
std::string InfoHeader(uint32_t size, int width, int height, int bits, uint32_t compression = 0,
                       uint32_t imageSize = 0) {
    // The 12-byte core header keeps width and height in 16 bits each. Any other size writes the 20
    // bytes through the image size and pads with zeros up to size, so callers pass 12 or at least
    // 20.
    if (size == 12) return L32(12) + L16(width) + L16(height) + L16(1) + L16(bits);
    std::string info = L32(size) + L32(width) + L32(height) + L16(1) + L16(bits) + L32(compression) + L32(imageSize);
    return info + Zeros(size - info.size());
}

// Black rows of 8 x 8 pixels, each padded to whole double words.
std::string Rows(int bits) { return Zeros((8 * bits + 31) / 32 * 4 * 8); }

// 8 x 8 pixels in runs: a run of 8 and the end of its row, then the end of the picture.
std::string Runs(char pixels) {
    std::string runs;
    // Each row is a count of 8, the pixel byte, then a zero pair that ends the row: 4 bytes a row,
    // 32 for the 8 rows, and 34 with the final pair. That matches the image size of 34 the run
    // cases give InfoHeader.
    for (int row = 0; row < 8; ++row) runs += std::string("\x08", 1) + pixels + Zeros(2);
    return runs + std::string("\0\1", 2);
}

// An icon (or cursor) file of the images, each an image's header and bits,
// listed as width x height.
std::string IconFile(const std::vector<std::pair<int, std::string>>& images, bool cursor = false) {
    // The head is a zero, a type (1 for an icon, 2 for a cursor) and the count. Each entry is 16
    // bytes: width and height as one byte each (so a side of 256 is stored as 0), two zeros, 1
    // plane, 32 bits, the image's size and its offset.
    std::string directory = L16(0) + L16(cursor ? 2 : 1) + L16(static_cast<uint32_t>(images.size()));
    std::string data;
    // Images follow the head and all entries: with two images the first starts at 6 + 32 = 38, and
    // each next one starts where the last one ended.
    auto at = static_cast<uint32_t>(6 + 16 * images.size());
    for (const auto& [side, image] : images) {
        directory += std::string{static_cast<char>(side), static_cast<char>(side)} + Zeros(2) + L16(1) + L16(32) +
                     L32(static_cast<uint32_t>(image.size())) + L32(at);
        data += image;
        at += static_cast<uint32_t>(image.size());
    }
    return directory + data;
}

// The one image of an icon made by the sample maker.
std::string IconImage(int side) { return testkit::IconBytes(testkit::BlockPattern(side, side), 0).substr(22); }

// 8 x 8 grey pixels, progressive: one scan of the first coefficients.
std::string ProgressiveJpeg() {
    // Each segment's big-endian length counts its own two length bytes: 67 is 2 + 1 + 64 table
    // entries.
    const std::string tables = "\xFF\xDB" + B16(67) + '\0' + std::string(64, '\1');
    // The frame's length of 11 covers 2 length bytes, the precision, two 16-bit dimensions, the
    // 3-byte component entry and the final zero. Its marker differs from the one the fixture
    // searches for.
    const std::string frame = std::string("\xFF\xC2", 2) + B16(11) + '\x08' + B16(8) + B16(8) + "\x01\x01\x11" + '\0';
    // 20 is 2 length bytes, one byte of table class and number, 16 count bytes (a single code of
    // length 1), and one value.
    const std::string codes = std::string("\xFF\xC4", 2) + B16(20) + '\0' + '\1' + Zeros(15) + '\0';
    // The scan header's length of 8 covers the length bytes, two bytes and four zeros; the byte
    // after it is the scan's coded data.
    const std::string scan = std::string("\xFF\xDA", 2) + B16(8) + "\x01\x01" + Zeros(4) + '\x7F';
    return "\xFF\xD8" + tables + frame + codes + scan + "\xFF\xD9";
}

// The sample GIF with its image given again as a second frame.
std::string TwoFrameGif() {
    // Built like the fixture's gif, so the case offsets written for gif hold here too.
    std::string gif = testkit::GifBytes(testkit::BlockPattern(8, 8));
    // 13 bytes of header and logical screen, then a colour table of 256 three-byte entries, put
    // the first image at 781. The case comments use that offset.
    const size_t image = 13 + 3 * 256;
    // With the trailer gone, gif.substr(image) is the image alone. The second copy therefore
    // starts at gif.size() - 1, which is where the "second image" cases patch.
    gif.pop_back();  // the trailer
    return gif + gif.substr(image) + ';';
}

using testkit::EmfRecord;
using testkit::WmfRecord;

// Two 16-bit coordinates in one field of an enhanced metafile's record.
int32_t Pair(int x, int y) { return static_cast<int32_t>((x & 0xFFFF) | (static_cast<uint32_t>(y) << 16)); }

// memcpy copies the float's bits into an integer field without breaking aliasing rules, as the
// transform records below need.
int32_t FloatBits(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Enhanced metafile records, on a frame of 96 x 96 pixels.
enum : uint32_t {
    // Only the record types the cases use. The enhanced format numbers them in 32 bits; the
    // placeable format below uses 16.
    kEmfPolygon16 = 86, kEmfPolyPolygon16 = 91, kEmfMoveTo = 27, kEmfLineTo = 54, kEmfEllipse = 42,
    kEmfRectangle = 43, kEmfSetMapMode = 17, kEmfSetWindowExt = 9, kEmfSetViewportExt = 11,
    kEmfSaveDC = 33, kEmfRestoreDC = 34, kEmfSetWorldTransform = 35, kEmfSelectObject = 37, kEmfCreatePen = 38, kEmfDeleteObject = 40,
    kEmfExtCreateFont = 82, kEmfExtTextOutW = 84, kEmfStretchDIBits = 81, kEmfFillRgn = 71, kEmfGradientFill = 118,
};
// The slot is the object table index that later select and delete records name. A pen made in a
// slot already filled, or past the table's size, is one of the damaged cases.
std::string EmfPen(int32_t slot, int32_t width = 1) { return EmfRecord(kEmfCreatePen, {slot, 0, width, 0, 0xFF}); }
// The bounds come first, then a count of 3 and three points packed two coordinates to a field.
// With a size of 90 the triangle stays within the 96-pixel frame.
std::string EmfTriangle(int size) {
    return EmfRecord(kEmfPolygon16, {0, 0, size, size, 3, Pair(0, 0), Pair(size, 0), Pair(0, size)});
}
// A blit of an 8 x 8 bitmap of 24 bits, of which pixelBytes are there.
std::string EmfBlit(int width, int height, int32_t pixelBytes) {
    // width and height land in the bitmap's own header, so 32768 x 32768 declares 2^30 pixels.
    // pixelBytes is the pixel size the record claims. The resize appends 48 zero fields, the 192
    // bytes an 8 x 8 bitmap of 24 bits needs: a claim of 8 * 8 * 3 matches them, and one 4 bytes
    // larger runs past the record.
    std::vector<int32_t> fields = {0, 0, 8, 8, 0, 0, 0, 0, 8, 8, 80, 40, 120, pixelBytes, 0, 0xCC0020, 8, 8,
                                   40, width, height, Pair(1, 24), 0, 0, 0, 0, 0, 0};
    fields.resize(fields.size() + 8 * 8 * 3 / 4);
    return EmfRecord(kEmfStretchDIBits, fields);
}
// Five wide characters and their spacing, claiming `characters`: bounds,
// mode, scales, position, count, offset of the string, options, rectangle,
// offset of the spacing.
std::string EmfText(int32_t characters) {
    // Pair packs two 16-bit characters per field, so three fields hold the five characters. The
    // spacing follows as five values of 10. EmfText(5) is sound; EmfText(100000) claims far more
    // than the record holds.
    return EmfRecord(kEmfExtTextOutW, {0, 0, 96, 96, 1, 0, 0, 10, 10, characters, 76, 0, 0, 0, 0, 0, 88,
                                       Pair('H', 'e'), Pair('l', 'l'), Pair('o', 0), 10, 10, 10, 10, 10});
}
// Draws within the frame with a pen of its one object slot.
const std::vector<std::string> kEmfDrawing = {EmfPen(1), EmfRecord(kEmfSelectObject, {1}),
                                              EmfRecord(kEmfRectangle, {10, 10, 80, 80}), EmfTriangle(90),
                                              EmfRecord(kEmfDeleteObject, {1})};

// Windows metafile records, on a frame of 1440 x 1440 twips.
enum : uint16_t {
    kWmfSetWindowExt = 0x020C, kWmfCreatePen = 0x02FA, kWmfSelectObject = 0x012D, kWmfDeleteObject = 0x01F0,
    kWmfRectangle = 0x041B, kWmfPolygon = 0x0324, kWmfPolyPolygon = 0x0538, kWmfCreateRegion = 0x06FF,
    kWmfTextOut = 0x0521, kWmfStretchDib = 0x0F43,
};
// A placeable metafile puts each new object in the first free slot. With a table of 1,
// kWmfDrawing's pen fills it, so inserting one more pen makes an object past the table.
std::string WmfPen(int16_t width = 1) { return WmfRecord(kWmfCreatePen, {0, width, 0, 0xFF, 0}); }
const std::string kWmfWindow = WmfRecord(kWmfSetWindowExt, {1440, 1440});  // y, x
const std::string kWmfSquare = WmfRecord(kWmfRectangle, {1300, 1300, 100, 100});  // bottom, right, top, left
// The pen is made and selected in slot 0 and deleted last. wmfWith inserts at index 3, so the
// damaged record plays with the pen selected, just before the square.
const std::vector<std::string> kWmfDrawing = {kWmfWindow, WmfPen(), WmfRecord(kWmfSelectObject, {0}), kWmfSquare,
                                              WmfRecord(kWmfPolygon, {3, 0, 0, 1400, 100, 700, 1400}),
                                              WmfRecord(kWmfDeleteObject, {0})};

// Each test gets fresh samples. PNG, JPEG and the enhanced metafile come from the platform's
// encoders through files, so their layout is whatever the encoder wrote. That is why the JPEG
// frame's offset is searched for rather than fixed.
class PictureHeaders : public ::testing::Test {
protected:
    void SetUp() override {
        bmp = testkit::BmpBytes(testkit::BlockPattern(8, 8));
        gif = testkit::GifBytes(testkit::BlockPattern(8, 8));
        icon = testkit::IconBytes(testkit::BlockPattern(16, 16), 0);
        wmf = testkit::WmfBytes(1440, 720);
        ASSERT_TRUE(testkit::WriteEncoded(testkit::BlockPattern(8, 8), dir / "a.png", L"image/png"));
        ASSERT_TRUE(testkit::WriteEncoded(testkit::BlockPattern(8, 8), dir / "a.jpg", L"image/jpeg"));
        ASSERT_TRUE(testkit::WriteEmf(dir / "a.emf", 2540, 2540));
        png = testkit::ReadFileBytes(dir / "a.png");
        jpeg = testkit::ReadFileBytes(dir / "a.jpg");
        emf = testkit::ReadFileBytes(dir / "a.emf");
        // The cases patch from here: the length at frame + 2, the precision at + 4, the two
        // dimensions at + 5, the component count at + 9 and the first sampling byte at + 11.
        frame = jpeg.find("\xFF\xC0");
        ASSERT_NE(frame, std::string::npos);
        // The cases patch header fields up to offset 52 and the first record after the header, so
        // the encoder's file must reach past them.
        ASSERT_GT(emf.size(), 108u);
    }
    // Every call writes over the same file name and loads the path Write returns, so each case
    // sees only its own bytes.
    bool Loads(const std::string& bytes) { return rt::Picture::Load(dir.Write("picture", bytes)).IsLoaded(); }

    testkit::TempFolder dir;
    std::string bmp, gif, icon, wmf, png, jpeg, emf;
    size_t frame = 0;
};

TEST_F(PictureHeaders, DamagedHeadersDoNotLoad) {
    // The head claims 0xFFFF images in 70 bytes, while the directory alone would need 6 + 16 *
    // 65,535.
    const std::string icon70 = std::string("\0\0\1\0\xFF\xFF", 6) + Zeros(64);
    const std::string cursor70 = std::string("\0\0\2\0\xFF\xFF", 6) + Zeros(64);
    // The one image's bytes, after the 6-byte head and the 16-byte entry. image + 1 claims one
    // byte more than there is.
    const auto image = static_cast<uint32_t>(icon.size() - 22);
    // The header size, from the low two bytes at offset 4, is where the first record starts. Its
    // size field is 4 bytes further in.
    const size_t emfRecord = static_cast<unsigned char>(emf[4]) | static_cast<unsigned char>(emf[5]) << 8;
    const auto emfSize = static_cast<uint32_t>(emf.size());
    // Sound bitmaps of the core and version 5 headers. The core-header and colour-profile cases
    // damage them; the last-but-one test loads their undamaged forms.
    const std::string core = BitmapFile(InfoHeader(12, 8, 8, 24), "", Rows(24));
    const std::string version5 = BitmapFile(InfoHeader(124, 8, 8, 32), "", Rows(32));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // Icons and cursors: the directory (images at 6, 16 bytes each), the image header at 22.
        {"icon of 65,535 images in 70 bytes", icon70},
        {"cursor of 65,535 images in 70 bytes", cursor70},
        {"icon of no image", Patched(icon, {{4, L16(0)}})},
        {"icon listing more images than it holds", Patched(icon, {{4, L16(2)}})},
        {"image past the end", Patched(icon, {{18, L32(static_cast<uint32_t>(icon.size()))}})},
        {"image inside the directory", Patched(icon, {{18, L32(6)}})},
        {"image size past the end", Patched(icon, {{14, L32(image + 1)}})},
        {"image offset and size wrapping round", Patched(icon, {{14, L32(0x200)}, {18, L32(0xFFFFFF00)}})},
        {"image header of 2 GB", Patched(icon, {{22, L32(0x7FFFFFFF)}})},
        {"image 2^31 pixels wide", Patched(icon, {{26, L32(0x7FFFFFFF)}})},
        {"image of 99 bits per pixel", Patched(icon, {{36, L16(99)}})},
        {"image colour table past its data", Patched(icon, {{54, L32(0x7FFFFFFF)}})},
        {"image a run-length bitmap", Patched(icon, {{36, L16(8)}, {38, L32(1)}})},
        {"PNG image 0 pixels wide", IconFile({{8, Patched(png, {{16, B32(0)}})}})},
        // Bitmaps: file header at 0, info header at 14.
        {"bitmap pixels past the end", Patched(bmp, {{10, L32(0x7FFFFFF0)}})},
        {"bitmap pixels inside the headers", Patched(bmp, {{10, L32(14)}})},
        {"info header of 0 bytes", Patched(bmp, {{14, L32(0)}})},
        {"info header of 13 bytes", Patched(bmp, {{14, L32(13)}})},
        {"info header past the end", Patched(bmp, {{14, L32(0x7FFFFFF0)}})},
        {"0 bits per pixel", Patched(bmp, {{28, L16(0)}})},
        {"7 bits per pixel", Patched(bmp, {{28, L16(7)}})},
        {"64 bits per pixel", Patched(bmp, {{28, L16(64)}})},
        {"no plane", Patched(bmp, {{26, L16(0)}})},
        {"bitmap 0 pixels wide", Patched(bmp, {{18, L32(0)}})},
        {"bitmap of negative width", Patched(bmp, {{18, L32(-8)}})},
        {"bitmap 0 pixels high", Patched(bmp, {{22, L32(0)}})},
        {"bitmap -2^31 pixels high", Patched(bmp, {{22, L32(0x80000000)}})},
        {"bitmap wider than its pixels", Patched(bmp, {{18, L32(9)}})},
        {"bitmap taller than its pixels", Patched(bmp, {{22, L32(-9)}})},
        {"bitmap of 16,384 x 16,384 pixels", Patched(bmp, {{18, L32(16384) + L32(16384)}})},
        {"unknown compression", Patched(bmp, {{30, L32(9)}})},
        {"runs of 8 bits on 24 bits", Patched(bmp, {{30, L32(1)}})},
        {"bit fields on 24 bits", Patched(bmp, {{30, L32(3)}})},
        {"embedded JPEG", Patched(bmp, {{30, L32(4)}})},
        {"colour table past the end", Patched(bmp, {{46, L32(0x7FFFFFFF)}})},
        {"257 colours of 8 bits", Patched(bmp, {{28, L16(8)}, {46, L32(257)}})},
        {"runs from the top down", Patched(bmp, {{22, L32(-8)}, {28, L16(8)}, {30, L32(1)}, {46, L32(1)}})},
        {"runs past the end", Patched(bmp, {{28, L16(8)}, {30, L32(1)}, {34, L32(0x7FFFFFF0)}, {46, L32(1)}})},
        {"runs that start at the end", Patched(bmp, {{10, L32(static_cast<uint32_t>(bmp.size()))}, {28, L16(8)},
                                                     {30, L32(1)}, {46, L32(1)}})},
        {"bitmap cut inside its info header", bmp.substr(0, 30)},
        {"bitmap cut inside its pixels", bmp.substr(0, 200)},
        {"core header of 3 bits per pixel", Patched(core, {{24, L16(3)}})},
        {"core header 0 pixels high", Patched(core, {{20, L16(0)}})},
        {"embedded colour profile past the end", Patched(version5, {{14 + 56, "DEBM"}, {14 + 112, L32(0x7FFFFFF0)},
                                                                  {14 + 116, L32(16)}})},
        // GIF: the logical screen at 6, the first image at 781.
        {"GIF screen 65,535 x 65,535", Patched(gif, {{6, L16(0xFFFF) + L16(0xFFFF)}})},
        {"GIF image 65,535 x 65,535", Patched(gif, {{786, L16(0xFFFF) + L16(0xFFFF)}})},
        {"GIF second image 65,535 x 65,535", Patched(TwoFrameGif(), {{gif.size() - 1 + 5, L16(0xFFFF) + L16(0xFFFF)}})},
        {"GIF cut before its image", gif.substr(0, 781)},
        {"GIF header alone", "GIF89a"},
        // PNG: the header chunk's length at 8, type at 12, data at 16.
        {"PNG 0 pixels wide", Patched(png, {{16, B32(0)}})},
        {"PNG of 65,536 x 65,536 pixels", Patched(png, {{16, B32(65536) + B32(65536)}})},
        {"PNG 2^31 pixels wide", Patched(png, {{16, B32(0x80000000)}})},
        {"PNG header chunk of 14 bytes", Patched(png, {{8, B32(14)}})},
        {"PNG without its header chunk first", Patched(png, {{12, "IDAT"}})},
        {"PNG colour type 7", Patched(png, {{25, "\x07"}})},
        {"PNG of 3 bits per sample", Patched(png, {{24, "\x03"}})},
        {"PNG cut inside its header", png.substr(0, 20)},
        // JPEG: the frame header's length, precision, lines and samples, components.
        {"JPEG frame 0 x 0", Patched(jpeg, {{frame + 5, B32(0)}})},
        {"JPEG frame 65,535 x 65,535", Patched(jpeg, {{frame + 5, B32(0xFFFFFFFF)}})},
        {"JPEG of no component", Patched(jpeg, {{frame + 9, std::string(1, '\0')}})},
        {"JPEG of 255 components", Patched(jpeg, {{frame + 9, "\xFF"}})},
        {"JPEG sampling factor 0", Patched(jpeg, {{frame + 11, std::string(1, '\0')}})},
        {"JPEG precision of 16 bits", Patched(jpeg, {{frame + 4, "\x10"}})},
        {"JPEG frame header past the end", Patched(jpeg, {{frame + 2, B16(0xFFFF)}})},
        {"JPEG marker of length 0", Patched(jpeg, {{4, B16(0)}})},
        {"JPEG marker of length 1", Patched(jpeg, {{4, B16(1)}})},
        {"JPEG cut before its frame", jpeg.substr(0, frame + 4)},
        // Placeable metafile: bounds at 6, units per inch at 14; the metafile at 22, its first record at 40.
        {"metafile of 0 units per inch", Patched(wmf, {{14, L16(0)}})},
        {"metafile right of its left", Patched(wmf, {{10, L16(-1440)}})},
        {"metafile with a handle", Patched(wmf, {{4, L16(1)}})},
        {"metafile size past the end", Patched(wmf, {{28, L32(0x7FFFFFFF)}})},
        {"metafile header of 65,535 words", Patched(wmf, {{24, L16(0xFFFF)}})},
        {"metafile record of 0 words", Patched(wmf, {{40, L32(0)}})},
        {"metafile record past the end", Patched(wmf, {{40, L32(0x7FFFFFFF)}})},
        // Enhanced metafile: header size at 4, frame at 24, size at 48, records at 52.
        {"enhanced metafile frame of no width", Patched(emf, {{32, L32(0)}})},
        {"enhanced metafile frame turned over", Patched(emf, {{32, L32(-2540)}})},
        {"enhanced metafile frame of 2^31 hundredths of a millimetre",
         Patched(emf, {{24, L32(-0x7FFFFFFF) + L32(-0x7FFFFFFF) + L32(0x7FFFFFFF) + L32(0x7FFFFFFF)}})},
        {"enhanced metafile size past the end", Patched(emf, {{48, L32(emfSize + 4)}})},
        {"enhanced metafile header past its size", Patched(emf, {{4, L32(0x7FFFFFF0)}})},
        {"enhanced metafile record of 0 bytes", Patched(emf, {{emfRecord + 4, L32(0)}})},
        {"enhanced metafile record past the end", Patched(emf, {{emfRecord + 4, L32(0x7FFFFFF0)}})},
        // What the loader reads past a header of its own, or a length after 8 bytes it does not know.
        {"icon after a length header", "lt" + Zeros(2) + L32(70) + icon70},
        {"icon after 8 unknown bytes", "ABCD" + L32(8) + icon70},
        {"no picture at all", Zeros(70)},
    };
    // Every row is tried even after one loads, and the name in the message tells which.
    for (const auto& c : cases) EXPECT_FALSE(Loads(c.bytes)) << c.name;
}

// The platform's player trusts what each record says: an object slot past
// the table the header declares, a count of points past the record's end, a
// curve or a pen millions of pixels across crash it, hang it or take
// gigabytes. Each row damages one record of a sound drawing (which loads,
// below) in one way.
TEST_F(PictureHeaders, DamagedMetafileRecordsDoNotLoad) {
    // Two object slots by default, enough for the one pen kEmfDrawing makes in slot 1.
    const auto emf = [](std::vector<std::string> records, uint32_t objects = 2) {
        return testkit::EmfBytes(records, objects);
    };
    // Inserted at index 2, the damaged record plays after the pen is made and selected and before
    // the rectangle, so everything else in the drawing stays sound.
    const auto emfWith = [&emf](const std::string& record) {
        std::vector<std::string> records = kEmfDrawing;
        records.insert(records.begin() + 2, record);
        return emf(records);
    };
    // A table of one object by default, the pen kWmfDrawing makes; rows that need a second object
    // pass 2.
    const auto wmfWith = [](const std::string& record, uint16_t objects = 1) {
        std::vector<std::string> records = kWmfDrawing;
        records.insert(records.begin() + 3, record);
        return testkit::WmfBytes(records, objects);
    };
    // The bit pattern of a quiet NaN, for the transform whose numbers are not numbers.
    const int32_t nan = FloatBits(std::numeric_limits<float>::quiet_NaN());
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"pens made in slots 1 to 4 of a table of 1",
         emf({EmfPen(1), EmfPen(2), EmfPen(3), EmfPen(4), EmfRecord(kEmfSelectObject, {4}), EmfTriangle(90)}, 1)},
        {"object selected from past the table", emfWith(EmfRecord(kEmfSelectObject, {2}))},
        {"object deleted at a stock object's number", emfWith(EmfRecord(kEmfDeleteObject, {int32_t(0x8FFFFFFF)}))},
        {"pen made in a slot still holding one", emfWith(EmfPen(1))},
        {"4,097 states saved", emf(std::vector<std::string>(4097, EmfRecord(kEmfSaveDC, {})))},
        {"state restored 2^31 back of 1", emf({EmfRecord(kEmfSaveDC, {}), EmfRecord(kEmfRestoreDC, {INT32_MIN})})},
        {"pen 0xFF000004 wide", emfWith(EmfPen(1, int32_t(0xFF000004)))},
        {"font 10^6 pixels high", emfWith(EmfRecord(kEmfExtCreateFont, {1, -1000000, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0,
                                                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))},
        {"polygon of 2^31 points holding 3", emfWith(EmfRecord(kEmfPolygon16, {0, 0, 9, 9, 0x7FFFFFFF, 0, 9, 9 << 16}))},
        {"polygons taking 100,000 of their 3 points",
         emfWith(EmfRecord(kEmfPolyPolygon16, {0, 0, 9, 9, 1, 3, 100000, Pair(0, 0), Pair(9, 0), Pair(0, 9)}))},
        {"text of 100,000 characters holding 5", emfWith(EmfText(100000))},
        {"ellipse 10^6 pixels across", emfWith(EmfRecord(kEmfEllipse, {10, 10, 1000000, 1000000}))},
        {"line to 10^7 pixels away", emf({EmfRecord(kEmfMoveTo, {0, 0}), EmfRecord(kEmfLineTo, {10000000, 10000000})})},
        {"extents drawing 10^5 times larger",
         emf({EmfRecord(kEmfSetMapMode, {8}), EmfRecord(kEmfSetWindowExt, {1, 1}),
              EmfRecord(kEmfSetViewportExt, {100000, 100000}), EmfTriangle(1)})},
        {"transform of no number", emfWith(EmfRecord(kEmfSetWorldTransform, {nan, 0, 0, nan, 0, 0}))},
        {"bitmap whose pixels run past the record", emfWith(EmfBlit(8, 8, 8 * 8 * 3 + 4))},
        {"bitmap of 2^30 pixels", emfWith(EmfBlit(32768, 32768, 8 * 8 * 3))},
        {"region of 100,000 rectangles holding 1",
         emfWith(EmfRecord(kEmfFillRgn, {0, 0, 9, 9, 48, int32_t(0x80000000), 32, 1, 100000, 16, 0, 0, 9, 9, 0, 0, 9, 9}))},
        {"gradient naming vertex 10^6 of 2",
         emfWith(EmfRecord(kEmfGradientFill, {0, 0, 9, 9, 2, 1, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 1000000}))},
        {"rectangle without its corners", emfWith(EmfRecord(kEmfRectangle, {}))},
        {"placeable polygon claiming 32,768 points holding 3",
         wmfWith(WmfRecord(kWmfPolygon, {int16_t(32768), 0, 0, 1400, 100, 700, 1400}))},
        {"placeable window extent of -1", wmfWith(WmfRecord(kWmfSetWindowExt, {-1, -1}))},
        {"placeable object selected from past the table", wmfWith(WmfRecord(kWmfSelectObject, {1}))},
        {"placeable objects made past the table", wmfWith(WmfPen())},
        {"placeable pen 32,767 twips wide", wmfWith(WmfPen(32767), 2)},
        {"placeable polygons taking 100 of their 3 points",
         wmfWith(WmfRecord(kWmfPolyPolygon, {1, 100, 0, 0, 1400, 100, 700, 1400}))},
        {"placeable region whose 10 scans are not there",
         wmfWith(WmfRecord(kWmfCreateRegion, {0, 6, 0, 0, 0, 10, 0, 0, 0, 9, 9}), 2)},
        {"placeable text of 1,000 characters holding 2", wmfWith(WmfRecord(kWmfTextOut, {1000, 'a' | 'b' << 8, 9, 9}))},
        {"placeable bitmap without its pixels",
         wmfWith(WmfRecord(kWmfStretchDib, {0x20, 0xCC, 0, 8, 8, 0, 0, 9, 9, 0, 0, 40, 0, 8, 0, 8, 0, 1, 24, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0}))},
        {"placeable rectangle without its corners", wmfWith(WmfRecord(kWmfRectangle, {}))},
    };
    // As above, each row must fail to load on its own.
    for (const auto& c : cases) EXPECT_FALSE(Loads(c.bytes)) << c.name;
}

TEST_F(PictureHeaders, EverySoundKindOfHeaderStillLoads) {
    // Three 32-bit masks after the 40-byte header: for 16 bits they split a pixel 5, 6 and 5 bits;
    // for 32 bits, 8 bits each.
    const std::string masks16 = L32(0xF800) + L32(0x07E0) + L32(0x001F);
    const std::string masks32 = L32(0xFF0000) + L32(0x00FF00) + L32(0x0000FF);
    // The metafile's size in 16-bit words, from the low two bytes at offset 28. Adding 11 counts
    // the 22-byte placeable header too, for the row that does so.
    const uint32_t wmfWords = static_cast<unsigned char>(wmf[28]) | static_cast<unsigned char>(wmf[29]) << 8;
    // Frames in hundredths of a millimetre, at 96 pixels an inch as the expected sizes show.
    // 500,000 is 5 m: 5000 / 25.4 * 96 = 18,897.6, which gives 18,898. 3,000,000 x 20,000 gives
    // 113,386 x 756.
    ASSERT_TRUE(testkit::WriteEmf(dir / "5m.emf", 500000, 500000));
    ASSERT_TRUE(testkit::WriteEmf(dir / "30m.emf", 3000000, 20000));
    ASSERT_TRUE(testkit::WriteEveryDrawingEmf(dir / "every.emf"));
    // The font record has 24 fields: slot 2 and a height of -20, the rest zero. Selecting slot 2
    // needs the table of 3 the sound drawing is given below.
    std::vector<int32_t> font(24);
    font[0] = 2;
    font[1] = -20;
    const std::vector<std::string> soundEmf = {
        EmfPen(1), EmfRecord(kEmfExtCreateFont, font), EmfRecord(kEmfSelectObject, {2}),
        EmfRecord(kEmfPolyPolygon16, {0, 0, 9, 9, 1, 3, 3, Pair(0, 0), Pair(9, 0), Pair(0, 9)}),
        EmfText(5), EmfRecord(kEmfEllipse, {10, 10, 80, 80}), EmfRecord(kEmfMoveTo, {0, 0}),
        EmfRecord(kEmfLineTo, {90, 90}),
        EmfRecord(kEmfSetWorldTransform, {FloatBits(1), 0, 0, FloatBits(1), 0, 0}), EmfBlit(8, 8, 8 * 8 * 3),
        EmfRecord(kEmfFillRgn, {0, 0, 9, 9, 48, int32_t(0x80000000), 32, 1, 1, 16, 0, 0, 9, 9, 0, 0, 9, 9}),
        EmfRecord(kEmfGradientFill, {0, 0, 9, 9, 2, 1, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 1}),
        EmfRecord(kEmfDeleteObject, {2})};
    // 11 words of record parameters, then the bitmap header, whose 40 bytes fill 20 words. The
    // resize adds 96 zero words, the 192 pixel bytes of 8 x 8 at 24 bits: 127 words in all.
    std::vector<int16_t> dib = {0x20, 0xCC, 0, 8, 8, 0, 0, 9, 9, 0, 0, 40, 0, 8, 0, 8, 0, 1, 24};
    dib.resize(11 + 20 + 8 * 8 * 3 / 2);
    const std::vector<std::string> soundWmf = {
        kWmfWindow, WmfPen(), WmfRecord(kWmfSelectObject, {0}),
        WmfRecord(kWmfPolyPolygon, {1, 3, 0, 0, 1400, 100, 700, 1400}),
        WmfRecord(kWmfCreateRegion, {0, 6, 0, 0, 0, 0, 0, 0, 0, 9, 9}), WmfRecord(kWmfTextOut, {2, 'a' | 'b' << 8, 9, 9}),
        WmfRecord(kWmfStretchDib, dib), kWmfSquare};
    // Besides loading, each row's size in pixels must come out as listed. A two-image icon gives
    // its larger image, and a placeable metafile of 1440 x 720 units at 1440 units an inch gives
    // 96 x 48.
    const struct {
        const char* name;
        std::string bytes;
        int width, height;  // pixels
    } cases[] = {
        {"1 bit", BitmapFile(InfoHeader(40, 8, 8, 1), Zeros(2 * 4), Rows(1)), 8, 8},
        {"4 bits", BitmapFile(InfoHeader(40, 8, 8, 4), Zeros(16 * 4), Rows(4)), 8, 8},
        {"8 bits", BitmapFile(InfoHeader(40, 8, 8, 8), Zeros(256 * 4), Rows(8)), 8, 8},
        {"16 bits", BitmapFile(InfoHeader(40, 8, 8, 16), "", Rows(16)), 8, 8},
        {"16 bits in bit fields", BitmapFile(InfoHeader(40, 8, 8, 16, 3), masks16, Rows(16)), 8, 8},
        {"24 bits from the top down", BitmapFile(InfoHeader(40, 8, -8, 24), "", Rows(24)), 8, 8},
        {"32 bits", BitmapFile(InfoHeader(40, 8, 8, 32), "", Rows(32)), 8, 8},
        {"32 bits in bit fields", BitmapFile(InfoHeader(40, 8, 8, 32, 3), masks32, Rows(32)), 8, 8},
        {"runs of 8 bits", BitmapFile(InfoHeader(40, 8, 8, 8, 1, 34), Zeros(256 * 4), Runs('\0')), 8, 8},
        {"runs of 4 bits", BitmapFile(InfoHeader(40, 8, 8, 4, 2, 34), Zeros(16 * 4), Runs('\x11')), 8, 8},
        {"core header", BitmapFile(InfoHeader(12, 8, 8, 24), "", Rows(24)), 8, 8},
        {"core header of 8 bits", BitmapFile(InfoHeader(12, 8, 8, 8), Zeros(256 * 3), Rows(8)), 8, 8},
        {"OS/2 2 header", BitmapFile(InfoHeader(64, 8, 8, 24), "", Rows(24)), 8, 8},
        {"version 5 header", BitmapFile(InfoHeader(124, 8, 8, 32), "", Rows(32)), 8, 8},
        {"icon of two images", IconFile({{16, IconImage(16)}, {32, IconImage(32)}}), 32, 32},
        {"cursor", IconFile({{16, IconImage(16)}}, true), 16, 16},
        {"icon of a PNG image", IconFile({{8, png}}), 8, 8},
        {"GIF of two frames", TwoFrameGif(), 8, 8},
        {"progressive JPEG", ProgressiveJpeg(), 8, 8},
        {"PNG with alpha", png, 8, 8},  // the platform's encoder keeps the alpha channel
        // What the loader takes although it is not as written down.
        {"GIF screen 0 x 0", Patched(gif, {{6, L16(0) + L16(0)}}), 8, 8},
        {"GIF image 0 x 0", Patched(gif, {{786, L16(0) + L16(0)}}), 1, 1},  // the decoder's size for no pixels
        {"GIF second image 0 x 0", Patched(TwoFrameGif(), {{gif.size() - 1 + 5, L16(0) + L16(0)}}), 8, 8},
        {"JPEG padded between its segments",
         jpeg.substr(0, 2) + Zeros(2) + jpeg.substr(2, frame - 2) + "\xFF\xFF" + jpeg.substr(frame), 8, 8},
        {"4 bits with a table of 256 colours",
         BitmapFile(Patched(InfoHeader(40, 8, 8, 4), {{32, L32(256)}}), Zeros(256 * 4), Rows(4)), 8, 8},
        {"icon of an unused image past the end",
         Patched(IconFile({{32, IconImage(32)}, {16, IconImage(16)}}), {{6 + 16 + 12, L32(0x7FFFFFF0)}}), 32, 32},
        {"icon of a 256-pixel image", IconFile({{256, IconImage(256)}}), 256, 256},
        {"placeable metafile whose size counts the placeable header", Patched(wmf, {{28, L32(wmfWords + 11)}}), 96, 48},
        {"placeable metafile of size 0", Patched(wmf, {{28, L32(0)}}), 96, 48},
        {"placeable metafile of 1,440 x 720 inches", Patched(wmf, {{14, L16(1)}}), 138240, 69120},
        {"enhanced metafile of a wrong count of records", Patched(emf, {{52, L32(0x7FFFFFFF)}}), 96, 96},
        {"enhanced metafile without its end record", Patched(emf, {{emf.size() - 20, L32(27)}}), 96, 96},
        {"enhanced metafile of 5 x 5 m", testkit::ReadFileBytes(dir / "5m.emf"), 18898, 18898},
        {"enhanced metafile of 30 m x 20 cm", testkit::ReadFileBytes(dir / "30m.emf"), 113386, 756},
        {"every drawing the platform records, enhanced", testkit::ReadFileBytes(dir / "every.emf"), 96, 96},
        {"every drawing the platform records, placeable", testkit::EveryDrawingWmfBytes(), 96, 96},
        {"every record the damaged rows damage, enhanced", testkit::EmfBytes(soundEmf, 3), 96, 96},
        {"every record the damaged rows damage, placeable", testkit::WmfBytes(soundWmf, 3), 96, 96},
    };
    // ASSERT stops at the first row that does not load, so the size checks never read an empty
    // picture. Patching the units per inch to 1 makes 1440 x 720 inches, and 1440 * 96 = 138,240.
    for (const auto& c : cases) {
        rt::Picture p = rt::Picture::Load(dir.Write("picture", c.bytes));
        ASSERT_TRUE(p.IsLoaded()) << c.name;
        EXPECT_EQ(p.SizePixels().cx, c.width) << c.name;
        EXPECT_EQ(p.SizePixels().cy, c.height) << c.name;
    }
}

}  // namespace
