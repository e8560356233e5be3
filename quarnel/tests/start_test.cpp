// The list program started with a list file, the way the shell starts it:
// a path holding blanks comes wrapped in quote marks, or bare.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <string>
#include <thread>

#include "testkit/running_program.h"
#include "testkit/temp_folder.h"

namespace {

using namespace std::chrono_literals;

const std::string kQuarnel = testkit::OnDriveZ(QUARNEL_EXE);

BOOL CALLBACK FindListView(HWND w, LPARAM param) {
    char cls[32] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpiA(cls, WC_LISTVIEWA) != 0) return TRUE;
    *reinterpret_cast<HWND*>(param) = w;
    return FALSE;
}

// The rows of the program's list once it holds as many as awaited (within 10 s).
int RowsOnceThere(HWND main, int awaited) {
    HWND list = nullptr;
    EnumChildWindows(main, &FindListView, reinterpret_cast<LPARAM>(&list));
    int rows = 0;
    for (int i = 0; list && i < 200; ++i) {
        rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        if (rows == awaited) break;
        std::this_thread::sleep_for(50ms);
    }
    return rows;
}

}  // namespace

TEST(Start, AListFileLoadsWhetherItsPathComesQuotedOrBare) {
    testkit::TempFolder folder;
    const std::string list =
        folder.Write("my lists\\two files.txt", folder / "a.txt" + "\r\n" + folder / "b c.txt" + "\r\n");
    for (const std::string& commandLine : {list, "\"" + list + "\""}) {
        SCOPED_TRACE(commandLine);
        testkit::RunningProgram quarnel(kQuarnel, commandLine);
        HWND main = quarnel.MainWindow();
        ASSERT_TRUE(main);
        EXPECT_EQ(RowsOnceThere(main, 2), 2);
        EXPECT_EQ(quarnel.VisibleWindows(), 1);  // no message
    }
}
