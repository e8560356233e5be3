// The previewer window: its start, the preview with its fit rule, the
// failure display and the clearing of the preview.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "glimtor_fixture.h"
#include "rt/events.h"
#include "testkit/dialog_answerer.h"
#include "testkit/user_input.h"

namespace {

using glimtor_test::GlimtorTest;
using glimtor_test::Format;

// The folder path ends in the backslash that SelectedPath depends on.
TEST_F(GlimtorTest, StartsWithItsCaptionTheFirstPatternAndNothingPreviewed) {
    EXPECT_EQ(window->Caption(), "Glimtor 5.5.0");
    EXPECT_EQ(window->cmbFilter.Text(), "*.jpg;*.gif;*.bmp");
    EXPECT_EQ(glimtor::strCurrentFilePath, folder.Path() + "\\");
    ExpectCleared();
}

TEST_F(GlimtorTest, PreviewShrinksLargePicturesIntoTheSquareAndCentresTheRest) {
    struct Case {
        const char* name;
        int width, height;
        Format format;
        float left, top, boxWidth, boxHeight;
        bool stretched;
    } cases[] = {
        {"landscape.bmp", 400, 300, Format::Bmp, 6000, 292, 1875, 1411, true},
        {"portrait.jpg", 300, 400, Format::Jpeg, 6232, 60, 1411, 1875, true},
        {"small.gif", 100, 80, Format::Gif, 6157.5, 367.5, 1560, 1260, false},
        {"exact.bmp", 121, 121, Format::Bmp, 6000, 60, 1875, 1875, false},
        {"onemore.bmp", 122, 121, Format::Bmp, 6000, 67.5, 1875, 1860, true},
    };
    // All pictures are written before any click, so the pane lists them together. At 15 twips a
    // pixel with a 60-twip border, landscape's box is 6060 x 4560; it is fitted to 1875 x 1411
    // (4560 x 1875 / 6060) and centred at 60 + (1875 - 1411) / 2 = 292. exact.bmp's 121 pixels
    // give exactly 1875 and stay unstretched, while onemore.bmp's 122 give 1890 and shrink.
    for (const Case& c : cases) Picture(c.name, c.width, c.height, c.format);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.name);
        ASSERT_TRUE(Previewing());
        EXPECT_FLOAT_EQ(window->imgPreview.Left(), c.left);
        EXPECT_FLOAT_EQ(window->imgPreview.Top(), c.top);
        EXPECT_FLOAT_EQ(window->imgPreview.Width(), c.boxWidth);
        EXPECT_FLOAT_EQ(window->imgPreview.Height(), c.boxHeight);
        EXPECT_EQ(window->imgPreview.Stretch(), c.stretched);
        EXPECT_EQ(window->lblPixSize.Caption(),
                  std::to_string(c.width) + " x " + std::to_string(c.height) + " pixels");
        EXPECT_TRUE(window->imgPreview.Visible());
        EXPECT_FALSE(window->lblNotImage.Visible());
        for (const char* b : {"Open", "Full", "Rename", "Delete"}) EXPECT_TRUE(MainEnabled(b)) << "button " << b;
        EXPECT_TRUE(window->mnuFileListPopup.ItemEnabled(glimtor::frmGlimtor::kMenuFullSize));
        EXPECT_TRUE(window->mnuFileListPopup.ItemEnabled(glimtor::frmGlimtor::kMenuSaveBMP));
    }
    // 54 header bytes and 300 rows of 1200.
    Click("landscape.bmp");
    // FormatCount groups the thousands with a comma.
    EXPECT_EQ(window->lblFileSize.Caption(), "360,054 bytes");
}

