// The list view's sort, mouse and popup menu, and the file and main toolbars.
#include "filelist/list_window.h"
#include "foundation/main_window.h"
#include "foundation/modDialog32.h"
#include "foundation/modWin32Api.h"
#include "rt/app.h"
#include "rt/events.h"
#include "rt/files.h"
#include "rt/msgbox.h"
#include "rt/screen.h"

namespace filelist {

void ListWindow::lv1_ColumnClick(int column) {
    if (lv1.Count() == 0) return;
    rt::HourglassScope hourglass;
    // Each click flips the direction, whatever the column. The flag starts false, so the first
    // click sorts descending and the next ascending.
    bolSortDescending = !bolSortDescending;
    lv1.SetSortKey(column - 1);
    lv1.SetSortDescending(bolSortDescending);
    lv1.SetSorted(true);
    lv1.EnsureVisible(lv1.SelectedIndex());
}

void ListWindow::lv1_MouseDown(int button, int shift, int x, int y) {
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
    // Any press in a non-empty list enables "Remove"; RemoveFromList and AfterAdding disable it
    // again.
    if (lv1.Count() > 0) tbMain.SetButtonEnabled("Remove", true);
}

void ListWindow::lv1_MouseUp(int button, int shift, int x, int y) {
    (void)shift;
    (void)x;
    (void)y;
    // Button 2 is the right button.
    if (button == 2) mnuPopupMenu.Show(hwnd());
}

void ListWindow::lv1_DblClick() {
    if (lv1.Count() > 0) mnuitemOpen_Click();
}

void ListWindow::mnuitemOpen_Click() {
    int index = lv1.SelectedIndex();
    if (index >= 0) modWin32Api::ShellOpen(lv1.Text(index), "", 1);
}

void ListWindow::mnuitemRemove_Click() {
    RemoveFromList(false);
    // This is needed for an empty list, where RemoveFromList returns before it touches the
    // buttons.
    tbMain.SetButtonEnabled("Remove", false);
}

void ListWindow::mnuitemProperties_Click() {
    int index = lv1.SelectedIndex();
    if (index >= 0) modDialog32::ShowFileProperties(hwnd(), lv1.Text(index));
}

void ListWindow::AddFileButtonsLoop(bool selectedOnly) {
    AddingRun run(*this);
    for (int i = 0; i < File1.ListCount(); ++i) {
        if (!selectedOnly || File1.Selected(i)) AddToList(strCurrentFilePath + File1.List(i), true);
        // Yields at i = 0, 10, 20 and so on, so long folders keep the window responsive without
        // yielding after every file.
        if (i % 10 == 0) rt::DoEvents();
    }
}

void ListWindow::tbfile_ButtonClick(const rt::ToolButton& button) {
    // The adding run owns the window: no second add, removal, load or
    // folder change, and no closing, during its yields.
    const rt::RunScope busy(*this);
    rt::HourglassScope hourglass;
    rt::DoEvents();
    if (button.tag == "AddAll") {
        AddFileButtonsLoop(false);
    } else if (button.tag == "Add") {
        AddFileButtonsLoop(true);
    } else {
        // A tag the program does not handle does nothing, and the returned flag is not used here.
        FileToolAction(button.tag);
    }
    // This runs for every button, the program's own included, so rows they added enable "Remove
    // All" and "Save".
    AfterAdding();
}

void ListWindow::tbMain_ButtonClick(const rt::ToolButton& button) {
    const std::string& tag = button.tag;
    if (tag == "RemoveAll") {
        rt::HourglassScope hourglass;
        RemoveFromList(true);
    } else if (tag == "Remove") {
        RemoveFromList(false);
    } else if (tag == "Load") {
        LoadFromFile("");
    } else if (tag == "Save") {
        SaveToFile("");
    } else if (tag == "Help") {
        ShowHelp();
    } else {
        MainToolAction(tag);
    }
}

void ListWindow::ShowHelp() {
    std::string page = foundation::HelpPagePath();
    // The page is opened only when a listing of its path finds a normal file; otherwise the user
    // is told it is missing.
    if (rt::ListingFinds(page, rt::kListNormal)) {
        modWin32Api::ShellOpen(page, "", 1);
    } else {
        rt::MsgBox("Help file not found.", MB_ICONEXCLAMATION | MB_OK, rt::AppTitle() + " : File Not Found");
    }
}

bool ListWindow::ListHasRowsOrSay() {
    if (lv1.Count() > 0) return true;
    rt::MsgBox("No files in list, please add source files.", MB_ICONEXCLAMATION | MB_OK,
               rt::AppTitle() + " : File Not Found");
    // The focus goes to the file pane, where the files are added from.
    File1.SetFocus();
    return false;
}

}  // namespace filelist
