// "Add Recurse": the pattern box's patterns over the current folder's tree.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quarnel/frmQuarnel.h"
#include "rt/events.h"
#include "rt/screen.h"
#include "testkit/temp_folder.h"
#include "testkit/user_input.h"

namespace {

// The button at this position must carry the tag "Recurse", which SetUp checks before any test
// presses the button by that tag.
constexpr int kRecursePosition = 3;
constexpr const char* kRecurseButton = "Recurse";

// Each test gets a new temporary folder and a new window. The window is declared after the folder,
// so it is destroyed first, while the folder it browses still exists.
class AddRecurseTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.Show();
        ASSERT_TRUE(window.IsLoaded());
        ASSERT_EQ(window.tbfile.Button(kRecursePosition).tag, "Recurse");
        // The drive box and the folder list both point at the temporary folder, so "Add Recurse"
        // starts its walk there.
        window.Drive1.SetDrive(folder.Path());
        ASSERT_FALSE(window.Dir1.SetPath(folder.Path()));
    }

    // As the user does it: text typed into the pattern box, then the button.
    void AddRecurse(const std::string& patterns) {
        // The pattern box takes the whole string unsplit; the semicolon-separated patterns are
        // left for the button's handler to read.
        window.cmbFilter.SetText(patterns);
        window.tbfile.PressButton(kRecurseButton);
    }

    // Reads the list view's row texts in display order, so a comparison against Rows() checks the
    // order as well as the content.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < window.lv1.Count(); ++i) rows.push_back(window.lv1.Text(i));
        return rows;
    }

    testkit::TempFolder folder;
    quarnel::frmQuarnel window;
};

