/*
 * Tests how a list window loads and saves list files. They check which text lines count as paths,
 * how lines split and are kept as written, and byte-order marks, overlong and huge single lines.
 * They also cover repeated loads, the save-then-load round trip, and the error and open-file
 * dialogs. Each window test uses the ListWindowTest fixture's window and scratch folder. Dialogs
 * are answered by a testkit::DialogAnswerer, whose answers are queued before the call that raises
 * them.
 */
#include "filelist/list_file.h"

#include <windows.h>
#include <psapi.h>

#include <fstream>

#include "list_window_fixture.h"
#include "rt/screen.h"
#include "testkit/dialog_answerer.h"

using filelist_test::ListWindowTest;

// A line is taken only when it starts with a drive letter, colon and backslash, or with two
// backslashes. A leading space refuses it, trailing spaces do not, and "C:" or one backslash alone
// is refused.
TEST(ListFileRule, TakesDrivePathsAndNetworkPathsOnly) {
    struct Case {
        const char* line;
        bool taken;
    } cases[] = {
        {"C:\\a.txt", true},     {"\\\\server\\share\\a.txt", true}, {"", false},
        {"  ", false},           {" C:\\a.txt", false},               {"C:\\a.txt  ", true},
        {"relative.txt", false}, {"C:", false},                       {"\\single", false},
    };
    // Quotes the line in failure output so the empty and the blank cases can be told apart.
    for (const Case& c : cases) EXPECT_EQ(filelist::IsListFileLine(c.line), c.taken) << '"' << c.line << '"';
}

TEST_F(ListWindowTest, LoadAddsTakenLinesAsWritten) {
    std::string a = folder.Write("a.txt", "1234");
    std::string missing = folder / "missing.txt  ";
    // Lines end at CR LF. The empty and space-only lines add nothing, and the missing file's name
    // keeps its two trailing spaces in its row.
    std::string list = folder.Write("list.txt", a + "\r\n\r\n  \r\n\\\\server\\share\\b.txt\r\n" + missing + "\r\n");
    window->LoadFromFile(list);
    EXPECT_EQ(Rows(), (std::vector<std::string>{a, "\\\\server\\share\\b.txt", missing}));
    // Column 1 is the zero-padded size: a.txt holds four bytes, so it reads 000,000,004.
    EXPECT_EQ(window->lv1.SubItem(0, 1), "000,000,004");
    // The blanks stay in the row; a file that is not there leaves its cells empty.
    EXPECT_EQ(window->lv1.SubItem(2, 1), "");
    EXPECT_EQ(window->lv1.SubItem(2, 3), "");
    EXPECT_EQ(window->lblFiles.Caption(), "3");
    // Rows were added but none is selected, so only Remove stays disabled.
    EXPECT_TRUE(Enabled("RemoveAll"));
    EXPECT_FALSE(Enabled("Remove"));
    EXPECT_TRUE(Enabled("Save"));
}

TEST_F(ListWindowTest, LineFeedsAloneDoNotEndALine) {
    std::string list = folder.Write("lf.txt", "C:\\one.txt\nC:\\two.txt\n");
    window->LoadFromFile(list);
    // Without CR LF the whole text is one line. It starts like a drive path, so it is listed as
    // written, line feeds included.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\one.txt\nC:\\two.txt\n"}));
}

TEST_F(ListWindowTest, AFileWithNoPathLineAddsItselfOnce) {
    std::string empty = folder.Write("empty.txt");
    std::string prose = folder.Write("prose.txt", "hello\r\nworld\r\n");
    window->LoadFromFile(empty);
    window->LoadFromFile(prose);
    window->LoadFromFile(prose);
    // Neither file has a path line, so each adds its own path. The second load of prose.txt adds
    // nothing because that path is already listed.
    EXPECT_EQ(Rows(), (std::vector<std::string>{empty, prose}));
}

// A UTF-8 byte-order mark opens the text and is no part of the first path;
// a line longer than any path is no path (one of exactly that length is).
TEST_F(ListWindowTest, AByteOrderMarkAndAnOverlongLineAreNoPaths) {
    // longest is exactly kLongestListLine characters: 3 for "C:\" plus the b's. overlong is 3
    // characters longer and is dropped.
    const std::string longest = "C:\\" + std::string(filelist::kLongestListLine - 3, 'b');
    const std::string overlong = "C:\\" + std::string(filelist::kLongestListLine, 'c');
    std::string list = folder.Write("marked.txt", "\xEF\xBB\xBF" "C:\\first.txt\r\n" + overlong + "\r\n" +
                                                      longest + "\r\nC:\\last.txt");
    window->LoadFromFile(list);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\first.txt", longest, "C:\\last.txt"}));
}