TEST_F(GlimtorTest, WhatDoesNotLoadShowsTheFailureDisplayWithTheFileSizeKept) {
    Picture("good.bmp", 40, 30);
    const std::string jpeg = Picture("whole.jpg", 64, 64, Format::Jpeg);
    std::ifstream in(jpeg, std::ios::binary);
    const std::string jpegBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A metafile record without the placeable header the platform needs.
    const std::string plainWmf("\x01\x00\x09\x00\x00\x03\x13\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00", 18);
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"empty.jpg", ""},
        {"text.gif", "not a picture at all"},
        {"cut.jpg", jpegBytes.substr(0, jpegBytes.size() / 3)},
        {"plain.wmf", plainWmf},
        {"header.bmp", "BM\x36\x00\x00\x00"},
    };
    // Index 6 is the only pattern that lists the extensions of all the bad files at once.
    window->cmbFilter.SetListIndex(6);  // *.*
    for (const auto& [name, bytes] : bad) File(name, bytes);
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        // Previewing good.bmp first shows that each failure also removes a picture already on the
        // square.
        Click("good.bmp");
        ASSERT_TRUE(Previewing());
        Click(name);
        EXPECT_FALSE(Previewing());  // the previous picture is gone too
        ExpectOnSquare();
        EXPECT_TRUE(window->lblNotImage.Visible());
        EXPECT_EQ(window->lblPixSize.Caption(), "0 x 0 pixels");
        EXPECT_EQ(window->lblFileSize.Caption(), std::to_string(bytes.size()) + " bytes");
        // File1_Click enabled these before the preview failed, so the file can still be opened,
        // renamed or deleted.
        EXPECT_TRUE(MainEnabled("Open") && MainEnabled("Rename") && MainEnabled("Delete"));
        EXPECT_FALSE(MainEnabled("Full"));
        EXPECT_FALSE(window->mnuFileListPopup.ItemEnabled(glimtor::frmGlimtor::kMenuFullSize));
        EXPECT_FALSE(window->mnuFileListPopup.ItemEnabled(glimtor::frmGlimtor::kMenuSaveBMP));
    }
    // Full size with nothing loaded opens nothing (a viewer would be an unscripted dialog).
    testkit::DialogAnswerer answerer;
    window->ShowFullSize();
    EXPECT_TRUE(answerer.Seen().empty());
}

// Full size opens the viewer over the window, owned by it, and the window
// takes no input until the viewer closes.
TEST_F(GlimtorTest, FullSizeOpensTheViewerOwnedByTheWindow) {
    Picture("a.bmp", 40, 30);
    Click("a.bmp");
    ASSERT_TRUE(Previewing());
    testkit::DialogAnswerer answerer;
    HWND owner = nullptr;
    bool mainEnabled = true;
    // This runs while the viewer is shown modally, so it records the owner and the main window's
    // disabled state at that moment; once ShowFullSize returns, the main window must be enabled
    // again.
    answerer.Expect(testkit::CloseBox([&](HWND viewer) {
        owner = GetWindow(viewer, GW_OWNER);
        mainEnabled = IsWindowEnabled(window->hwnd()) != FALSE;
    }));
    window->ShowFullSize();
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(owner, window->hwnd());
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(IsWindowEnabled(window->hwnd()));
}

TEST_F(GlimtorTest, AFileGoneBeforeItsPreviewKeepsTheSizeShownBefore) {
    Picture("a.bmp", 10, 10);
    const std::string b = Picture("b.bmp", 10, 10);
    Click("a.bmp");
    // b.bmp is still listed but gone, so FileLength fails before the size label changes, and
    // a.bmp's size stays.
    ASSERT_TRUE(DeleteFileA(b.c_str()));
    Click("b.bmp");
    EXPECT_TRUE(window->lblNotImage.Visible());
    EXPECT_EQ(window->lblPixSize.Caption(), "0 x 0 pixels");
    EXPECT_EQ(window->lblFileSize.Caption(), "374 bytes");  // 54 header bytes and 10 rows of 32
}

