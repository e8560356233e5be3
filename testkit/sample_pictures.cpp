/*
 * Builds the test pictures: in-memory pixel patterns, hand-built BMP, GIF, icon and metafile byte
 * strings, files written through GDI+ and the GDI metafile calls, and the readers and comparers
 * that check what comes back. Pixels keep 0xRRGGBB values top-down, one row after another, and
 * every encoder turns them into its format's own byte order. Each GDI+ entry point opens its own
 * GdiplusSession, declared first so that it shuts down after every GDI+ object in the function is
 * gone. DrawEverything is shared by the EMF and WMF writers so that both hold the same drawing
 * calls.
 */
#include "testkit/sample_pictures.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>


namespace testkit {
namespace {

// Writes the low 16 bits little-endian; higher bits of v are dropped.
void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

// Little-endian 32-bit value as two 16-bit halves, low half first.
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// Appends the record's raw memory, so the layout is whatever the compiler and the platform headers
// give the struct.
template <class T>
void PutRecord(std::string& out, const T& record) {
    out.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Bottom-up rows of 24-bit BGR, each padded to 4 bytes.
std::string Rows24(const Pixels& p) {
    // Each row takes 3 bytes a pixel, rounded up to a multiple of 4: a width of 5 gives 15 bytes,
    // padded to 16.
    const size_t stride = (static_cast<size_t>(p.width) * 3 + 3) / 4 * 4;
    std::string rows(stride * p.height, '\0');
    for (int y = 0; y < p.height; ++y) {
        // Row y of the picture goes to row height-1-y of the output, which puts the top row last.
        char* row = &rows[(p.height - 1 - y) * stride];
        for (int x = 0; x < p.width; ++x) {
            uint32_t c = p.At(x, y);
            // Blue, green, red in that order, taken from the low, middle and high bytes of
            // 0xRRGGBB.
            row[x * 3] = static_cast<char>(c & 0xff);
            row[x * 3 + 1] = static_cast<char>((c >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<char>((c >> 16) & 0xff);
        }
    }
    return rows;
}

// Startup in the constructor and shutdown in the destructor only when startup succeeded; callers
// test ok before using the result of any GDI+ work.
struct GdiplusSession {
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        ok = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession() {
        if (ok) Gdiplus::GdiplusShutdown(token);
    }
    ULONG_PTR token = 0;
    bool ok = false;
};

// Finds the encoder whose MIME type matches exactly, writing its CLSID into clsid and returning
// true; false when the list can't be read or has no match.
bool EncoderFor(const wchar_t* mimeType, CLSID& clsid) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    // The buffer is sized in bytes, not in ImageCodecInfo entries, because it also holds the
    // strings that the entries point into.
    std::vector<char> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(codecs[i].MimeType, mimeType) == 0) {
            clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

// Converts with the system ANSI code page; one byte never yields more than one wide character, so
// size+1 always has room for the text and its terminator.
std::wstring Wide(const std::string& s) {
    std::wstring w(s.size() + 1, L'\0');
    int n = MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, w.data(), static_cast<int>(w.size()));
    // n counts the terminator, which is cut off; a failed conversion gives an empty string.
    w.resize(n > 0 ? n - 1 : 0);
    return w;
}

constexpr uint32_t kBlockColours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0xffff00};

// Picks one of the six colours for each 8-by-8 block, moving two places along the list each block
// row down: x=17, y=9 gives 2+2=4, black.
uint32_t BlockColour(int x, int y) { return kBlockColours[(x / 8 + 2 * (y / 8)) % 6]; }

// The placeable header of a metafile in twips: key, handle, bounds, units
// per inch, reserved, and the XOR of its first ten words.
std::string PlaceableHeader(int widthTwips, int heightTwips) {
    std::string header;
    // Builds ten 16-bit words (20 bytes) before the checksum, so the loop covers exactly those
    // words and the header ends at 22 bytes.
    Put32(header, 0x9AC6CDD7u);
    Put16(header, 0);
    Put16(header, 0);
    Put16(header, 0);
    Put16(header, static_cast<unsigned>(widthTwips));
    Put16(header, static_cast<unsigned>(heightTwips));
    // 1440 units per inch, so the bounds are read in twips.
    Put16(header, 1440);
    Put32(header, 0);
    unsigned sum = 0;
    for (size_t i = 0; i < header.size(); i += 2) {
        sum ^= static_cast<unsigned char>(header[i]) | (static_cast<unsigned char>(header[i + 1]) << 8);
    }
    Put16(header, sum);
    return header;
}

// Takes ownership of mf: the first call only asks for the size, the second copies the records, and
// the handle is deleted before returning.
std::string MetafileBits(HMETAFILE mf) {
    std::string bits(GetMetaFileBitsEx(mf, 0, nullptr), '\0');
    GetMetaFileBitsEx(mf, static_cast<UINT>(bits.size()), bits.data());
    DeleteMetaFile(mf);
    return bits;
}

// Every kind of drawing into a square of `side` device units (0: the square
// the metafile is drawn into), in logical units of a thousandth of it.
void DrawEverything(HDC dc, int side) {
    const int n = 1000;
    // SaveDC here and RestoreDC(-1) at the end give back the caller's mapping mode, extents and
    // selected objects, so the function can run twice on one DC.
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, n, n, nullptr);
    // With side 0 no viewport extent is set, leaving the scaling to whatever plays the metafile
    // back.
    if (side) SetViewportExtEx(dc, side, side, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 20, RGB(200, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 120, 200));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 100, 100, 500, 500);
    Ellipse(dc, 500, 500, n, n);
    RoundRect(dc, 0, 500, 300, n, 100, 100);
    const POINT points[] = {{0, 0}, {500, 250}, {250, 500}, {n, 500}, {500, n}, {n, n}};
    // The points array serves several calls: Polygon uses the first 3, Polyline all 6, PolyPolygon
    // two triangles of 3 each, and PolyBezier the first 4, a start point and one curve.
    Polygon(dc, points, 3);
    Polyline(dc, points, 6);
    const INT counts[] = {3, 3};
    PolyPolygon(dc, points, counts, 2);
    PolyBezier(dc, points, 4);
    Arc(dc, 0, 0, n, n, n, 0, 0, n);
    Pie(dc, 250, 250, 750, 750, n, 500, 500, 0);
    Chord(dc, 0, 0, 500, 500, 0, 0, 500, 500);
    MoveToEx(dc, 0, n, nullptr);
    LineTo(dc, n, 0);
    SelectObject(dc, hatch);
    Rectangle(dc, 300, 300, 700, 700);
    // A negative height asks for a character height of 120 logical units, a tenth of the square.
    HFONT font = CreateFontA(-120, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 100, 100, "Metafile", 8);
    RECT clip{0, 0, n, 250};
    // The clip rectangle covers only the top quarter while the text starts at y=500, so the text
    // is drawn clipped away.
    ExtTextOutW(dc, 20, 500, ETO_CLIPPED, &clip, L"Wide text", 9, nullptr);
    // The font is deselected before it is deleted, as are the pens and brushes further down.
    SelectObject(dc, oldFont);
    DeleteObject(font);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 8;
    info.bmiHeader.biHeight = 8;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // Rows of 8 pixels at 3 bytes are 24 bytes, already a multiple of 4, so 8*8*3 needs no
    // padding.
    info.bmiHeader.biSizeImage = 8 * 8 * 3;
    const std::vector<unsigned char> bits(info.bmiHeader.biSizeImage, 0x80);
    StretchDIBits(dc, 500, 0, 250, 250, 0, 0, 8, 8, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    BeginPath(dc);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 500, n);
    LineTo(dc, n, 0);
    CloseFigure(dc);
    EndPath(dc);
    StrokeAndFillPath(dc);
    // The region is half the side when a side is given, otherwise half of n.
    HRGN region = CreateEllipticRgn(0, 0, side ? side / 2 : n / 2, side ? side / 2 : n / 2);
    FillRgn(dc, region, hatch);
    DeleteObject(region);
    LOGBRUSH solid{BS_SOLID, RGB(10, 10, 10), 0};
    // A geometric pen with a dash style and round ends, 50 units wide, built with ExtCreatePen,
    // since such a pen can't be made with CreatePen.
    HPEN dashed = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_ROUND, 50, &solid, 0, nullptr);
    SelectObject(dc, dashed);
    MoveToEx(dc, 0, 500, nullptr);
    LineTo(dc, n, 500);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(dashed);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(hatch);
    RestoreDC(dc, -1);
}

}  // namespace

