#include "filelist/modFileScan.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "filelist/row_cells.h"
#include "rt/events.h"
#include "testkit/folder_link.h"
#include "testkit/temp_folder.h"

namespace {

using modFileScan::FileScanResult;

class FileScanTest : public ::testing::Test {
protected:
    void SetUp() override { modFileScan::ResetFileScan(); }

    // Each found file as folder & name, in the order found.
    std::vector<std::string> Found() const {
        EXPECT_EQ(FileScanResult.colNames.size(), FileScanResult.colPaths.size());
        std::vector<std::string> files;
        for (size_t i = 0; i < FileScanResult.colNames.size(); ++i)
            files.push_back(FileScanResult.colPaths[i] + FileScanResult.colNames[i]);
        return files;
    }

    std::string Root() const { return folder.Path() + "\\"; }

    testkit::TempFolder folder;
};

TEST_F(FileScanTest, FilesPatternByPatternThenEachSubfolder) {
    folder.Write("b.gif");
    folder.Write("a.jpg");
    folder.Write("sub\\c.jpg");
    folder.Write("notes.txt");
    modFileScan::ScanFiles(folder.Path(), {"*.jpg", "*.gif"}, true);
    ASSERT_EQ(Found(), (std::vector<std::string>{Root() + "a.jpg", Root() + "b.gif", Root() + "sub\\c.jpg"}));
    EXPECT_EQ(FileScanResult.colNames[2], "c.jpg");
    EXPECT_EQ(FileScanResult.colPaths[2], Root() + "sub\\");

    // Without recursion only the folder's own files; results add up until a reset.
    modFileScan::ScanFiles(Root(), {"*.jpg"}, false);
    EXPECT_EQ(Found().size(), 4u);
    EXPECT_EQ(Found().back(), Root() + "a.jpg");
    modFileScan::ResetFileScan();
    EXPECT_TRUE(Found().empty());
}

TEST_F(FileScanTest, DepthFirstBeforeTheNextSibling) {
    folder.Write("one\\deep\\x.txt");
    folder.Write("one\\y.txt");
    folder.Write("two\\z.txt");
    modFileScan::ScanFiles(folder.Path(), {"*.*"}, true);
    std::vector<std::string> found = Found();
    ASSERT_EQ(found.size(), 3u);
    // Whichever of one and two the listing gives first, one's subtree stays together.
    std::vector<std::string> oneFirst = {Root() + "one\\y.txt", Root() + "one\\deep\\x.txt", Root() + "two\\z.txt"};
    std::vector<std::string> twoFirst = {Root() + "two\\z.txt", Root() + "one\\y.txt", Root() + "one\\deep\\x.txt"};
    EXPECT_TRUE(found == oneFirst || found == twoFirst) << found[0] << ", " << found[1] << ", " << found[2];
}

TEST_F(FileScanTest, HiddenAndSystemEntriesAreFoundButNamesWithAFullStopAreNotEntered) {
    std::string hiddenFile = folder.Write("h.txt");
    std::string systemFile = folder.Write("s.txt");
    folder.Write("release.old\\skipped.txt");
    std::string data = folder.MakeFolder("Data");
    folder.Write("Data\\in data.txt");
    SetFileAttributesA(hiddenFile.c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA(systemFile.c_str(), FILE_ATTRIBUTE_SYSTEM);
    SetFileAttributesA(data.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY);
    modFileScan::ScanFiles(folder.Path(), {"*.txt"}, true);
    std::vector<std::string> found = Found();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{Root() + "Data\\in data.txt", Root() + "h.txt", Root() + "s.txt"}));
}

TEST_F(FileScanTest, AFolderThatCannotBeListedAddsNothing) {
    modFileScan::ScanFiles(folder / "gone", {"*.*"}, true);
    modFileScan::ScanFiles(folder.Path(), {"", " *.txt"}, true);  // pieces are taken as they stand
    folder.Write("a.txt");
    modFileScan::ScanFiles(folder.Path(), {""}, false);
    EXPECT_TRUE(Found().empty());
}

// A link to a folder is entered like the folder, but no folder is scanned
// twice: not one the scan is inside of (here the top and the link's own
// parent), so the scan ends, and not one it reached by another path (other
// and sub\\other, in whichever order the listing gives them).
TEST_F(FileScanTest, EntersFolderLinksButScansEachFolderOnce) {
    folder.Write("top.txt");
    folder.Write("other\\o.txt");
    folder.Write("sub\\s.txt");
    testkit::FolderLink toOther(folder / "sub\\other", folder / "other");
    testkit::FolderLink toTop(folder / "sub\\top", folder.Path());
    testkit::FolderLink toSub(folder / "sub\\here", folder / "sub");
    ASSERT_TRUE(toOther.Made() && toTop.Made() && toSub.Made());
    modFileScan::ScanFiles(folder.Path(), {"*.txt"}, true);
    std::vector<std::string> found = Found();
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found[0] == Root() + "other\\o.txt" || found[0] == Root() + "sub\\other\\o.txt") << found[0];
    EXPECT_EQ(found[1], Root() + "sub\\s.txt");
    EXPECT_EQ(found[2], Root() + "top.txt");
}

