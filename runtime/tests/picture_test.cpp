/*
 * Checks rt::Picture against pictures that testkit writes into a temporary folder: each supported
 * format loads with its type and natural size in twips, and bad, truncated or oversized files fail
 * to load and leave no state behind. Loaded pictures saved as bitmaps are read back and compared
 * pixel by pixel with a reference, and pictures drawn in clipped parts or through a shifted
 * rectangle must match a whole drawing exactly. Failing saves must keep the reason in the last
 * error and leave any existing file or folder at the target as it was.
 */
#include "rt/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "rt/screen.h"
#include "testkit/sample_pictures.h"
#include "testkit/temp_folder.h"

namespace {

using testkit::Pixels;

// Writes value into the two bytes at at, high byte first when bigEndian; 20000 is 0x4E20, so
// big-endian gives 0x4E 0x20 and little-endian 0x20 0x4E. Bits above 16 are dropped, and at + 1
// must lie inside bytes.
void Put16(std::string& bytes, size_t at, unsigned value, bool bigEndian) {
    bytes[at] = static_cast<char>(bigEndian ? value >> 8 : value & 0xff);
    bytes[at + 1] = static_cast<char>(bigEndian ? value & 0xff : value >> 8);
}

// The same file claiming 20,000 x 20,000 pixels in its header.
std::string Huge(std::string bytes) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (bytes.rfind("BM", 0) == 0) {
        // Only the low two bytes of each four-byte size field are written; with the small test
        // pictures the upper two bytes already hold zero.
        Put16(bytes, 18, 20000, false);
        Put16(bytes, 22, 20000, false);
    } else if (bytes.rfind("GIF", 0) == 0) {
        Put16(bytes, 6, 20000, false);
        Put16(bytes, 8, 20000, false);
    } else {
        // Any other input is taken as JPEG, and both of its 16-bit fields are big-endian; the
        // marker must be present, or find gives npos and frame + 5 wraps round.
        const size_t frame = bytes.find("\xFF\xC0");
        Put16(bytes, frame + 5, 20000, true);
        Put16(bytes, frame + 7, 20000, true);
    }
    return bytes;
}

// Expected sizes follow the twips per pixel of the screen the test runs on rather than a fixed
// ratio.
float PixelsX(int n) { return static_cast<float>(n * rt::TwipsPerPixelX()); }
float PixelsY(int n) { return static_cast<float>(n * rt::TwipsPerPixelY()); }

TEST(Picture, EachFormatLoadsWithItsNaturalSizeInTwips) {
    testkit::TempFolder dir;
    const Pixels small = testkit::BlockPattern(40, 24);
    const Pixels icon = testkit::BlockPattern(32, 32);
    ASSERT_TRUE(testkit::WriteEncoded(small, dir / "a.jpg", L"image/jpeg"));
    ASSERT_TRUE(testkit::WriteEncoded(small, dir / "a.png", L"image/png"));
    ASSERT_TRUE(testkit::WriteEmf(dir / "a.emf", 5080, 2540));  // 2 x 1 inches
    ASSERT_TRUE(testkit::WriteEmf(dir / "banner.emf", 3000000, 20000));  // 30 m x 20 cm
    dir.Write("a.bmp", testkit::BmpBytes(small));
    dir.Write("a.gif", testkit::GifBytes(small));
    dir.Write("a.ico", testkit::IconBytes(icon, 0x000000));
    dir.Write("a.cur", testkit::IconBytes(icon, 0x000000, true));
    dir.Write("a.wmf", testkit::WmfBytes(2160, 720));

    // Metafile sizes are not pixels: WmfBytes takes twips, and EMF frames are in hundredths of a
    // millimetre, so 5080 x 2540 gives 2 x 1 inches, or 2880 x 1440 twips at 1440 an inch, and
    // 3000000 gives 1181.1 inches, or 1700787.4 twips.
    const struct {
        const char* name;
        rt::PictureType type;
        float width, height;  // twips
    } cases[] = {
        {"a.bmp", rt::PictureType::Bitmap, PixelsX(40), PixelsY(24)},
        {"a.jpg", rt::PictureType::Bitmap, PixelsX(40), PixelsY(24)},
        {"a.gif", rt::PictureType::Bitmap, PixelsX(40), PixelsY(24)},
        {"a.png", rt::PictureType::Bitmap, PixelsX(40), PixelsY(24)},
        {"a.ico", rt::PictureType::Icon, PixelsX(32), PixelsY(32)},
        {"a.cur", rt::PictureType::Icon, PixelsX(32), PixelsY(32)},
        {"a.wmf", rt::PictureType::Metafile, 2160, 720},
        {"a.emf", rt::PictureType::EnhMetafile, 2880, 1440},
        {"banner.emf", rt::PictureType::EnhMetafile, 1700787.4f, 11338.6f},
    };
    for (const auto& c : cases) {
        rt::Picture p = rt::Picture::Load(dir / c.name);
        ASSERT_TRUE(p.IsLoaded()) << c.name;
        EXPECT_EQ(p.Type(), c.type) << c.name;
        // One twip of tolerance absorbs the float rounding in the millimetre conversion.
        EXPECT_NEAR(p.WidthTwips(), c.width, 1.0f) << c.name;
        EXPECT_NEAR(p.HeightTwips(), c.height, 1.0f) << c.name;
    }
}

