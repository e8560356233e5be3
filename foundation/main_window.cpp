/*
 * Shared main-window behaviour: Escape unloads the window, F2 opens the help page beside the
 * program file, a double-click shows the about box modally, and a start failure beeps and shows a
 * stop message.
 */
#include "foundation/main_window.h"

#include "foundation/frmAbout.h"
#include "foundation/modWin32Api.h"
#include "rt/app.h"
#include "rt/msgbox.h"

namespace foundation {

std::string HelpPagePath() { return rt::AppPath() + "\\" + rt::AppExeName() + ".htm"; }

void MainWindow_KeyDown(rt::Form& window, int& keyCode, int shift) {
    (void)shift;  // Shift and Ctrl change nothing
    if (keyCode == VK_ESCAPE) {
        window.Unload();
        return;
    }
    // A missing page opens nothing and shows nothing.
    if (keyCode == VK_F2) modWin32Api::ShellOpen(HelpPagePath(), "", 1);
}

void MainWindow_DblClick(const rt::Form& window) {
    // The about form lives on the stack, so it is destroyed when ShowModal returns.
    frmAbout about;
    about.ShowModal(&window);
}

void ShowStartFailure(const std::string& description) {
    rt::Beep();
    rt::MsgBox("Error loading main form: " + description, MB_ICONSTOP | MB_OK, rt::AppTitle() + " : Error");
}

}  // namespace foundation
