// The player as a child process, for what only a whole process shows: the
// mode it starts in and whether closing its window ends it.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "rt/settings.h"
#include "testkit/running_program.h"
#include "virtual_disc.h"

namespace {

using namespace std::chrono_literals;

const std::string kQuoddle = testkit::OnDriveZ(QUODDLE_EXE);
const std::string kTitle = "Quoddle";

BOOL CALLBACK CollectTexts(HWND w, LPARAM param) {
    char text[64] = {};
    GetWindowTextA(w, text, sizeof text);
    reinterpret_cast<std::vector<std::string>*>(param)->push_back(text);
    return TRUE;
}

bool HasChildCaptioned(HWND window, const std::string& caption) {
    std::vector<std::string> texts;
    EnumChildWindows(window, &CollectTexts, reinterpret_cast<LPARAM>(&texts));
    for (const std::string& t : texts)
        if (t == caption) return true;
    return false;
}

// The window shows all these captions at once, within 10 s.
bool ShowsWithin10s(HWND window, const std::vector<std::string>& captions) {
    for (int i = 0; i < 200; ++i) {
        bool all = true;
        for (const std::string& c : captions) all = all && HasChildCaptioned(window, c);
        if (all) return true;
        Sleep(50);
    }
    return false;
}

void CloseAndAwaitEnd(const testkit::RunningProgram& program, HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.EndsWithin(10s, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

// The settings of the real program, removed again at the end.
class StoredSettings {
public:
    StoredSettings() { rt::DeleteSetting(kTitle); }
    ~StoredSettings() { rt::DeleteSetting(kTitle); }
    void Store(const std::string& key, const std::string& value) { rt::SaveSetting(kTitle, "Settings", key, value); }
    std::string Read(const std::string& key) const { return rt::GetSetting(kTitle, "Settings", key, "<none>"); }
};

}  // namespace

// A tray flag of 2 is window mode throughout: the window opens with the
// window mode's "Quit", and closing it ends the process, so the next start
// is not stopped by a process left with no window and no icon.
TEST(Program, AStoredTrayFlagOfTwoStartsAndEndsInWindowMode) {
    StoredSettings settings;
    settings.Store("Remember", "Yes");
    settings.Store("TrayIcon", "2");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        testkit::RunningProgram quoddle(kQuoddle);
        HWND window = quoddle.MainWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(HasChildCaptioned(window, "&Quit"));
        CloseAndAwaitEnd(quoddle, window);
        EXPECT_EQ(settings.Read("TrayIcon"), "2");
    }
}

// The shell quotes a track file's path that holds blanks; the track still plays.
TEST(Program, ATrackFileOnTheCommandLinePlaysWhetherItsPathComesQuotedOrBare) {
    StoredSettings settings;
    VirtualDisc disc;
    ASSERT_TRUE(disc.Describe("00:30:00\n00:30:00\n00:30:00\n"));
    const struct {
        std::string commandLine, track;
    } cases[] = {
        {"\"D:\\My Music\\Track02.cda\"", "[002]"},
        {"D:\\My Music\\Track03.cda", "[003]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        testkit::RunningProgram quoddle(kQuoddle, c.commandLine);
        HWND window = quoddle.MainWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(ShowsWithin10s(window, {"Action: Playing", c.track}));
        CloseAndAwaitEnd(quoddle, window);
    }
}