TEST(Picture, BadFilesFailToLoadAndLeaveNothingBehind) {
    testkit::TempFolder dir;
    const Pixels small = testkit::BlockPattern(64, 64);
    ASSERT_TRUE(testkit::WriteEncoded(small, dir / "whole.jpg", L"image/jpeg"));
    const std::string jpeg = testkit::ReadFileBytes(dir / "whole.jpg");
    dir.Write("empty.bmp", "");
    dir.Write("half.jpg", jpeg.substr(0, jpeg.size() / 2));
    dir.Write("text.jpg", "This is no picture at all.\r\n");
    dir.Write("plain.wmf", testkit::WmfBytes(1440, 1440, false));
    dir.MakeFolder("folder.bmp");
    // Too large to hold in memory: refused before they are decoded.
    ASSERT_TRUE(testkit::WriteOneColourPng(dir / "huge.png", 20000, 20000));
    // Guards Huge, which relies on finding this marker in the JPEG.
    ASSERT_NE(jpeg.find("\xFF\xC0"), std::string::npos);
    dir.Write("huge.jpg", Huge(jpeg));
    dir.Write("huge.bmp", Huge(testkit::BmpBytes(small)));
    dir.Write("huge.gif", Huge(testkit::GifBytes(small)));

    // missing.bmp is never written, so it covers a path that does not exist.
    const char* names[] = {"missing.bmp", "folder.bmp", "empty.bmp", "half.jpg", "text.jpg", "plain.wmf",
                           "huge.png", "huge.jpg", "huge.bmp", "huge.gif"};
    for (const char* name : names) {
        rt::Picture p = rt::Picture::Load(dir / name);
        EXPECT_FALSE(p.IsLoaded()) << name;
        EXPECT_EQ(p.Type(), rt::PictureType::None) << name;
        EXPECT_EQ(p.WidthTwips(), 0.0f) << name;
        // Saving an unloaded picture must fail as well; the check after the loop shows that no
        // attempt left out.bmp behind.
        EXPECT_FALSE(p.SaveAsBitmap(dir / "out.bmp")) << name;
    }
    EXPECT_EQ(GetFileAttributesA((dir / "out.bmp").c_str()), INVALID_FILE_ATTRIBUTES);
    // A path whose length wraps round to a picture's names no picture.
    EXPECT_FALSE(rt::Picture::Load(testkit::PathWrappingTo(dir / "whole.jpg")).IsLoaded());
}