// The rgb vector is filled row by row, index y*width+x, matching how Pixels lays out its values.
Pixels BlockPattern(int width, int height) {
    Pixels p{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) p.rgb[static_cast<size_t>(y) * width + x] = BlockColour(x, y);
    }
    return p;
}

Pixels PhotoLikePattern(int width, int height) {
    Pixels p{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    // A fixed seed makes every call with the same size give the same picture.
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t c = 0;
            for (int channel = 0; channel < 3; ++channel) {
                // A linear congruential step for each channel; bits 16 and up give the grain, an
                // offset from -12 to 12.
                seed = seed * 1103515245u + 12345u;
                const int grain = static_cast<int>((seed >> 16) % 25) - 12;
                // Red climbs from 0 to 255 left to right, green top to bottom, and blue falls
                // along the diagonal; max(...,1) keeps a width or height of 1 from dividing by
                // zero.
                const int ramp = channel == 0   ? 255 * x / std::max(width - 1, 1)
                                 : channel == 1 ? 255 * y / std::max(height - 1, 1)
                                                : 255 - 255 * (x + y) / std::max(width + height - 2, 1);
                // Shifting left once per channel leaves the first channel in the high byte, giving
                // 0xRRGGBB; clamp keeps the grain from pushing a channel past 0 or 255.
                c = (c << 8) | static_cast<uint32_t>(std::clamp(ramp + grain, 0, 255));
            }
            p.rgb[static_cast<size_t>(y) * width + x] = c;
        }
    }
    return p;
}

