// The drive, folder and file panes, and the add-button rule they keep.
#include "filelist/list_window.h"
#include "filelist/panes.h"
#include "rt/paths.h"
#include "rt/screen.h"

namespace filelist {

void ListWindow::Drive1_Change() { panes_.Drive1_Change(); }

void ListWindow::Dir1_Change() {
    // When the folder has vanished, Dir1 has been set back and raises this handler again, so the
    // rest is left to that call.
    if (!FilePaneFollowsFolder(Dir1, File1, cmbFilter.Text())) return;
    // Programs whose list belongs to one folder drop every row before the new folder is taken.
    if (variant_.emptyListOnFolderChange) RemoveFromList(true);
    strCurrentFilePath = rt::WithBackslash(Dir1.Path());
}

void ListWindow::Dir1_MouseUp(int button, int shift, int x, int y) { panes_.Dir1_MouseUp(button, shift, x, y); }

void ListWindow::tbDir_ButtonClick(const rt::ToolButton& button) { panes_.tbDir_ButtonClick(button); }

void ListWindow::cmbFilter_Click() {
    File1.SetPattern(cmbFilter.Text());
    ApplyAddButtonRule();
}

void ListWindow::chkHidden_Click() {
    File1.SetHidden(chkHidden.Value() == 1);
    ApplyAddButtonRule();
}

// After the file pane's contents change, "Add" waits for a click on a file (File1_Click), and "Add
// All" is enabled only while the pane lists at least one file.
void ListWindow::ApplyAddButtonRule() {
    tbfile.SetButtonEnabled("Add", false);
    tbfile.SetButtonEnabled("AddAll", File1.ListCount() > 0);
}

void ListWindow::File1_PathChange() { ApplyAddButtonRule(); }

void ListWindow::File1_Click() {
    if (File1.ListCount() == 0) return;
    tbfile.SetButtonEnabled("AddAll", true);
    tbfile.SetButtonEnabled("Add", true);
}

void ListWindow::File1_DblClick() {
    if (File1.ListCount() == 0) return;
    rt::HourglassScope hourglass;
    int index = File1.ListIndex();
    // No selected file (a negative index) adds nothing, but the toolbar buttons are still updated.
    // A path already in the list is skipped.
    if (index >= 0) AddToList(strCurrentFilePath + File1.List(index), true);
    AfterAdding();
}

// "Remove" waits for a new click in the list; "Remove All" and "Save" follow the rows.
void ListWindow::AfterAdding() {
    tbMain.SetButtonEnabled("Remove", false);
    if (lv1.Count() > 0) {
        tbMain.SetButtonEnabled("RemoveAll", true);
        tbMain.SetButtonEnabled("Save", true);
    }
}

}  // namespace filelist
