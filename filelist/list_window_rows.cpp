// The file list: adding and removing rows, and list files.
#include <string>

#include "filelist/list_file.h"
#include "filelist/list_window.h"
#include "foundation/modDialog32.h"
#include "rt/app.h"
#include "rt/convert.h"
#include "rt/events.h"
#include "rt/files.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/screen.h"

using namespace std::string_literals;

namespace filelist {

void ListWindow::AddToList(const std::string& strFileName, bool bolNoDups) {
    // The facts are read only when the row is actually added, because AddRow calls the lambda
    // after its duplicate check.
    AddRow(strFileName, bolNoDups, [&] { return ReadFileFacts(strFileName); });
}

void ListWindow::AddToList(const std::string& strFileName, bool bolNoDups, const FileFacts& facts) {
    AddRow(strFileName, bolNoDups, [&] { return facts; });
}

// One routine fills a row however its facts arrive, so its cells are the same.
void ListWindow::AddRow(const std::string& path, bool noDups, const std::function<FileFacts()>& facts) {
    // The key is computed once and serves both the duplicate test and the insert. With noDups
    // false, the same path can appear in more than one row.
    const FileRows::Key key = rows_.KeyOf(path);
    if (!noDups || !rows_.Contains(key)) {
        FileRow row{path, facts()};
        // lv1 is given the new row's cells by column and returns the index for it. rows_ is filled
        // at that index before lv1 is told, so both stay in step.
        const int at = lv1.InsertPlace([&](int column) { return rows_.CellOf(row, column); });
        rows_.Insert(at, std::move(row), key);
        lv1.RowInserted(at);
    }
    // This runs even when a duplicate was skipped; SetCount then returns at once because the count
    // is unchanged.
    SetCount();
}

void ListWindow::RemoveFromList(bool bolAll) {
    // An empty list leaves every button as it is.
    if (lv1.Count() == 0) return;
    if (bolAll) {
        rows_.Clear();
    } else {
        // Only the rows selected in lv1 are removed. RowsRemoved then brings lv1 back in step with
        // rows_.
        rows_.Remove(lv1.SelectedIndexes());
    }
    lv1.RowsRemoved();
    tbMain.SetButtonEnabled("Remove", false);
    if (lv1.Count() == 0) {
        tbMain.SetButtonEnabled("RemoveAll", false);
        tbMain.SetButtonEnabled("Save", false);
    }
    SetCount();
}

void ListWindow::LoadFromFile(std::string strFileName) {
    if (strFileName.empty()) {
        // An empty name asks the user for one. A cancelled dialog leaves the name empty, so
        // nothing happens.
        strFileName = modDialog32::ShowFileDialog(hwnd(), modDialog32::kOpenDialog, "Select File", "",
                                                  "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*"s,
                                                  "", "");
    }
    if (strFileName.empty()) return;
    // Nothing the user does in the yield adds, removes or closes meanwhile.
    const rt::RunScope busy(*this);
    rt::DoEvents();
    rt::Error err;
    {
        rt::HourglassScope hourglass;
        AddingRun run(*this);
        bool taken = false;
        err = rt::ReadTextLines(
            strFileName,
            [&](const std::string& line) {
                // Lines that fail IsListFileLine are skipped; duplicate paths are kept.
                if (!IsListFileLine(line)) return;
                AddToList(line, false);
                taken = true;
            },
            kLongestListLine);
        // A readable file with no path line in it is itself added as a row, once. For example,
        // loading "C:\notes.txt" holding only prose adds the row "C:\notes.txt".
        if (!err && !taken) AddToList(strFileName, true);
    }
    // The message comes after the adding run has closed, so the count label is already current.
    // Rows read before the error stay in the list.
    if (err) rt::MsgBox("Error loading file, " + err.description, MB_ICONSTOP | MB_OK, rt::AppTitle() + " : Error");
    AfterAdding();
}

std::vector<std::string> ListWindow::RowPaths() const {
    std::vector<std::string> paths;
    paths.reserve(static_cast<size_t>(lv1.Count()));
    // The paths are taken in the list view's current order, which is the order they are saved in.
    for (int i = 0; i < lv1.Count(); ++i) paths.push_back(lv1.Text(i));
    return paths;
}

void ListWindow::SaveToFile(std::string strFileName) {
    if (strFileName.empty()) {
        strFileName = modDialog32::ShowFileDialog(hwnd(), modDialog32::kSaveDialog, "Save File List As...", "",
                                                  "Text File (*.txt)\0*.txt"s, "", "txt");
    }
    if (strFileName.empty()) return;
    // Nothing the user does in the yield changes or closes the list before it is written.
    const rt::RunScope busy(*this);
    rt::DoEvents();
    // The rows are taken after the yield, so the file holds the list as it stands then.
    const std::vector<std::string> lines = RowPaths();
    rt::Error err;
    {
        rt::HourglassScope hourglass;
        err = rt::WriteTextLines(strFileName, lines);
    }
    if (err) rt::MsgBox("Error saving file list, " + err.description, MB_ICONSTOP | MB_OK, rt::AppTitle() + " : Error");
}

}  // namespace filelist