bool WriteBlockPatternJpeg(const std::string& path, int width, int height) {
    GdiplusSession session;
    CLSID encoder;
    // Block colours are painted one 8-by-8 rectangle at a time; blocks at the right or bottom edge
    // are cut off by the bitmap's bounds.
    Gdiplus::Bitmap bitmap(width, height, PixelFormat24bppRGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        for (int y = 0; y < height; y += 8) {
            for (int x = 0; x < width; x += 8) {
                Gdiplus::SolidBrush brush(Gdiplus::Color(0xff000000u | BlockColour(x, y)));
                graphics.FillRectangle(&brush, x, y, 8, 8);
            }
        }
    }
    // The checks run left to right and stop at the first failure, so nothing is saved unless
    // startup, drawing and encoder lookup all succeeded.
    return session.ok && bitmap.GetLastStatus() == Gdiplus::Ok && EncoderFor(L"image/jpeg", encoder) &&
           bitmap.Save(Wide(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

std::string BmpBytes(const Pixels& pixels) {
    const std::string rows = Rows24(pixels);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    // Pixel data starts right after the two headers, with no colour table for 24-bit pixels.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + rows.size());
    info.biSize = sizeof info;
    info.biWidth = pixels.width;
    // A positive height means the rows are stored bottom-up, which is the order Rows24 writes.
    info.biHeight = pixels.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(rows.size());
    std::string out;
    PutRecord(out, file);
    PutRecord(out, info);
    return out + rows;
}

std::string GifBytes(const Pixels& pixels) {
    // The palette gets colours in order of first appearance, and indexes holds each pixel's place
    // in it.
    std::vector<uint32_t> palette;
    std::vector<unsigned> indexes;
    indexes.reserve(pixels.rgb.size());
    for (uint32_t c : pixels.rgb) {
        auto at = std::find(palette.begin(), palette.end(), c);
        if (at == palette.end()) at = palette.insert(palette.end(), c);
        indexes.push_back(static_cast<unsigned>(at - palette.begin()));
    }
    // Pads the table to the 256 entries the flags byte announces; unused entries are black.
    palette.resize(256);
    std::string out = "GIF89a";
    Put16(out, static_cast<unsigned>(pixels.width));
    Put16(out, static_cast<unsigned>(pixels.height));
    // The flags byte announces a global colour table with 8 bits a colour.
    out += static_cast<char>(0xF7);  // a global table of 256 colours
    out += '\0';
    out += '\0';
    for (uint32_t c : palette) {
        out += static_cast<char>((c >> 16) & 0xff);
        out += static_cast<char>((c >> 8) & 0xff);
        out += static_cast<char>(c & 0xff);
    }
    // The image descriptor covers the whole screen at position 0,0; its flags byte of 0 means no
    // local table and no interlacing.
    out += ',';
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<unsigned>(pixels.width));
    Put16(out, static_cast<unsigned>(pixels.height));
    out += '\0';
    // With a minimum code size of 8, code 256 is the clear code and 257 is the end code.
    out += '\x08';  // minimum code size
    // 9-bit codes throughout: a clear code before the table would need 10 bits.
    const unsigned clear = 256, end = 257;
    std::string data;
    uint32_t buffer = 0;
    int bits = 0;
    // Packs 9-bit codes least significant bit first and sends out each full byte; leftover bits
    // wait in buffer for the next code.
    auto emit = [&](unsigned code) {
        buffer |= code << bits;
        bits += 9;
        while (bits >= 8) {
            data += static_cast<char>(buffer & 0xff);
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (size_t i = 0; i < indexes.size(); ++i) {
        // After a clear the decoder adds one table entry for every code but the first, so 254
        // codes take the next code from 258 to 511, never reaching 512, where the code size would
        // grow to 10 bits.
        if (i % 254 == 0) emit(clear);
        emit(indexes[i]);
    }
    emit(end);
    // Sends out the final partial byte, whose unused high bits are zero.
    if (bits > 0) data += static_cast<char>(buffer & 0xff);
    // Image data goes out in sub-blocks of at most 255 bytes, each led by its length; a
    // zero-length block ends the data and ';' ends the file.
    for (size_t i = 0; i < data.size(); i += 255) {
        std::string block = data.substr(i, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    out += ';';
    return out;
}

bool WriteEncoded(const Pixels& pixels, const std::string& path, const wchar_t* mimeType) {
    GdiplusSession session;
    CLSID encoder;
    // A copy, so the caller's pixels keep their top byte while every copied pixel becomes fully
    // opaque.
    std::vector<uint32_t> argb(pixels.rgb);
    for (uint32_t& c : argb) c |= 0xff000000u;
    // The bitmap uses argb's memory directly, so argb must outlive it; declaring it earlier means
    // it is destroyed later.
    Gdiplus::Bitmap bitmap(pixels.width, pixels.height, pixels.width * 4, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(argb.data()));
    return session.ok && EncoderFor(mimeType, encoder) &&
           bitmap.Save(Wide(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

bool WriteOneColourPng(const std::string& path, int width, int height) {
    GdiplusSession session;
    CLSID encoder;
    // 1-bit rows are padded to whole 32-bit words: a width of 33 gives 8 bytes.
    const int stride = (width + 31) / 32 * 4;
    // All bits are zero, so every pixel takes palette index 0 and the picture has one colour.
    std::vector<BYTE> bits(static_cast<size_t>(stride) * height, 0);
    Gdiplus::Bitmap bitmap(width, height, stride, PixelFormat1bppIndexed, bits.data());
    return session.ok && EncoderFor(L"image/png", encoder) &&
           bitmap.Save(Wide(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
}

Pixels DecodeWithPlatform(const std::string& path) {
    GdiplusSession session;
    Gdiplus::Bitmap bitmap(Wide(path).c_str());
    Gdiplus::BitmapData data{};
    Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
    // Locking as 32-bit RGB converts whatever format the file decoded into; on any failure an
    // empty Pixels is returned.
    if (!session.ok || bitmap.GetLastStatus() != Gdiplus::Ok ||
        bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &data) != Gdiplus::Ok) {
        return {};
    }
    Pixels p{all.Width, all.Height, std::vector<uint32_t>(static_cast<size_t>(all.Width) * all.Height)};
    for (int y = 0; y < p.height; ++y) {
        // Rows are walked by Stride because the locked rows can be wider than 4 bytes times the
        // width.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        for (int x = 0; x < p.width; ++x) p.rgb[static_cast<size_t>(y) * p.width + x] = row[x] & 0xffffff;
    }
    bitmap.UnlockBits(&data);
    return p;
}

// Writes a single-image icon or cursor file: a 6-byte header, one 16-byte directory entry, then a
// bitmap of colour rows and mask rows.
std::string IconBytes(const Pixels& pixels, uint32_t transparent, bool cursor) {
    const int w = pixels.width, h = pixels.height;
    // Mask rows are 1 bit a pixel padded to 32 bits: a width of 10 gives 4 bytes.
    const size_t maskStride = (static_cast<size_t>(w) + 31) / 32 * 4;
    std::string image;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    // The height field covers the colour image and the mask stacked, twice the picture's height.
    info.biHeight = h * 2;  // colour image and mask
    info.biPlanes = 1;
    info.biBitCount = 32;
    PutRecord(image, info);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = pixels.At(x, y);
            // Pixels of the transparent colour become all zero, alpha included; every other pixel
            // gets full alpha.
            Put32(image, c == transparent ? 0 : (c | 0xff000000u));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        std::string row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set mask bit marks a transparent pixel, with the leftmost pixel in the byte's top
            // bit.
            if (pixels.At(x, y) == transparent) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        image += row;
    }
    std::string out;
    Put16(out, 0);
    Put16(out, cursor ? 2 : 1);
    Put16(out, 1);
    // A width or height of 256 or more is written as 0.
    out += static_cast<char>(w < 256 ? w : 0);
    out += static_cast<char>(h < 256 ? h : 0);
    out += '\0';                // colour count
    out += '\0';                // reserved
    Put16(out, cursor ? 0 : 1);   // planes, or the hot spot's x
    Put16(out, cursor ? 0 : 32);  // bits per pixel, or the hot spot's y
    Put32(out, static_cast<uint32_t>(image.size()));
    // The image starts after the 6-byte header and the 16-byte entry, at byte 22.
    Put32(out, 6 + 16);
    return out + image;
}

std::string WmfBytes(int widthTwips, int heightTwips, bool placeable) {
    HDC dc = CreateMetaFileA(nullptr);
    // The window extent is recorded into the metafile, so the rectangle fills the extent given in
    // twips.
    SetWindowExtEx(dc, widthTwips, heightTwips, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, brush);
    Rectangle(dc, 0, 0, widthTwips, heightTwips);
    SelectObject(dc, old);
    DeleteObject(brush);
    const std::string bits = MetafileBits(CloseMetaFile(dc));
    return placeable ? PlaceableHeader(widthTwips, heightTwips) + bits : bits;
}

bool WriteEmf(const std::string& path, int widthHimetric, int heightHimetric) {
    RECT frame{0, 0, widthHimetric, heightHimetric};
    // The frame is in hundredths of a millimetre; the file is written at path and is left on disk
    // after the handle is deleted.
    HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), &frame, nullptr);
    if (!dc) return false;
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 50, 50};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    if (!emf) return false;
    DeleteEnhMetaFile(emf);
    return true;
}

bool WriteEveryDrawingEmf(const std::string& path) {
    // 2540 hundredths of a millimetre is one inch, so the side passed below, one inch in the
    // reference device's pixels, covers the frame.
    RECT frame{0, 0, 2540, 2540};
    HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), &frame, nullptr);
    if (!dc) return false;
    const int pixels = GetDeviceCaps(dc, LOGPIXELSX);
    // Advanced graphics mode is needed before SetWorldTransform will take a transform.
    SetGraphicsMode(dc, GM_ADVANCED);
    DrawEverything(dc, pixels);
    // Once more, turned by 30 degrees about the middle.
    XFORM turn{0.866f, 0.5f, -0.5f, 0.866f, 317, -183};
    SetWorldTransform(dc, &turn);
    DrawEverything(dc, pixels);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    if (!emf) return false;
    DeleteEnhMetaFile(emf);
    return true;
}

std::string EveryDrawingWmfBytes() {
    HDC dc = CreateMetaFileA(nullptr);
    DrawEverything(dc, 0);
    // 1440 twips make the placeable bounds one inch square.
    return PlaceableHeader(1440, 1440) + MetafileBits(CloseMetaFile(dc));
}

// The size field counts bytes, header included: three fields give 8+12=20.
std::string EmfRecord(uint32_t type, const std::vector<int32_t>& fields) {
    std::string record;
    Put32(record, type);
    Put32(record, static_cast<uint32_t>(8 + 4 * fields.size()));
    for (int32_t f : fields) Put32(record, static_cast<uint32_t>(f));
    return record;
}

// The size field counts 16-bit words: two for the size itself, one for the function, then one for
// each parameter.
std::string WmfRecord(uint16_t function, const std::vector<int16_t>& parameters) {
    std::string record;
    Put32(record, static_cast<uint32_t>(3 + parameters.size()));
    Put16(record, function);
    for (int16_t p : parameters) Put16(record, static_cast<uint16_t>(p));
    return record;
}

// Builds a whole EMF from ready-made records: the header, the records, and an end-of-file record
// added here.
std::string EmfBytes(const std::vector<std::string>& records, uint32_t objects) {
    std::string body;
    for (const std::string& r : records) body += r;
    body += EmfRecord(14, {0, 16, 20});  // the end: no palette
    std::string header;
    // Type, size, bounds in pixels, frame in hundredths of a millimetre.
    for (uint32_t v : {1u, 88u, 0u, 0u, 95u, 95u, 0u, 0u, 2540u, 2540u}) Put32(header, v);
    // Signature, version, bytes, records.
    for (uint32_t v : {0x464D4520u, 0x10000u, static_cast<uint32_t>(88 + body.size()),
                       static_cast<uint32_t>(records.size() + 2)}) {
        Put32(header, v);
    }
    // Only the low 16 bits of objects are written.
    Put16(header, objects);
    Put16(header, 0);
    // No description, no palette; a device of 480 pixels in 127 mm.
    for (uint32_t v : {0u, 0u, 0u, 480u, 480u, 127u, 127u}) Put32(header, v);
    return header + body;
}

// Builds a placeable WMF from ready-made records; the header's size and largest-record fields are
// counted in 16-bit words.
std::string WmfBytes(const std::vector<std::string>& records, uint16_t objects) {
    std::string body;
    // Starts at 3 words, the size of the end record added below.
    size_t longest = 3;
    for (const std::string& r : records) {
        body += r;
        longest = std::max(longest, r.size() / 2);
    }
    body += WmfRecord(0, {});
    std::string header;
    Put16(header, 1);  // in memory, as the platform writes them
    Put16(header, 9);
    Put16(header, 0x300);
    // The size in words covers the 18-byte header as well as the body.
    Put32(header, static_cast<uint32_t>((18 + body.size()) / 2));
    Put16(header, objects);
    Put32(header, static_cast<uint32_t>(longest));
    Put16(header, 0);
    return PlaceableHeader(1440, 1440) + header + body;
}

// Reads only uncompressed 24-bit bottom-up BMPs whose stated size matches the file length exactly;
// anything else gives an empty Pixels.
Pixels ReadBmp24(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    if (bytes.size() < sizeof file + sizeof info) return {};
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    if (file.bfType != 0x4D42 || info.biBitCount != 24 || info.biCompression != BI_RGB || info.biWidth <= 0 ||
        info.biHeight <= 0 || file.bfSize != bytes.size()) {
        return {};
    }
    const size_t stride = (static_cast<size_t>(info.biWidth) * 3 + 3) / 4 * 4;
    // Refuses files whose rows would run past the end of the bytes.
    if (file.bfOffBits + stride * info.biHeight > bytes.size()) return {};
    Pixels p{info.biWidth, info.biHeight, std::vector<uint32_t>(static_cast<size_t>(info.biWidth) * info.biHeight)};
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(bytes.data() + file.bfOffBits +
                                                                 (p.height - 1 - y) * stride);
        for (int x = 0; x < p.width; ++x) {
            p.rgb[static_cast<size_t>(y) * p.width + x] =
                row[x * 3] | (row[x * 3 + 1] << 8) | (static_cast<uint32_t>(row[x * 3 + 2]) << 16);
        }
    }
    return p;
}

// Averages the absolute difference over every channel of every pixel: one pixel of 0x000000
// against 0x0a0a0a gives 30/3 = 10. Returns -1 when the sizes differ and 0 for empty pictures.
double MeanChannelDifference(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    if (a.rgb.empty()) return 0;
    double sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(static_cast<int>((a.rgb[i] >> shift) & 0xff) - static_cast<int>((b.rgb[i] >> shift) & 0xff));
    }
    return sum / (3.0 * static_cast<double>(a.rgb.size()));
}

// Runs draw on a white 32-bit DIB of the given size and returns what it drew; an empty Pixels
// comes back if the DC or DIB can't be made.
Pixels Drawn(int width, int height, const std::function<void(HDC)>& draw) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so its memory order is the order Pixels uses.
    info.bmiHeader.biHeight = -height;  // top-down, as Pixels runs
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !dib || !bits) {
        if (dib) DeleteObject(dib);
        if (dc) DeleteDC(dc);
        return {};
    }
    HGDIOBJ old = SelectObject(dc, dib);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    draw(dc);
    // GDI may batch drawing, so it is flushed before the DIB's memory is read.
    GdiFlush();
    Pixels p{width, height, {}};
    const auto* px = static_cast<const uint32_t*>(bits);
    // 32-bit rows need no padding, so the pixels can be copied straight through; the top byte is
    // masked off.
    for (int i = 0; i < width * height; ++i) p.rgb.push_back(px[i] & 0xffffff);
    SelectObject(dc, old);
    DeleteObject(dib);
    DeleteDC(dc);
    return p;
}

// Largest single-channel difference over all pixels, from 0 to 255, or -1 when the sizes differ.
int MaxChannelDifference(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int most = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            int d = std::abs(static_cast<int>((a.rgb[i] >> shift) & 0xff) - static_cast<int>((b.rgb[i] >> shift) & 0xff));
            most = std::max(most, d);
        }
    }
    return most;
}

}  // namespace testkit