// A file without line ends larger than memory could hold as one line (here
// 64 MiB of zero bytes, made without writing them): its one line is no path,
// so the file itself becomes a row, and the load never holds the line.
TEST_F(ListWindowTest, AHugeFileWithoutLineEndsIsListedItselfInLittleMemory) {
    const std::string huge = folder.Write("zeros.bin");
    HANDLE h = CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LONG high = 0;
    // Moves the end to 64 << 20 = 67,108,864 bytes, so the file reads as zeros though none were
    // written.
    SetFilePointer(h, 64 << 20, &high, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(h));
    CloseHandle(h);
    PROCESS_MEMORY_COUNTERS before{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);

    window->LoadFromFile(huge);
    PROCESS_MEMORY_COUNTERS after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    EXPECT_EQ(Rows(), (std::vector<std::string>{huge}));
    EXPECT_EQ(window->lv1.SubItem(0, 1), "067,108,864");
    // Peak working set may grow by under 16 MiB, a quarter of the file, so the loader cannot have
    // held the whole line.
    EXPECT_LT(after.PeakWorkingSetSize - before.PeakWorkingSetSize, size_t{16} << 20);
    EXPECT_FALSE(rt::IsHourglass());
}

TEST_F(ListWindowTest, LoadingTwiceListsEachPathTwice) {
    std::string list = folder.Write("list.txt", "C:\\x.txt\r\n");
    window->LoadFromFile(list);
    window->LoadFromFile(list);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\x.txt", "C:\\x.txt"}));
}

TEST_F(ListWindowTest, SaveAndLoadGiveTheSamePathsInOrder) {
    std::string a = folder.Write("a b.txt", "x"), b = folder.Write("b.txt", "yy");
    window->AddToList(b, true);
    window->AddToList(a, true);
    window->AddToList("C:\\missing\\c.txt", true);
    std::string list = folder / "saved.txt";
    window->SaveToFile(list);
    std::ifstream in(list, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each row is written in list order and followed by CR LF. This includes the path with a space
    // and the one that does not exist.
    EXPECT_EQ(bytes, b + "\r\n" + a + "\r\n" + "C:\\missing\\c.txt\r\n");

    // A second, independent window reads the saved file back and must match row for row. b.txt
    // shows its 2-byte size.
    filelist::ListWindow other(filelist_test::AttributeVariant());
    other.Show();
    other.LoadFromFile(list);
    ASSERT_EQ(other.lv1.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(other.lv1.Text(i), window->lv1.Text(i));
    EXPECT_EQ(other.lv1.SubItem(0, 1), "000,000,002");
}

TEST_F(ListWindowTest, LoadAndSaveFailuresSayWhatHappened) {
    testkit::DialogAnswerer answers;
    // One OK each for the missing file, the folder and the read-only save target.
    answers.Expect(testkit::Press(IDOK)).Expect(testkit::Press(IDOK)).Expect(testkit::Press(IDOK));
    window->AddToList("C:\\kept.txt", false);
    window->LoadFromFile(folder / "missing.txt");
    window->LoadFromFile(folder.Path());  // a folder
    std::string readOnly = folder.Write("ro.txt", "old\r\n");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    window->SaveToFile(readOnly);
    ASSERT_EQ(answers.Seen().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(answers.Seen()[i].title, "File-list Test : Error");
        EXPECT_EQ(answers.Seen()[i].text.rfind("Error loading file, ", 0), 0u) << answers.Seen()[i].text;
        EXPECT_EQ(answers.Seen()[i].icon, testkit::Icon::Error);
    }
    EXPECT_EQ(answers.Seen()[2].text.rfind("Error saving file list, ", 0), 0u) << answers.Seen()[2].text;
    // Failed loads leave the existing row in place, and the failed save leaves the read-only
    // file's bytes as they were.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\kept.txt"}));
    std::ifstream in(readOnly, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "old\r\n");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(ListWindowTest, LoadWithoutANameAsksWithTheOpenDialog) {
    std::string list = folder.Write("asked.txt", "C:\\asked.txt\r\n");
    testkit::DialogAnswerer answers;
    answers.Expect(testkit::TypeFileName(list)).Expect(testkit::Press(IDCANCEL));
    // An empty name opens the "Select File" dialog: the first is answered with the list's name,
    // the second is cancelled.
    window->LoadFromFile("");
    window->LoadFromFile("");  // cancelled: nothing changes
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\asked.txt"}));
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(answers.Seen()[0].title, "Select File");
}
