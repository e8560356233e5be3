/*
 * Builds the previewer's main window, wires each control's events to the handlers below, and keeps
 * a picture of the selected file fitted and centred in a square preview area whose side, left and
 * top Form_Load reads from imgPreview's design. A file click enables the file buttons and previews
 * the file; folder, filter and hidden-file changes, and the file commands, clear the preview.
 * Previews, clearings and failure displays each yield once with DoEvents, so clicks can run inside
 * them. Each one bumps displayTurn_, and one that finds the counter moved after its yield leaves
 * the square to the later one. Form_Load must run before any preview, because the square is zero
 * until then.
 */
#include "glimtor/frmGlimtor.h"

#include <cmath>

#include "filelist/panes.h"
#include "foundation/main_window.h"
#include "foundation/modDialog32.h"
#include "glimtor/glimtor_pictures.h"
#include "glimtor/picture_fit.h"
#include "glimtor/program_state.h"
#include "rt/app.h"
#include "rt/events.h"
#include "rt/files.h"
#include "rt/format.h"
#include "rt/paths.h"
#include "rt/screen.h"

namespace glimtor {

namespace {

// Sizes are in twips; keyPreview is on so that the form's key handler gets the keys.
rt::FormDesign WindowDesign() {
    rt::FormDesign d;
    d.clientWidth = 7935;
    d.clientHeight = 2610;
    d.border = rt::Border::FixedSingle;
    d.maxButton = false;
    d.keyPreview = true;
    d.icon = DrawPreviewIcon;
    return d;
}

// Form_Load selects the first, combined pattern, and the tests pick *.bmp and *.* by their indexes
// 3 and 6, so the order matters.
std::vector<std::string> Patterns() {
    return {"*.jpg;*.gif;*.bmp", "*.jpg", "*.gif", "*.bmp", "*.ico;*.cur", "*.wmf;*.emf", "*.*"};
}

// The second string is the key that tbMain_ButtonClick dispatches on and that SetButtonEnabled
// finds a button by.
std::vector<rt::ToolButton> MainButtons() {
    return {
        {"Open", "Open", "Open Image", DrawOpen, false},
        {"Full Size", "Full", "Show Full Size", DrawFullSize, false},
        {"Rename", "Rename", "Rename File", DrawRename, false},
        {"Delete", "Delete", "Delete File", DrawDelete, false},
    };
}

}  // namespace

// The popup's item order, separators included, puts Full Size at index 1 and Save As BMP at index
// 5, which kMenuFullSize and kMenuSaveBMP must match; inserting an item shifts them. Cancel has no
// handler. panes_ is declared after Drive1 and Dir1, so both are built before it takes them.
frmGlimtor::frmGlimtor()
    : rt::Form(WindowDesign()),
      cmbFilter(Patterns()),
      File1(rt::FileListBox::Selection::Single),
      tbDir(filelist::FolderButtons()),
      tbMain(MainButtons()),
      imgPreview({.stretch = true, .border = true}),
      mnuFileListPopup("FileListPopup", {{"Open", [this] { mnuitemOpen_Click(); }},
                                         {"Full Size", [this] { mnuitemFullSize_Click(); }},
                                         {"Rename...", [this] { mnuitemRename_Click(); }},
                                         {"Delete", [this] { mnuitemDelete_Click(); }},
                                         {"-", nullptr},
                                         {"Save As BMP...", [this] { mnuitemSaveBMP_Click(); }},
                                         {"-", nullptr},
                                         {"Properties...", [this] { mnuitemProperties_Click(); }},
                                         {"-", nullptr},
                                         {"Cancel", nullptr}}),
      panes_(*this, Drive1, Dir1) {
    // left, top, width, height, caption, tab index
    Place(Drive1, {60, 60, 2895, 315, "", 0});
    Place(Dir1, {60, 480, 2895, 1440, "", 1});
    Place(cmbFilter, {3000, 60, 1275, 315, "", 2});
    Place(chkHidden, {4440, 120, 1335, 195, "Hidden Files", 3});
    Place(File1, {3000, 480, 2895, 1455, "", 4});
    Place(tbDir, {60, 1980, 2880, 600, "", 5});
    Place(tbMain, {3000, 1980, 2895, 600, "", 6});
    // The label lies on the preview square, so it is placed first to stay on top.
    Place(lblNotImage, rt::ControlDesign(6540, 840, 915, 435, "Not a Valid Image").Hidden());
    // Only the width, 1875, becomes the square's side in Form_Load; the design height of 1815
    // plays no part in the square.
    Place(imgPreview, {6000, 60, 1875, 1815});
    Place(lblPixSize, {6000, 1980, 1875, 255, "Pixel Size"});
    Place(lblFileSize, {6000, 2280, 1875, 255, "File Size"});

    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    Dir1.MouseUp = [this](int b, int s, int x, int y) { Dir1_MouseUp(b, s, x, y); };
    cmbFilter.Click = [this] { cmbFilter_Click(); };
    chkHidden.Click = [this] { chkHidden_Click(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    File1.MouseUp = [this](int b, int s, int x, int y) { File1_MouseUp(b, s, x, y); };
    tbDir.ButtonClick = [this](const rt::ToolButton& b) { tbDir_ButtonClick(b); };
    tbMain.ButtonClick = [this](const rt::ToolButton& b) { tbMain_ButtonClick(b); };
    imgPreview.DblClick = [this] { imgPreview_DblClick(); };
    imgPreview.MouseDown = [this](int b, int s, float x, float y) { imgPreview_MouseDown(b, s, x, y); };
}

// Reads the square before any preview resizes or moves imgPreview. strCurrentFilePath gets a
// trailing backslash because SelectedPath appends the bare entry name to it.
void frmGlimtor::Form_Load() {
    SetCaption(rt::AppTitleWithVersion());
    lngPreviewSide = std::lround(imgPreview.Width());
    lngPreviewLeft = std::lround(imgPreview.Left());
    lngPreviewTop = std::lround(imgPreview.Top());
    cmbFilter.SetListIndex(0);
    strCurrentFilePath = rt::WithBackslash(Dir1.Path());
}

// cancel is never set, so closing always goes on to EndOnClose.
void frmGlimtor::Form_Unload(int& cancel) {
    (void)cancel;
    filelist::EndOnClose();
}

void frmGlimtor::Form_KeyDown(int& keyCode, int shift) { foundation::MainWindow_KeyDown(*this, keyCode, shift); }

void frmGlimtor::Form_DblClick() { foundation::MainWindow_DblClick(*this); }

std::string frmGlimtor::SelectedPath() const {
    int index = File1.ListIndex();
    return index >= 0 ? strCurrentFilePath + File1.List(index) : std::string();
}

// ---- panes ----

void frmGlimtor::Drive1_Change() { panes_.Drive1_Change(); }

void frmGlimtor::Dir1_MouseUp(int button, int shift, int x, int y) { panes_.Dir1_MouseUp(button, shift, x, y); }

void frmGlimtor::tbDir_ButtonClick(const rt::ToolButton& button) { panes_.tbDir_ButtonClick(button); }

// When FilePaneFollowsFolder reports no change, the preview and the path stay as they are.
// Otherwise the preview is cleared first, and strCurrentFilePath takes the new folder afterwards.
void frmGlimtor::Dir1_Change() {
    if (!filelist::FilePaneFollowsFolder(Dir1, File1, cmbFilter.Text())) return;
    ClearPreview();
    strCurrentFilePath = rt::WithBackslash(Dir1.Path());
}

void frmGlimtor::cmbFilter_Click() {
    File1.SetPattern(cmbFilter.Text());
    ClearPreview();
}

void frmGlimtor::chkHidden_Click() {
    File1.SetHidden(chkHidden.Value() == 1);
    ClearPreview();
}

// An empty pane ignores the click. Open, Rename and Delete are enabled before the preview, so they
// stay on even when it fails; Full is enabled only by a preview that succeeds.
void frmGlimtor::File1_Click() {
    if (File1.ListCount() == 0) return;
    tbMain.SetButtonEnabled("Open", true);
    tbMain.SetButtonEnabled("Rename", true);
    tbMain.SetButtonEnabled("Delete", true);
    PreviewSelectedFile();
}

void frmGlimtor::File1_DblClick() {
    if (File1.ListCount() > 0) OpenSelectedFile();
}

void frmGlimtor::File1_MouseUp(int button, int shift, int x, int y) {
    (void)shift;
    (void)x;
    (void)y;
    // Button 2 is the right button. The popup appears only while Open is enabled, that is, after a
    // file click and before the next clearing.
    if (tbMain.ButtonEnabled("Open") && button == 2) mnuFileListPopup.Show(hwnd());
}

// ---- preview ----

void frmGlimtor::PreviewSelectedFile() {
    // The turn is taken at the start, so any preview or clearing begun during this one's yield
    // outranks it.
    rt::HourglassScope hourglass;
    const unsigned turn = ++displayTurn_;
    const std::string path = SelectedPath();
    unsigned long long length = 0;
    // A file gone from the disk fails here, before the size label changes, so the failure display
    // keeps the size shown for the previous file.
    if (!rt::FileLength(path, length)) {
        ShowNotAnImage();
        return;
    }
    lblFileSize.SetCaption(rt::FormatCount(static_cast<long long>(length)) + " bytes");
    UpdateWindow(lblFileSize.hwnd());  // shown before the picture is read
    // With stretch off, the box loads at the picture's own size plus its border, and that natural
    // size is measured below. Hiding the box keeps that unfitted size off the screen.
    imgPreview.SetVisible(false);
    imgPreview.SetStretch(false);
    // The previous picture goes first, so two large ones never share the memory.
    imgPreview.SetPicture(rt::Picture());
    if (!imgPreview.LoadPicture(path)) {
        ShowNotAnImage();
        return;
    }
    rt::DoEvents();
    // A click in the yield previewed another file or cleared the square: it stands.
    if (turn != displayTurn_) return;
    const float w = imgPreview.Width(), h = imgPreview.Height();
    // In the tests' numbers (15 twips a pixel, a 60-twip border), a 400 x 300 picture loads as a
    // 6060 x 4560 box, wider than the 1875 side, so it is stretched to 1875 x 1411; a 100 x 80
    // picture loads as 1560 x 1260 and keeps that size.
    const PixelSize pixels = PictureInBox(w, h, rt::TwipsPerPixelX(), rt::TwipsPerPixelY());
    const FittedSize fitted = FitIntoSquare(w, h, lngPreviewSide);
    if (fitted.stretched) {
        imgPreview.SetHeight(fitted.height);
        imgPreview.SetWidth(fitted.width);
        imgPreview.SetStretch(true);
    }
    // Centring uses the box after any fit: a 1560 x 1260 box in the square at 6000, 60 with side
    // 1875 goes to 6157.5, 367.5.
    const Position at = CentreInSquare(imgPreview.Width(), imgPreview.Height(), lngPreviewSide, lngPreviewLeft,
                                       lngPreviewTop);
    imgPreview.SetLeft(at.left);
    imgPreview.SetTop(at.top);
    lblPixSize.SetCaption(std::to_string(pixels.width) + " x " + std::to_string(pixels.height) + " pixels");
    lblNotImage.SetVisible(false);
    imgPreview.SetVisible(true);
    mnuFileListPopup.SetItemEnabled(kMenuFullSize, true);
    mnuFileListPopup.SetItemEnabled(kMenuSaveBMP, true);
    tbMain.SetButtonEnabled("Full", true);
}

// When a later turn began in the yield, the box is left where that turn put it; moving it back
// here would undo that preview's fit and centring.
bool frmGlimtor::EmptyPreviewSquare() {
    const unsigned turn = ++displayTurn_;
    imgPreview.SetPicture(rt::Picture());
    rt::DoEvents();
    if (turn != displayTurn_) return false;
    PlaceBoxOnSquare();
    return true;
}

void frmGlimtor::PlaceBoxOnSquare() {
    imgPreview.Move(static_cast<float>(lngPreviewLeft), static_cast<float>(lngPreviewTop),
                    static_cast<float>(lngPreviewSide), static_cast<float>(lngPreviewSide));
}

void frmGlimtor::ClearPreview() {
    // The change that asked for the clearing stands: a file that a click
    // previewed during the yield goes off the square again.
    if (!EmptyPreviewSquare()) {
        imgPreview.SetPicture(rt::Picture());
        PlaceBoxOnSquare();
    }
    lblNotImage.SetVisible(false);
    imgPreview.SetVisible(true);
    lblPixSize.SetCaption("");
    lblFileSize.SetCaption("");
    // With all four file buttons off, the right-click popup also stays closed until the next file
    // click. File1.Refresh then rereads the pane, so a renamed or deleted file shows.
    for (const char* key : {"Open", "Full", "Rename", "Delete"}) tbMain.SetButtonEnabled(key, false);
    File1.Refresh();
}

// The failure display; the file size stays, whatever it showed.
void frmGlimtor::ShowNotAnImage() {
    if (!EmptyPreviewSquare()) return;  // a later preview or clearing has the square
    lblNotImage.SetVisible(true);
    imgPreview.SetVisible(true);
    lblPixSize.SetCaption("0 x 0 pixels");
    // Only Full and the two picture menu items go off; Open, Rename and Delete stay as File1_Click
    // left them.
    mnuFileListPopup.SetItemEnabled(kMenuFullSize, false);
    mnuFileListPopup.SetItemEnabled(kMenuSaveBMP, false);
    tbMain.SetButtonEnabled("Full", false);
}

void frmGlimtor::imgPreview_DblClick() { OpenSelectedFile(); }

void frmGlimtor::imgPreview_MouseDown(int button, int shift, float x, float y) {
    (void)shift;
    (void)x;
    (void)y;
    // Any button but the left opens full size; ShowFullSize does nothing when no picture is
    // loaded.
    if (button != 1) ShowFullSize();
}

// An unknown key falls through every branch and does nothing.
void frmGlimtor::tbMain_ButtonClick(const rt::ToolButton& button) {
    if (button.tag == "Open")
        OpenSelectedFile();
    else if (button.tag == "Full")
        ShowFullSize();
    else if (button.tag == "Rename")
        RenameSelectedFile();
    else if (button.tag == "Delete")
        DeleteSelectedFile();
}

void frmGlimtor::mnuitemOpen_Click() { OpenSelectedFile(); }
void frmGlimtor::mnuitemFullSize_Click() { ShowFullSize(); }
void frmGlimtor::mnuitemRename_Click() { RenameSelectedFile(); }
void frmGlimtor::mnuitemDelete_Click() { DeleteSelectedFile(); }
void frmGlimtor::mnuitemSaveBMP_Click() { SaveSelectedAsBmp(); }

// With nothing selected, the path passed is empty.
void frmGlimtor::mnuitemProperties_Click() { modDialog32::ShowFileProperties(hwnd(), SelectedPath()); }

}  // namespace glimtor