TEST_F(GlimtorTest, FolderFilterAndHiddenFilesEachClearThePreview) {
    Picture("a.bmp", 200, 200);
    const std::string sub = folder.MakeFolder("sub");
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"folder", [&] { GoTo(sub); }},
        {"filter", [&] { window->cmbFilter.SetListIndex(window->cmbFilter.ListIndex() == 3 ? 0 : 3); }},
        {"hidden files", [&] { window->chkHidden.SetValue(1 - window->chkHidden.Value()); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Each round starts from the first folder and pattern, with a.bmp previewed.
        GoTo(folder.Path());
        window->cmbFilter.SetListIndex(0);
        Click("a.bmp");
        ASSERT_TRUE(Previewing());
        c.make();
        ExpectCleared();
        EXPECT_EQ(window->File1.ListIndex(), -1);
    }
}

TEST_F(GlimtorTest, AnEmptyFilePaneIgnoresClicks) {
    // Nothing has been written to the folder yet, so the pane is empty and both handlers return at
    // once.
    window->File1_Click();
    window->File1_DblClick();
    ExpectCleared();
}

// The preview and the clearing each yield once, and the user's clicks run
// in that yield. What the last click asked for stands: a preview leaves the
// square to a file clicked or deleted meanwhile; a clearing (here of a
// folder change) stays clear though a file of the new folder was clicked.
TEST_F(GlimtorTest, WhatAClickInAYieldAsksForStands) {
    const std::string small = Picture("small.bmp", 100, 80);
    Picture("large.bmp", 400, 300);
    const std::string sub = folder.MakeFolder("sub");
    // sub gets a picture of its own, so the click posted during the folder change has a file to
    // preview.
    testkit::WriteFileBytes(folder / "sub\\large.bmp", testkit::BmpBytes(testkit::BlockPattern(8, 8)));
    // Whatever a loaded machine left over from the yield runs too.
    const auto settled = [] { rt::DoEvents(); };

    {
        // small.bmp's preview yields, and the posted click previews large.bmp with a later turn.
        // small.bmp's preview then returns without touching the square, and large.bmp's fit of
        // 1875 x 1411 at top 292 stands.
        const testkit::AtYield click(1, [&] { testkit::PostListBoxClick(window->File1.hwnd(), IndexOf("large.bmp")); });
        Click("small.bmp");
    }
    settled();
    EXPECT_EQ(window->File1.ListIndex(), IndexOf("large.bmp"));
    EXPECT_EQ(window->lblPixSize.Caption(), "400 x 300 pixels");
    EXPECT_EQ(window->lblFileSize.Caption(), "360,054 bytes");
    EXPECT_FLOAT_EQ(window->imgPreview.Width(), 1875);
    EXPECT_FLOAT_EQ(window->imgPreview.Height(), 1411);
    EXPECT_FLOAT_EQ(window->imgPreview.Top(), 292);

    {
        testkit::DialogAnswerer answers;
        answers.Expect(testkit::Press(IDYES));
        // The Delete press arrives in small.bmp's yield and its confirmation is answered yes. The
        // deletion's clearing holds the last turn, so the square ends clear and small.bmp leaves
        // the list.
        const testkit::AtYield click(1, [&] { EXPECT_TRUE(testkit::PostToolButtonClick(window->hwnd(), "Delete")); });
        Click("small.bmp");
        settled();
        EXPECT_EQ(answers.Seen().size(), 1u);
    }
    EXPECT_EQ(GetFileAttributesA(small.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(IndexOf("small.bmp"), -1);
    ExpectCleared();

    Click("large.bmp");
    ASSERT_TRUE(Previewing());
    {
        const testkit::AtYield click(1, [&] { testkit::PostListBoxClick(window->File1.hwnd(), 0); });
        // The folder change's clearing yields, and a click previews sub's first file. Because that
        // preview took the later turn, EmptyPreviewSquare reports false and ClearPreview empties
        // the square again.
        GoTo(sub);
    }
    ExpectCleared();
    EXPECT_EQ(window->File1.ListIndex(), -1);
}

}  // namespace
