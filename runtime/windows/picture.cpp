#include "rt/picture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "picture_header.h"
#include "rt/canvas.h"
#include "rt/files.h"
#include "rt/handles.h"
#include "rt/screen.h"
#include "saved_dc.h"

namespace rt {
namespace {

constexpr double kHimetricPerInch = 2540.0;
// Pictures whose bitmap would pass 1 GiB at 32 bits per pixel are refused
// before the decoder tries to allocate it.
constexpr unsigned long long kMostPixels = 1ull << 28;

// The platform's decoders are COM objects; each thread that loads needs COM.
void EnsureCom() {
    thread_local bool done = false;
    if (done) return;
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    done = SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
}

struct StreamReleaser {
    void operator()(IStream* s) const { s->Release(); }
};

// The file's bytes in a stream of memory; null for a folder, an empty or
// unreadable file, a picture too large to hold, and bytes whose headers the
// loader could not trust.
std::unique_ptr<IStream, StreamReleaser> ReadFileStream(const std::string& path, LONG& size) {
    if (!NameablePath(path)) return nullptr;
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return nullptr;
    LARGE_INTEGER length{};
    // The loader takes a 32-bit length; bigger files are no pictures it reads.
    if (!GetFileSizeEx(file.get(), &length) || length.QuadPart <= 0 || length.QuadPart > 0x7fffffff) return nullptr;
    size = static_cast<LONG>(length.QuadPart);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(size));
    if (!memory) return nullptr;
    auto* bytes = static_cast<unsigned char*>(GlobalLock(memory));
    DWORD got = 0;
    BOOL read = bytes && ReadFile(file.get(), bytes, static_cast<DWORD>(size), &got, nullptr);
    const bool sound = read && IsSoundPicture(bytes, got, kMostPixels);
    if (bytes) GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (!read || got != static_cast<DWORD>(size) || !sound ||
        FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return std::unique_ptr<IStream, StreamReleaser>(stream);
}

// Pixels across and down of a bitmap or an icon's image.
SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm)) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

SIZE IconSize(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {0, 0};
    SIZE size = info.hbmColor ? BitmapSize(info.hbmColor) : BitmapSize(info.hbmMask);
    // A monochrome icon's mask holds the AND and XOR images one above the other.
    if (!info.hbmColor) size.cy /= 2;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return size;
}

// value x numerator / denominator, exact for the values SourceSpan gives.
LONG Scaled(LONG value, LONG numerator, LONG denominator) {
    return static_cast<LONG>(static_cast<long long>(value) * numerator / denominator);
}

// Source pixels first..last (last excluded) along one side.
struct PixelSpan {
    LONG first;
    LONG last;
};

// The source pixels behind the part from..to of a drawing of `own` pixels
// into `length`, widened to where source and destination edges meet, and
// by one such step more on each side, so that the part's smoothing sees the
// neighbours it sees in the whole picture. At an awkward ratio the edges
// meet only at the ends: the whole side.
PixelSpan SourceSpan(LONG own, LONG length, LONG from, LONG to) {
    const long long step = own / std::gcd(own, length);
    const long long first = static_cast<long long>(from) * own / length / step * step - step;
    const long long end = (static_cast<long long>(to) * own + length - 1) / length;
    const long long last = (end + step - 1) / step * step + step;
    return {static_cast<LONG>(std::max<long long>(first, 0)), static_cast<LONG>(std::min<long long>(last, own))};
}

// Scaled parts that would need a larger canvas (64 MB at 32 bits) are left
// to the loader's own drawing.
constexpr long long kMostCanvasPixels = 1ll << 24;

// The platform's smoothing: the stretch mode and the brush origin it needs.
void SmoothScaling(HDC dc) {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
}

// Copies the pixels of an opaque bitmap, drawn whole into dest, that lie
// behind part (within dest): at its own size straight; scaled, through a
// canvas just large enough for the source pixels behind the part. The
// platform misplaces a scaled copy whose destination is clipped, so the
// scaling is never clipped: the canvas is copied pixel for pixel. False
// when nothing was drawn.
bool CopyBitmapPart(HDC dc, HBITMAP bitmap, SIZE own, const RECT& dest, const RECT& part) {
    const LONG across = dest.right - dest.left, down = dest.bottom - dest.top;
    if (own.cx <= 0 || own.cy <= 0 || across <= 0 || down <= 0) return false;
    const PixelSpan x = SourceSpan(own.cx, across, part.left - dest.left, part.right - dest.left);
    const PixelSpan y = SourceSpan(own.cy, down, part.top - dest.top, part.bottom - dest.top);
    const RECT to{dest.left + Scaled(x.first, across, own.cx), dest.top + Scaled(y.first, down, own.cy),
                  dest.left + Scaled(x.last, across, own.cx), dest.top + Scaled(y.last, down, own.cy)};
    const LONG width = to.right - to.left, height = to.bottom - to.top;
    const LONG sourceWidth = x.last - x.first, sourceHeight = y.last - y.first;
    BitmapDC source(dc, bitmap);
    if (!source) return false;
    if (width == sourceWidth && height == sourceHeight) {
        return BitBlt(dc, to.left, to.top, width, height, source.dc(), x.first, y.first, SRCCOPY);
    }
    if (static_cast<long long>(width) * height > kMostCanvasPixels) return false;
    Canvas scaled(dc, width, height);
    if (!scaled) return false;
    SmoothScaling(scaled.dc());
    return StretchBlt(scaled.dc(), 0, 0, width, height, source.dc(), x.first, y.first, sourceWidth, sourceHeight,
                      SRCCOPY) &&
           BitBlt(dc, to.left, to.top, width, height, scaled.dc(), 0, 0, SRCCOPY);
}