// Files are gathered pattern by pattern and then subfolder by subfolder. a.jpg comes first
// although b.gif was written first, because "*.jpg" is the first pattern; sub\c.jpg follows the
// top folder's files; notes.txt matches neither pattern.
TEST_F(AddRecurseTest, FilesOfEachPatternInTurnThenTheSubfolders) {
    std::string b = folder.Write("b.gif");
    std::string a = folder.Write("a.jpg");
    std::string c = folder.Write("sub\\c.jpg");
    folder.Write("notes.txt");
    AddRecurse("*.jpg;*.gif");
    EXPECT_EQ(Rows(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(window.lblFiles.Caption(), "3");
    EXPECT_TRUE(window.tbMain.ButtonEnabled("RemoveAll"));
    EXPECT_FALSE(window.tbMain.ButtonEnabled("Remove"));
    EXPECT_TRUE(window.tbMain.ButtonEnabled("Save"));
    // The wait cursor shown during the run must be restored when it ends.
    EXPECT_FALSE(rt::IsHourglass());
}

// Both patterns match x.txt and y.txt, and x is already listed, so a duplicate check must drop
// three candidates while the earlier row for elsewhere.txt keeps its place.
TEST_F(AddRecurseTest, AFileFoundTwiceOrAlreadyListedGivesOneRow) {
    std::string x = folder.Write("x.txt");
    std::string y = folder.Write("y.txt");
    window.AddToList("C:\\elsewhere.txt", true);
    window.AddToList(x, true);
    AddRecurse("*.*;*.txt");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C:\\elsewhere.txt", x, y}));
}

TEST_F(AddRecurseTest, AnEmptyPatternBoxTakesAllFilesHiddenOnesWhateverTheSwitch) {
    std::string a = folder.Write("a.jpg");
    std::string h = folder.Write("deep\\h.dat");
    SetFileAttributesA(h.c_str(), FILE_ATTRIBUTE_HIDDEN);
    // An empty string and one of blanks only both count as an empty pattern box.
    for (const char* text : {"", "   "}) {
        for (int showHidden : {0, 1}) {
            // The list is cleared before each of the four combinations, so every comparison sees
            // the rows of a single run.
            window.RemoveFromList(true);
            window.chkHidden.SetValue(showHidden);
            AddRecurse(text);
            std::vector<std::string> rows = Rows();
            // Sorted, because this test checks which files were found, not the order of the
            // folders they came from.
            std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, (std::vector<std::string>{a, h})) << "\"" << text << "\", hidden " << showHidden;
        }
    }
}

TEST_F(AddRecurseTest, NothingMatchingAddsNothing) {
    folder.Write("a.txt");
    AddRecurse("*.jpg");
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(window.tbMain.ButtonEnabled("RemoveAll"));
}

// Files named like devices (CON, aux.txt): their paths reach the devices,
// so each row shows what "Add All" shows for the same path (nothing), not
// what the folder listing said of the file.
TEST_F(AddRecurseTest, FilesNamedLikeDevicesShowTheCellsAddAllShows) {
    const std::string a = folder.Write("a.txt", "abc");
    for (const wchar_t* name : {L"CON", L"aux.txt", L"LPT1.txt"}) {
        const std::wstring path =
            L"\\\\?\\" + std::wstring(folder.Path().begin(), folder.Path().end()) + L"\\" + name;
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(h, "device?", 7, &written, nullptr);
        CloseHandle(h);
    }
    using Cells = std::vector<std::vector<std::string>>;
    // Collects the first four columns of every row and sorts them, so the two ways of adding can
    // be compared regardless of row order.
    auto cells = [&] {
        Cells rows;
        for (int i = 0; i < window.lv1.Count(); ++i) {
            rows.push_back({});
            for (int column = 0; column < 4; ++column) rows.back().push_back(window.lv1.SubItem(i, column));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    AddRecurse("*.*");
    const Cells recursed = cells();
    // Four rows: a.txt plus the three files named like devices.
    ASSERT_EQ(recursed.size(), 4u);
    for (const std::vector<std::string>& row : recursed) {
        if (row[0] == a) continue;
        EXPECT_EQ(row, (std::vector<std::string>{row[0], "", "", ""}));
    }
    // The list is cleared and the file pane refreshed so that it shows the same four files;
    // toolbar button 1 then adds them the other way.
    window.RemoveFromList(true);
    window.File1.Refresh();
    ASSERT_EQ(window.File1.ListCount(), 4);
    window.tbfile_ButtonClick(window.tbfile.Button(1));
    EXPECT_EQ(cells(), recursed);
}

// "Add Recurse" owns the window while it runs: a second "Add Recurse" and a
// "Remove All" clicked during its yields do nothing, so the run's rows and
// yields are its own.
TEST_F(AddRecurseTest, ClicksDuringARunDoNothing) {
    // Thirty files in all (f10 to f34 and g0 to g4), enough for the run to yield several times.
    for (int i = 0; i < 25; ++i) folder.Write("f" + std::to_string(10 + i) + ".txt");
    for (int i = 0; i < 5; ++i) folder.Write("sub\\g" + std::to_string(i) + ".txt");
    window.cmbFilter.SetText("*.txt;*.*");

    const unsigned long long start = rt::YieldCount();
    window.tbfile.PressButton(kRecurseButton);
    // The yield count of an undisturbed run is the baseline for the run that receives the clicks.
    const unsigned long long alone = rt::YieldCount() - start;
    const std::vector<std::string> rowsAlone = Rows();
    ASSERT_EQ(rowsAlone.size(), 30u);
    ASSERT_TRUE(window.tbMain.ButtonEnabled("RemoveAll"));

    // The same again over the listed files, which it passes over.
    const testkit::AtYield clicks(1, [&] {
        EXPECT_TRUE(testkit::PostToolButtonClick(window.hwnd(), "Add Recurse"));
        EXPECT_TRUE(testkit::PostToolButtonClick(window.hwnd(), "Remove All"));
    });
    window.tbfile.PressButton(kRecurseButton);
    EXPECT_EQ(static_cast<unsigned long long>(clicks.Yields()), alone);
    EXPECT_EQ(Rows(), rowsAlone);
}

}  // namespace