TEST(Picture, SavedAsBitmapsPicturesReadBackWithTheSameSizeAndPixels) {
    testkit::TempFolder dir;
    const Pixels pattern = testkit::BlockPattern(48, 32);
    ASSERT_TRUE(testkit::WriteEncoded(pattern, dir / "photo.jpg", L"image/jpeg"));
    dir.Write("shape.wmf", testkit::WmfBytes(600, 450));

    // The JPEG as the platform's own decoder reads it.
    const Pixels decoded = testkit::DecodeWithPlatform(dir / "photo.jpg");
    // The comparisons below use this decoding as their reference, so the test stops if it did not
    // yield the 48-pixel image.
    ASSERT_EQ(decoded.width, 48);
    rt::Picture photo = rt::Picture::Load(dir / "photo.jpg");
    ASSERT_TRUE(photo.SaveAsBitmap(dir / "photo.bmp"));
    // JPEG is lossy, so the saved bitmap is compared with the platform's decoding, not with the
    // original pattern, and must match it exactly.
    EXPECT_EQ(testkit::MaxChannelDifference(testkit::ReadBmp24(dir / "photo.bmp"), decoded), 0);

    // The icon's transparent pixels come out white; one of 256 pixels, which
    // its directory gives as 0, is drawn at its size too.
    for (int side : {32, 256}) {
        Pixels expected = testkit::BlockPattern(side, side);
        dir.Write("icon.ico", testkit::IconBytes(expected, 0x000000));
        // Every pixel of the transparent colour becomes white in expected, as the saved bitmap
        // should show it.
        for (uint32_t& c : expected.rgb) c = c == 0x000000 ? 0xffffff : c;
        rt::Picture icon = rt::Picture::Load(dir / "icon.ico");
        ASSERT_TRUE(icon.SaveAsBitmap(dir / "icon.bmp"));
        EXPECT_EQ(testkit::MaxChannelDifference(testkit::ReadBmp24(dir / "icon.bmp"), expected), 0) << side;
    }

    // A metafile is drawn at its own size: 600 x 450 twips.
    rt::Picture shape = rt::Picture::Load(dir / "shape.wmf");
    ASSERT_TRUE(shape.SaveAsBitmap(dir / "shape.bmp"));
    const Pixels drawn = testkit::ReadBmp24(dir / "shape.bmp");
    // The bitmap's pixel size is the twip size divided by twips per pixel and rounded; at 15 twips
    // a pixel, 600 x 450 would give 40 x 30.
    EXPECT_EQ(drawn.width, std::lround(600 / rt::TwipsPerPixelX()));
    EXPECT_EQ(drawn.height, std::lround(450 / rt::TwipsPerPixelY()));
    ASSERT_GT(drawn.width, 0);
    // The centre pixel is checked so that a blank bitmap of the right size fails; the width check
    // comes first so the halves are taken of a real image.
    EXPECT_EQ(drawn.At(drawn.width / 2, drawn.height / 2), 0x0000ffu);

    // A bitmap saved again comes back byte for byte.
    rt::Picture again = rt::Picture::Load(dir / "photo.bmp");
    ASSERT_TRUE(again.SaveAsBitmap(dir / "again.bmp"));
    // Compared with decoded rather than with photo.bmp, so any drift across the two saves would
    // show.
    EXPECT_EQ(testkit::MaxChannelDifference(testkit::ReadBmp24(dir / "again.bmp"), decoded), 0);
}

// Copies the width x height block whose top-left pixel is (left, top) row by row into a new
// Pixels; the block must lie inside p, as no bounds are checked here.
Pixels Crop(const Pixels& p, int left, int top, int width, int height) {
    Pixels out{width, height, {}};
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) out.rgb.push_back(p.At(x, y));
    return out;
}

// A window paints the parts it uncovers one by one, and shows a picture far
// larger than itself by drawing it shifted: each part looks exactly as the
// whole drawing does there, at its own size, magnified, shrunk and at an
// awkward ratio.
TEST(Picture, DrawnInPartsOrShiftedAPictureLooksAsDrawnWhole) {
    testkit::TempFolder dir;
    const Pixels picture = testkit::PhotoLikePattern(60, 40);
    dir.Write("photo.bmp", testkit::BmpBytes(picture));
    rt::Picture photo = rt::Picture::Load(dir / "photo.bmp");
    ASSERT_TRUE(photo.IsLoaded());
    const RECT own{0, 0, 60, 40};
    // At its own size the bitmap must reproduce the source pixels exactly before any scaled case
    // is tried.
    EXPECT_EQ(testkit::MaxChannelDifference(testkit::Drawn(60, 40, [&](HDC dc) { photo.Draw(dc, own); }), picture), 0);
    // Sizes cover the picture's own, 16 times, 3 times, half, and 211 x 97, whose scale differs
    // between the axes and divides neither side evenly.
    const SIZE sizes[] = {{60, 40}, {960, 640}, {180, 120}, {30, 20}, {211, 97}};
    for (const SIZE size : sizes) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        const RECT dest{0, 0, size.cx, size.cy};
        const Pixels whole = testkit::Drawn(size.cx, size.cy, [&](HDC dc) { photo.Draw(dc, dest); });
        const Pixels parts = testkit::Drawn(size.cx, size.cy, [&](HDC dc) {
            // Parts of 37 x 23 divide none of the sizes, so their edges fall partway through
            // scaled source pixels; the last part in each row and column is cut to the size.
            for (LONG top = 0; top < size.cy; top += 23) {
                for (LONG left = 0; left < size.cx; left += 37) {
                    const RECT part{left, top, std::min(left + 37, size.cx), std::min(top + 23, size.cy)};
                    // Saving and restoring the DC stops each part's clip from narrowing the next;
                    // without it the intersections would build up and later parts would paint
                    // nothing.
                    const int saved = SaveDC(dc);
                    IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
                    // dest stays the whole drawing's rectangle, and part says which piece of it to
                    // paint.
                    photo.Draw(dc, dest, part);
                    RestoreDC(dc, saved);
                }
            }
        });
        EXPECT_EQ(testkit::MaxChannelDifference(parts, whole), 0);

        // A window onto the middle of the drawing.
        const int left = size.cx / 3, top = size.cy / 3, width = size.cx / 4, height = size.cy / 4;
        // For 960 x 640: left 320, top 213 and a 240 x 160 window; dest becomes {-320, -213, 640,
        // 427}, so the window must show the whole drawing's pixels from (320, 213), which Crop
        // takes from whole.
        const RECT shifted{-left, -top, size.cx - left, size.cy - top};
        const Pixels window = testkit::Drawn(width, height, [&](HDC dc) {
            photo.Draw(dc, shifted, RECT{0, 0, width, height});
        });
        EXPECT_EQ(testkit::MaxChannelDifference(window, Crop(whole, left, top, width, height)), 0);
    }
}

