#pragma once
// Handles that close themselves: a file, a listing, a kernel object (a
// process, a thread, a mutex) or a registry key is held by one object from
// where it is opened, and closed when that object goes, on every way out.
#include <windows.h>

#include <utility>

namespace rt {

// Traits: the handle's type, the value that holds nothing, and how it closes.
template <class Traits>
class ScopedHandle {
public:
    using Type = typename Traits::Type;

    ScopedHandle() = default;
    explicit ScopedHandle(Type h) : h_(h) {}
    ~ScopedHandle() { reset(); }
    ScopedHandle(ScopedHandle&& other) noexcept : h_(other.release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    bool valid() const { return h_ != Traits::Invalid(); }
    explicit operator bool() const { return valid(); }
    Type get() const { return h_; }

    // For the functions that hand a new handle back through a pointer; what
    // was held before is closed first.
    Type* out() {
        reset();
        return &h_;
    }
    // Closes what is held and holds h instead.
    void reset(Type h = Traits::Invalid()) {
        if (valid()) Traits::Close(h_);
        h_ = h;
    }
    // Hands the handle over; nothing is closed.
    Type release() { return std::exchange(h_, Traits::Invalid()); }

private:
    Type h_ = Traits::Invalid();
};

// What holds nothing: INVALID_HANDLE_VALUE for files and listings, null for
// the rest.
struct InvalidIfNone {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
};
template <class T>
struct NullIfNone {
    using Type = T;
    static Type Invalid() { return nullptr; }
};

struct FileHandleTraits : InvalidIfNone {
    static void Close(Type h) { CloseHandle(h); }
};
struct FindHandleTraits : InvalidIfNone {
    static void Close(Type h) { FindClose(h); }
};
// Processes, threads, mutexes and the like.
struct KernelHandleTraits : NullIfNone<HANDLE> {
    static void Close(Type h) { CloseHandle(h); }
};
// Keys opened, created or connected to.
struct RegistryKeyTraits : NullIfNone<HKEY> {
    static void Close(Type h) { RegCloseKey(h); }
};

using FileHandle = ScopedHandle<FileHandleTraits>;
using FindHandle = ScopedHandle<FindHandleTraits>;
using KernelHandle = ScopedHandle<KernelHandleTraits>;
using RegistryKey = ScopedHandle<RegistryKeyTraits>;

}  // namespace rt