// OLE hands GDI and USER handles over as 32-bit values; they are sign-extended
// into pointers, as the platform's own handle conversions do.
HANDLE FromOleHandle(OLE_HANDLE h) { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(static_cast<int>(h))); }

bool WriteAll(HANDLE file, const void* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, data, size, &written, nullptr) && written == size;
}

struct Bytes {
    const void* data;
    DWORD size;
};

// Whether a file may be replaced: it opens for writing (not read-only, not
// locked), or there is none. The open's error stays the last error.
bool WritableOrMissing(const std::string& path) {
    FileHandle target(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return target || GetLastError() == ERROR_FILE_NOT_FOUND;
}

// Writes the parts into a file made anew; on failure, error is the failing
// call's code, read before the file closes.
bool WriteNewFile(const char* path, std::initializer_list<Bytes> parts, DWORD& error) {
    FileHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    bool ok = file.valid();
    for (const Bytes& part : parts) ok = ok && WriteAll(file.get(), part.data, part.size);
    error = ok ? 0 : GetLastError();
    return ok;
}

// Writes beside the target and then puts the new file in its place, so a
// write that fails part-way (a full disk) leaves an existing target whole. A
// target that cannot be written (read-only, locked) is refused first.
bool WriteReplacing(const std::string& path, std::initializer_list<Bytes> parts) {
    if (Error e = PathError(path)) {
        SetLastError(e.number);
        return false;
    }
    if (!WritableOrMissing(path)) return false;
    const size_t slash = path.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(folder.c_str(), "bmp", 0, temporary)) return false;
    DWORD error = 0;
    bool ok = WriteNewFile(temporary, parts, error);
    if (ok && !MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ok = false;
        error = GetLastError();
    }
    if (!ok) {
        DeleteFileA(temporary);
        SetLastError(error);
    }
    return ok;
}

// Draws the picture on white into a 24-bit bitmap of the header's size and
// writes it as a bitmap file; 0, or the failing call's error code.
DWORD WriteBitmapFile(const Picture& picture, const std::string& path, const BITMAPINFOHEADER& header) {
    void* bits = nullptr;
    HBITMAP dib =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    const DWORD madeError = dib && bits ? 0 : GetLastError();
    Canvas canvas(dib);
    if (!canvas || !bits) return madeError ? madeError : ERROR_NOT_ENOUGH_MEMORY;
    RECT all{0, 0, header.biWidth, header.biHeight};
    FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    picture.Draw(canvas.dc(), all);
    GdiFlush();

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + header.biSizeImage;
    if (WriteReplacing(path, {{&fileHeader, sizeof fileHeader}, {&header, sizeof header},
                              {bits, header.biSizeImage}}))
        return 0;
    const DWORD error = GetLastError();
    return error ? error : ERROR_WRITE_FAULT;
}

}  // namespace

Picture::~Picture() { Release(); }

Picture::Picture(Picture&& other) noexcept : picture_(other.picture_) { other.picture_ = nullptr; }

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        Release();
        picture_ = other.picture_;
        other.picture_ = nullptr;
    }
    return *this;
}

void Picture::Release() {
    if (picture_) picture_->Release();
    picture_ = nullptr;
}

Picture Picture::Load(const std::string& path) {
    EnsureCom();
    LONG size = 0;
    auto stream = ReadFileStream(path, size);
    if (!stream) return Picture();
    IPicture* picture = nullptr;
    HRESULT hr = OleLoadPicture(stream.get(), size, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    if (FAILED(hr) || !picture) return Picture();
    Picture result(picture);
    // A decoder may hand back a picture without a handle (no memory for it).
    if (!result.Handle()) return Picture();
    return result;
}

Picture Picture::FromBitmap(HBITMAP bitmap) {
    if (!bitmap) return Picture();
    EnsureCom();
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap;
    IPicture* picture = nullptr;
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IPicture, FALSE, reinterpret_cast<void**>(&picture)))) {
        return Picture();
    }
    return Picture(picture);
}