// k folders, each holding one file and a link to every other one, give k
// files, and so does a folder outside the tree that two links lead to.
TEST_F(FileScanTest, AFolderManyLinksLeadToIsScannedOnce) {
    const int k = 4;
    std::vector<std::string> names;
    for (int i = 0; i < k; ++i) {
        names.push_back("f" + std::to_string(i) + ".txt");
        folder.Write("d" + std::to_string(i) + "\\" + names.back());
    }
    testkit::TempFolder outside;
    names.push_back("o.txt");
    outside.Write("o.txt");
    std::list<testkit::FolderLink> links;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            if (j != i) links.emplace_back(folder / ("d" + std::to_string(i) + "\\to" + std::to_string(j)),
                                           folder / ("d" + std::to_string(j)));
        }
    }
    folder.MakeFolder("x");
    folder.MakeFolder("y");
    links.emplace_back(folder / "x\\out", outside.Path());
    links.emplace_back(folder / "y\\out", outside.Path());
    for (const testkit::FolderLink& link : links) ASSERT_TRUE(link.Made());

    modFileScan::ScanFiles(folder.Path(), {"*.*"}, true);
    std::vector<std::string> found = FileScanResult.colNames;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
}

// A path as the platform holds it; "\\?\" keeps a trailing blank or full stop.
std::wstring Verbatim(const std::string& folder, const std::wstring& name) {
    return L"\\\\?\\" + std::wstring(folder.begin(), folder.end()) + L"\\" + name;
}

void WriteVerbatim(const std::string& folder, const std::wstring& name, const std::string& bytes) {
    HANDLE h = CreateFileW(Verbatim(folder, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

// A listed name may not reach its file: one the code page cannot hold comes
// out with "?" or a near letter ("\u0101.txt" as "a.txt", another file), a
// path drops a trailing blank or full stop, and one ending in a device's
// name reaches the device, which shows nothing. Each file found carries what
// a query of its path gives, and a folder is entered only where its path
// leads ("inner " is not).
TEST_F(FileScanTest, EachFoundFileCarriesWhatItsPathGives) {
    folder.Write("a.txt", "abc");
    const std::wstring names[] = {L"\u0101.txt", L"blank ", L"dot.", L"\u0436.txt", L"CON", L"aux.txt", L"LPT1.txt"};
    for (const std::wstring& name : names) WriteVerbatim(folder.Path(), name, "longer");
    ASSERT_TRUE(CreateDirectoryW(Verbatim(folder.Path(), L"inner ").c_str(), nullptr));
    WriteVerbatim(folder.Path() + "\\inner ", L"in.txt", "");
    modFileScan::ScanFiles(folder.Path(), {"*"}, true);
    ASSERT_EQ(FileScanResult.colNames.size(), 8u);
    for (size_t i = 0; i < FileScanResult.colNames.size(); ++i) {
        const std::string path = FileScanResult.colPaths[i] + FileScanResult.colNames[i];
        EXPECT_EQ(FileScanResult.colPaths[i], Root()) << path;
        const filelist::FileFacts& listed = FileScanResult.colFacts[i];
        const filelist::FileFacts queried = filelist::ReadFileFacts(path);
        EXPECT_EQ(listed.Read(), queried.Read()) << path;
        EXPECT_EQ(listed.length, queried.length) << path;
        EXPECT_EQ(listed.attributes, queried.attributes) << path;
        EXPECT_EQ(CompareFileTime(&listed.lastWrite, &queried.lastWrite), 0) << path;
    }
    const std::vector<std::string>& found = FileScanResult.colNames;
    for (const char* device : {"CON", "aux.txt", "LPT1.txt"}) {
        const auto at = std::find(found.begin(), found.end(), device);
        ASSERT_NE(at, found.end()) << device;
        EXPECT_FALSE(FileScanResult.colFacts[static_cast<size_t>(at - found.begin())].Read()) << device;
    }
}

// The window stays alive: a yield per file found, per pattern, per listed
// entry (two for names without a full stop) and per subfolder.
TEST_F(FileScanTest, YieldsWhereTheWindowNeedsThem) {
    folder.Write("b.gif");
    folder.Write("a.jpg");
    folder.Write("sub\\c.jpg");
    unsigned long long before = rt::YieldCount();
    modFileScan::ScanFiles(folder.Path(), {"*.jpg", "*.gif"}, true);
    // Root: 2 files + 2 patterns + ".", "..", a.jpg, b.gif + 2 for sub + 1 after
    // sub; sub: 1 file + 2 patterns + ".", "..", c.jpg.
    EXPECT_EQ(rt::YieldCount() - before, 11u + 6u);
}

}  // namespace
