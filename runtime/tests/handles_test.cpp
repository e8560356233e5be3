/*
 * Checks that the runtime's scoped handle wrappers close their handle once, and only when its last
 * owner lets go. The first test uses a file opened with no sharing as a probe: a second such open
 * fails while any handle still holds it. The second test wraps a failed open in each wrapper kind
 * and checks that the wrapper's end leaves the thread's last error as the open set it.
 */
#include "rt/handles.h"

#include <gtest/gtest.h>

#include <utility>

#include "testkit/temp_folder.h"

namespace {

// An exclusive open fails while another handle holds the file, so the file
// tells whether a handle was closed, and when.
rt::FileHandle OpenAlone(const std::string& path) {
    // Share mode 0 makes the open exclusive, so the returned handle is invalid while any other
    // handle holds the file; its truth value says whether the file is free.
    return rt::FileHandle(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

TEST(ScopedHandle, ClosesWhereItsLastOwnerEndsAndOnlyThen) {
    testkit::TempFolder folder;
    const std::string path = folder.Write("held.txt", "x");

    rt::FileHandle kept;
    {
        rt::FileHandle first = OpenAlone(path);
        ASSERT_TRUE(first.valid());
        kept = std::move(first);
        // The moved-from handle must now be empty, or its end at the closing brace would close the
        // file that kept now owns.
        EXPECT_FALSE(first.valid());
    }
    EXPECT_FALSE(OpenAlone(path)) << "the moved-from handle closed the file";

    // release hands out the raw handle without closing it; reset(raw) gives it back so that
    // reset() then closes it and the file opens again.
    const HANDLE raw = kept.release();
    EXPECT_FALSE(kept.valid());
    EXPECT_FALSE(OpenAlone(path)) << "release closed the file";
    kept.reset(raw);
    kept.reset();
    EXPECT_TRUE(OpenAlone(path)) << "reset left the file open";
}

// Closing what holds nothing would overwrite the failed open's error.
template <class Handle, class Open>
DWORD ErrorAfterEmptyHandleEnds(Open open) {
    bool held = true;
    {
        const Handle h(open());
        held = h.valid();
    }
    // Read straight after the handle's scope, before any other call into the platform can set the
    // error again.
    const DWORD error = GetLastError();
    EXPECT_FALSE(held);
    return error;
}

TEST(ScopedHandle, AFailedOpenKeepsItsErrorPastTheHandlesEnd) {
    testkit::TempFolder folder;
    const std::string missing = folder / "missing.txt";
    WIN32_FIND_DATAA data;
    EXPECT_EQ(ErrorAfterEmptyHandleEnds<rt::FileHandle>([&] {
                  return CreateFileA(missing.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
              }),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(ErrorAfterEmptyHandleEnds<rt::FindHandle>([&] { return FindFirstFileA(missing.c_str(), &data); }),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(ErrorAfterEmptyHandleEnds<rt::KernelHandle>(
                  [] { return OpenMutexA(SYNCHRONIZE, FALSE, "Local\\filetools no such mutex"); }),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