TEST(Picture, ASaveThatCannotBeWrittenFailsWithTheReasonAndLeavesNoFile) {
    testkit::TempFolder dir;
    dir.Write("a.bmp", testkit::BmpBytes(testkit::BlockPattern(8, 8)));
    rt::Picture p = rt::Picture::Load(dir / "a.bmp");
    ASSERT_TRUE(p.IsLoaded());
    EXPECT_FALSE(p.SaveAsBitmap(dir / "no such folder\\b.bmp"));
    // The reason must still be in the last error after SaveAsBitmap returns.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    const std::string victim = dir.Write("victim.bmp", "victim");
    // The over-long path must be refused rather than cut down to victim's name, so victim keeps
    // its bytes.
    EXPECT_FALSE(p.SaveAsBitmap(testkit::PathWrappingTo(victim)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_EQ(testkit::ReadFileBytes(victim), "victim");
    const std::string folder = dir.MakeFolder("taken.bmp");
    EXPECT_FALSE(p.SaveAsBitmap(folder));
    // A folder standing at the target survives the failed save as a folder.
    EXPECT_EQ(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

// The new bitmap is written beside the old file and then takes its place: a
// read-only target keeps its bytes, a writable one is replaced whole, and no
// temporary file is left in the folder.
TEST(Picture, ASaveOverAnExistingFileReplacesItWholeOrNotAtAll) {
    testkit::TempFolder dir;
    dir.Write("a.bmp", testkit::BmpBytes(testkit::BlockPattern(8, 8)));
    rt::Picture p = rt::Picture::Load(dir / "a.bmp");
    ASSERT_TRUE(p.IsLoaded());
    dir.Write("old.bmp", "old bytes");
    dir.Write("locked.bmp", "locked bytes");
    // A read-only target cannot be replaced, which drives the failing save below.
    SetFileAttributesA((dir / "locked.bmp").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(p.SaveAsBitmap(dir / "old.bmp"));
    EXPECT_EQ(testkit::MaxChannelDifference(testkit::ReadBmp24(dir / "old.bmp"), testkit::ReadBmp24(dir / "a.bmp")), 0);
    EXPECT_FALSE(p.SaveAsBitmap(dir / "locked.bmp"));
    EXPECT_EQ(testkit::ReadFileBytes(dir / "locked.bmp"), "locked bytes");
    // A read-only file refuses DeleteFile, so the flag is cleared once the check is done.
    SetFileAttributesA((dir / "locked.bmp").c_str(), FILE_ATTRIBUTE_NORMAL);

    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA((dir / "*.tmp").c_str(), &found);
    // The name is streamed only when the expectation fails, the only case in which found has been
    // filled in.
    EXPECT_EQ(listing, INVALID_HANDLE_VALUE) << found.cFileName;
    if (listing != INVALID_HANDLE_VALUE) FindClose(listing);
}

}  // namespace