HANDLE Picture::Handle() const {
    OLE_HANDLE handle = 0;
    if (!picture_ || FAILED(picture_->get_Handle(&handle))) return nullptr;
    return FromOleHandle(handle);
}

PictureType Picture::Type() const {
    SHORT type = PICTYPE_NONE;
    if (!picture_ || FAILED(picture_->get_Type(&type))) return PictureType::None;
    switch (type) {
    case PICTYPE_BITMAP: return PictureType::Bitmap;
    case PICTYPE_METAFILE: return PictureType::Metafile;
    case PICTYPE_ICON: return PictureType::Icon;
    case PICTYPE_ENHMETAFILE: return PictureType::EnhMetafile;
    default: return PictureType::None;
    }
}

SIZE Picture::SizePixels() const {
    switch (Type()) {
    case PictureType::Bitmap: return BitmapSize(static_cast<HBITMAP>(Handle()));
    case PictureType::Icon: return IconSize(static_cast<HICON>(Handle()));
    case PictureType::Metafile:
    case PictureType::EnhMetafile:
        return {static_cast<LONG>(std::lround(WidthTwips() / TwipsPerPixelX())),
                static_cast<LONG>(std::lround(HeightTwips() / TwipsPerPixelY()))};
    case PictureType::None: break;
    }
    return {0, 0};
}

float Picture::WidthTwips() const {
    PictureType type = Type();
    if (type == PictureType::Metafile || type == PictureType::EnhMetafile) {
        OLE_XSIZE_HIMETRIC width = 0;
        picture_->get_Width(&width);
        return static_cast<float>(static_cast<double>(width) * kTwipsPerInch / kHimetricPerInch);
    }
    return static_cast<float>(SizePixels().cx * TwipsPerPixelX());
}

float Picture::HeightTwips() const {
    PictureType type = Type();
    if (type == PictureType::Metafile || type == PictureType::EnhMetafile) {
        OLE_YSIZE_HIMETRIC height = 0;
        picture_->get_Height(&height);
        return static_cast<float>(static_cast<double>(height) * kTwipsPerInch / kHimetricPerInch);
    }
    return static_cast<float>(SizePixels().cy * TwipsPerPixelY());
}

void Picture::Draw(HDC dc, const RECT& dest) const { Draw(dc, dest, dest); }

void Picture::Draw(HDC dc, const RECT& dest, const RECT& visible) const {
    if (!picture_) return;
    RECT part;
    if (!IntersectRect(&part, &dest, &visible)) return;
    const PictureType type = Type();
    const SIZE own = SizePixels();
    // An opaque bitmap gives only its pixels behind the part shown, so a
    // picture magnified far beyond its window costs what the window shows.
    DWORD attributes = 0;
    picture_->get_Attributes(&attributes);
    if (type == PictureType::Bitmap && !(attributes & PICTURE_TRANSPARENT) &&
        CopyBitmapPart(dc, static_cast<HBITMAP>(Handle()), own, dest, part)) {
        return;
    }
    // Icons, metafiles and bitmaps with a mask are played whole and clipped.
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture_->get_Width(&width);
    picture_->get_Height(&height);
    const LONG across = dest.right - dest.left, down = dest.bottom - dest.top;
    // A bitmap or an icon at its own size is copied pixel for pixel; the
    // bitmaps a metafile holds are scaled at any size. The platform's
    // default mode drops the pixels a shrink leaves out, which speckles
    // photos; the smoothing holds for this drawing only.
    std::optional<SavedDC> saved;
    if (type == PictureType::Metafile || type == PictureType::EnhMetafile || across != own.cx || down != own.cy) {
        saved.emplace(dc);
        SmoothScaling(dc);
    }
    // An icon goes straight to the platform: the picture sizes it from its
    // directory, where 0 stands for 256 pixels, and draws nothing at 0 x 0.
    if (type == PictureType::Icon) {
        DrawIconEx(dc, dest.left, dest.top, static_cast<HICON>(Handle()), across, down, 0, nullptr, DI_NORMAL);
        return;
    }
    // The source rectangle runs bottom-up in HIMETRIC.
    picture_->Render(dc, dest.left, dest.top, across, down, 0, height, width, -height, nullptr);
}

bool Picture::SaveAsBitmap(const std::string& path) const {
    SIZE size = SizePixels();
    if (!picture_ || size.cx <= 0 || size.cy <= 0) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy;  // bottom-up, as bitmap files usually are
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const DWORD stride = ((static_cast<DWORD>(size.cx) * 3 + 3) / 4) * 4;
    const ULONGLONG imageSize = static_cast<ULONGLONG>(stride) * static_cast<ULONGLONG>(size.cy);
    if (imageSize > 0x7fffffff) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    header.biSizeImage = static_cast<DWORD>(imageSize);
    const DWORD error = WriteBitmapFile(*this, path, header);
    if (error) SetLastError(error);
    return !error;
}

}  // namespace rt
