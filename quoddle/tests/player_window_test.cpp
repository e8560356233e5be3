// The player window against the virtual drive: the poll's display and play
// list, the buttons, the selector, the minimized captions, shrinking, and
// what closing the window does in window and tray mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "quoddle/frmQuoddle.h"
#include "quoddle/frmTray.h"
#include "quoddle/modCommand.h"
#include "quoddle/modMCI32Api.h"
#include "rt/app.h"
#include "rt/events.h"
#include "rt/settings.h"
#include "testkit/dialog_answerer.h"
#include "virtual_disc.h"

using namespace quoddle;
using namespace quoddle::modCommand;
using namespace modMCI32Api;

namespace {

// Three half-minute tracks and a last one of two seconds.
const char kFourTracks[] = "00:30:00\n00:30:00\n00:30:00\n00:02:00\n";

// Counts the calls to the end function; the fixture puts RecordEnd in its place, so ending the
// program only bumps this count.
int g_ends = 0;
void RecordEnd() { ++g_ends; }

// Polls the condition while pumping messages, so Timer1 can tick and the window's poll can run.
// Returns false once timeoutMs has passed (10 s by default); the unsigned subtraction stays
// correct across a GetTickCount wrap.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 10000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        // Waits up to 50 ms or until a message arrives; DoEvents then dispatches it. Without this
        // pumping the timer would never fire.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        rt::DoEvents();
    }
    return true;
}

// Track and Seconds each return one field of the current position; both are 0 when there is no
// disc.
short Track() {
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    return track;
}

short Seconds() {
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    return seconds;
}

std::string Position() {
    short track = 0, minutes = 0, seconds = 0;
    return GetPosition(track, minutes, seconds);
}

class PlayerWindowTest : public ::testing::Test {
protected:
    // Each test starts with the end count at zero, RecordEnd installed, default settings loaded
    // from an empty key, and the four-track disc inserted. The device opened for the insert is
    // closed before the window loads.
    void SetUp() override {
        g_ends = 0;
        before_ = SetEndFunction(RecordEnd);
        rt::DeleteSetting(rt::AppTitle());
        LoadSettings();
        Insert(kFourTracks);
        CloseAll();
        Open();
    }
    // The window made and shown afresh; the tests poll when they mean to.
    void Open() {
        player = &ThePlayer();
        player->Show();
        // With the timer off, polls run only when a test calls UpdateStatus or turns the timer
        // back on.
        player->Timer1.SetEnabled(false);
    }
    void TearDown() override {
        // A test may have unloaded the window already, as the exit tests do.
        if (player->IsLoaded()) player->Unload();
        if (TheTray().IsLoaded()) {
            bolMainOpen = true;  // only the icon goes
            TheTray().Unload();
        }
        ExitCD(true, false);
        SetEndFunction(before_);
        rt::DeleteSetting(rt::AppTitle());
    }
    // A disc put in afresh, the way a user does: the door opens and closes.
    void Insert(const char* description) {
        // nullptr removes the disc, so the door cycle leaves an empty drive.
        if (description)
            ASSERT_TRUE(disc_.Describe(description));
        else
            disc_.Remove();
        InitCD();
        OpenDoor();
        CloseDoor();
    }
    void SelectEntries(std::initializer_list<bool> on) {
        int i = 0;
        // Sets entries from index 0 in order; entries past the given list keep their state.
        for (bool s : on) player->lstPlayList.SetSelected(i++, s);
    }

    VirtualDisc disc_;
    frmQuoddle* player = nullptr;
    EndFunction before_ = nullptr;
};

}  // namespace

TEST_F(PlayerWindowTest, ShowsTheDiscWithEveryPlayListEntryOnAndFollowsDiscChanges) {
    EXPECT_EQ(player->Caption(), rt::AppTitleWithVersion());
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Ready");
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Stopped");
    EXPECT_EQ(player->lblNumTracks.Caption(), "Tracks: 4");
    EXPECT_EQ(player->lblTrack.Caption(), "[001]");
    ASSERT_EQ(player->lstPlayList.ListCount(), 4);
    // An entry is the track number, two blanks, and the length as [MM:SS].
    EXPECT_EQ(player->lstPlayList.List(0), "1  [00:30]");
    EXPECT_EQ(player->lstPlayList.List(3), "4  [00:02]");
    // After a load every entry starts selected, so the whole disc plays.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(player->lstPlayList.Selected(i));
    ASSERT_EQ(player->cmbTrackNum.ListCount(), 4);
    EXPECT_EQ(player->cmbTrackNum.Text(), "1");
    EXPECT_TRUE(player->btnPlay.Enabled());
    EXPECT_FALSE(player->btnStop.Enabled());
    EXPECT_TRUE(player->btnVolume.Enabled());

    // Ejected between two polls: the disc is missing and the lists go.
    player->btnEject_Click();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Missing");
    EXPECT_EQ(player->lstPlayList.ListCount(), 0);
    EXPECT_FALSE(player->lstPlayList.Enabled());
    EXPECT_FALSE(player->cmbTrackNum.Enabled());
    EXPECT_FALSE(player->btnPlay.Enabled());

    // Another disc: the poll opens the device again and builds the list afresh.
    ASSERT_TRUE(disc_.Describe("01:00:00\n02:00:00\n"));
    CloseDoor();
    player->UpdateStatus();
    player->UpdateStatus();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Ready");
    EXPECT_EQ(player->lstPlayList.ListCount(), 2);
    EXPECT_EQ(player->cmbTrackNum.ListCount(), 2);

    // A disc with only a data track: the status reads No Audio and no list is built.
    Insert("10:00:00 data\n");
    player->UpdateStatus();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: No Audio");
    EXPECT_EQ(player->lstPlayList.ListCount(), 0);
    EXPECT_FALSE(player->btnPlay.Enabled());

    // A description that does not read is an empty drive.
    Insert("03:xx:00\n");
    player->UpdateStatus();
    player->UpdateStatus();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Missing");
}

TEST_F(PlayerWindowTest, PlayPauseAndStopMoveTheDiscTheCaptionsAndTheFocus) {
    player->btnPlay_Click();
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Playing");
    EXPECT_FALSE(player->btnPlay.Enabled());
    EXPECT_TRUE(player->btnNextTrack.Enabled());
    // Focus moves to Pause after Play, and back to Play after Pause.
    EXPECT_TRUE(player->btnPause.HasFocus());

    player->btnPause_Click();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Paused");
    EXPECT_TRUE(player->btnPlay.HasFocus());

    // Stop keeps the paused caption until the disc plays again.
    player->btnStop_Click();
    EXPECT_EQ(Track(), 1);
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Paused");
    player->btnPlay_Click();
    // Played again and then stopped, the caption now reads Stopped.
    player->btnStop_Click();
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Stopped");
}

TEST_F(PlayerWindowTest, OnePollSkipsEveryUnselectedTrackAndAllUnselectedEndsAtTrackOne) {
    // Only tracks 1 and 4 are selected. A poll that finds track 2 playing skips 2 and 3 in one go
    // and lands on 4.
    SelectEntries({true, false, false, true});
    PlayTrack(2);
    player->UpdateStatus();
    EXPECT_EQ(Track(), 4);
    EXPECT_EQ(player->lblTrack.Caption(), "[004]");

    // With nothing selected, the poll plays track 1 and selects its entry again.
    SelectEntries({false, false, false, false});
    PlayTrack(3);
    player->UpdateStatus();
    EXPECT_EQ(Track(), 1);
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(player->lstPlayList.Selected(0));
}

TEST_F(PlayerWindowTest, NextAndPreviousWalkThePlayList) {
    PlayTrack(4);
    // Next from the last track wraps around to track 1 and plays it.
    player->btnNextTrack_Click();
    EXPECT_EQ(Track(), 1);
    EXPECT_TRUE(IsPlaying());

    // Previous at track 1 stays at track 1.
    player->btnPreviousTrack_Click();
    EXPECT_EQ(Track(), 1);

    SelectEntries({true, false, false, true});
    PlayTrack(4);
    // Previous from track 4 skips the unselected tracks 3 and 2 and lands on 1.
    player->btnPreviousTrack_Click();
    EXPECT_EQ(Track(), 1);

    // None selected before the current track: it plays again from its start.
    SelectEntries({false, false, true, true});
    GoToPosition(3, 0, 20);
    PlayCD();
    player->btnPreviousTrack_Click();
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(track, 3);
    // Under 5 s allows for play moving on after the restart at the track's start.
    EXPECT_LT(seconds, 5);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PlayerWindowTest, ContinuousPlayStartsAgainAfterTheLastTrackOnlyWhenOn) {
    // Track 4 lasts two seconds, so within WaitFor's 10 s the track ends and a timer poll, with
    // continuous play on, starts again from track 1.
    player->Timer1.SetEnabled(true);
    PlayTrack(4);
    EXPECT_TRUE(WaitFor([] { return IsPlaying() && Track() == 1; }));

    // SetValue runs the box's handler, which copies the new value into intContinuousPlay.
    player->chkContinuousPlay.SetValue(0);
    EXPECT_EQ(intContinuousPlay, 0);
    PlayTrack(4);
    // Once track 4 has ended with continuous play off, one more poll must neither restart play nor
    // change the track.
    ASSERT_TRUE(WaitFor([] { return !IsPlaying(); }));
    player->UpdateStatus();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(Track(), 4);
}

TEST_F(PlayerWindowTest, AOneTrackAudioDiscPlaysAndStartsAgainButNotAfterStop) {
    Insert("00:02:00\n");
    player->UpdateStatus();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Ready");
    EXPECT_EQ(player->lblNumTracks.Caption(), "Tracks: 1");
    ASSERT_EQ(player->lstPlayList.ListCount(), 1);
    EXPECT_EQ(player->lstPlayList.List(0), "1  [00:02]");

    player->Timer1.SetEnabled(true);
    // Timer1 is turned on before Play so polls run while WaitFor pumps messages; the 2 s track
    // fits well within the 10 s waits.
    player->btnPlay_Click();
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Playing");
    EXPECT_TRUE(player->btnStop.Enabled());
    // Continuous play: the track plays past its start, ends, and a poll plays it again.
    ASSERT_TRUE(WaitFor([] { return Seconds() >= 1; }));
    EXPECT_TRUE(WaitFor([] { return IsPlaying() && Seconds() == 0; }));

    // The timer goes off before Stop so no poll runs between the click and the checks.
    player->Timer1.SetEnabled(false);
    player->btnStop_Click();
    player->UpdateStatus();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Stopped");
}

TEST_F(PlayerWindowTest, TheSelectorSeeksWhileStoppedAndPlaysWhilePlaying) {
    // The list index is the track number minus one: index 2 seeks to track 3 without playing.
    player->cmbTrackNum.SetListIndex(2);
    EXPECT_EQ(Track(), 3);
    EXPECT_FALSE(IsPlaying());

    player->btnPlay_Click();
    player->cmbTrackNum.SetListIndex(1);
    EXPECT_EQ(Track(), 2);
    EXPECT_TRUE(IsPlaying());

    // The rebuild's "1" does not move the disc.
    Insert("01:00:00\n02:00:00\n03:00:00\n");
    // The disc sits on track 2 when the poll rebuilds the selector and sets its text to "1".
    GoToPosition(2, 0, 10);
    player->UpdateStatus();
    EXPECT_EQ(player->cmbTrackNum.Text(), "1");
    EXPECT_EQ(Track(), 2);
}

TEST_F(PlayerWindowTest, CloseCDDoesNothingWhilePlaying) {
    // Eject and then Close: closing the door brings the disc back to Ready. While a disc plays,
    // Close leaves it playing.
    player->btnEject_Click();
    player->btnClose_Click();
    EXPECT_EQ(player->lblStatus.Caption(), "Status: CD Ready");

    player->btnPlay_Click();
    player->btnClose_Click();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PlayerWindowTest, MinimizedTheCaptionShowsTheStateAndRestoringPutsBackTheTitle) {
    player->SetWindowState(rt::WindowState::Minimized);
    player->UpdateStatus();
    // Minimized, the caption becomes the title, " - ", the track in brackets and the time as
    // MM:SS. It is replaced by a message when the disc has no audio or is missing.
    EXPECT_EQ(player->Caption(), rt::AppTitle() + " - [001] 00:00");
    Insert("10:00:00 data\n");
    player->UpdateStatus();
    EXPECT_EQ(player->Caption(), rt::AppTitle() + " - No Audio CD");
    Insert(nullptr);
    player->UpdateStatus();
    EXPECT_EQ(player->Caption(), rt::AppTitle() + " - CD Not Found");

    player->SetWindowState(rt::WindowState::Normal);
    // Restoring the window puts back the title with its version.
    EXPECT_EQ(player->Caption(), rt::AppTitleWithVersion());
}

TEST_F(PlayerWindowTest, ShrinkingKeepsTheWidthAndTurnsOffTheLowerTabStops) {
    const int width = player->Width();
    const int height = player->Height();
    // lngFormHeight holds the full height of the window as loaded.
    EXPECT_EQ(lngFormHeight, height);
    player->imgUp_Click();
    // Shrinking sets a fixed height of 2205 and leaves the width as it was.
    EXPECT_EQ(player->Height(), 2205);
    EXPECT_EQ(player->Width(), width);
    // The controls in the lower part lose their tab stops; btnMix keeps its tab stop, and growing
    // the window back restores the others.
    EXPECT_FALSE(player->chkContinuousPlay.TabStop());
    EXPECT_FALSE(player->btnExit.TabStop());
    EXPECT_TRUE(player->btnMix.TabStop());
    player->imgDown_Click();
    EXPECT_EQ(player->Height(), height);
    EXPECT_TRUE(player->cmbTrackNum.TabStop());
    EXPECT_TRUE(player->btnExit.TabStop());
}

TEST_F(PlayerWindowTest, ClosingInWindowModeStopsAsConfiguredThenSavesOrDeletesAndEnds) {
    // Both boxes are ticked, so in window mode Exit stops the disc, ejects it, saves the settings
    // and calls the end function once.
    player->chkSaveSettings.SetValue(1);
    player->chkEjectOnExit.SetValue(1);
    player->btnPlay_Click();
    player->btnExit_Click();
    EXPECT_EQ(g_ends, 1);
    EXPECT_EQ(rt::GetSetting(rt::AppTitle(), kSettingsSection, "EjectOnExit"), "1");
    // Opens the device to look at the drive: the exit left the door open.
    InitCD();
    EXPECT_FALSE(IsMediaPresent());  // the door is open

    g_ends = 0;
    CloseDoor();
    // The door is closed again and saving is off, so this exit deletes the stored settings and
    // Remember reads empty.
    intSaveSettings = 0;
    Open();
    player->btnExit_Click();
    EXPECT_EQ(g_ends, 1);
    EXPECT_EQ(rt::GetSetting(rt::AppTitle(), kSettingsSection, "Remember"), "");
}

TEST_F(PlayerWindowTest, TheTrayBoxLoadsTheTrayAndClosingThenLeavesTheDiscPlaying) {
    // Window mode: the box ticked at design is unticked at load.
    EXPECT_EQ(player->chkTrayIcon.Value(), 0);
    EXPECT_EQ(player->btnExit.Caption(), "&Quit");
    EXPECT_EQ(player->btnExit.ToolTip(), "Quit Program");

    // Ticking the box loads the tray and switches the exit button to its tray-mode caption and
    // tip.
    player->chkTrayIcon.SetValue(1);
    EXPECT_EQ(intTrayIcon, 1);
    EXPECT_TRUE(TheTray().IsLoaded());
    EXPECT_EQ(player->btnExit.Caption(), "E&xit");
    EXPECT_EQ(player->btnExit.ToolTip(), "Exit Player");

    // Stop on exit is off: in tray mode Exit only clears bolMainOpen, without calling the end
    // function, and the disc plays on.
    player->chkStopOnExit.SetValue(0);
    player->btnPlay_Click();
    player->btnExit_Click();
    EXPECT_EQ(g_ends, 0);
    EXPECT_FALSE(bolMainOpen);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PlayerWindowTest, VolumeReopensTheDeviceWherePlayWasAndMixWithoutAMixerShowsNothing) {
    // Records any dialog that appears; none seen means Mix shows nothing when there is no mixer.
    testkit::DialogAnswerer kit;
    GoToPosition(2, 0, 10);
    player->btnPlay_Click();
    // After Volume, play goes on from where it was: track 2, at 10 s or later.
    player->btnVolume_Click();
    EXPECT_TRUE(IsPlaying());
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(track, 2);
    EXPECT_GE(seconds, 10);
    EXPECT_EQ(player->lblPlay.Caption(), "Action: Playing");

    player->btnMix_Click();
    EXPECT_TRUE(kit.Seen().empty());
}

TEST_F(PlayerWindowTest, RewindAndFastForwardJumpTenSecondsAndLeaveTheDisplayToTheNextPoll) {
    GoToPosition(2, 0, 15);
    player->UpdateStatus();
    const std::string shown = player->lblTime.Caption();
    // Fast forward moves 10 s, from 15 to 25. Two rewinds go 25 to 15 to 5. The label keeps its
    // old text until the next poll.
    player->btnFastForward_Click();
    short track = 0, minutes = 0, seconds = 0;
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(seconds, 25);
    player->btnRewind_Click();
    player->btnRewind_Click();
    GetPosition(track, minutes, seconds);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(player->lblTime.Caption(), shown);
    player->UpdateStatus();
    EXPECT_EQ(player->lblTime.Caption(), "00:05");

    // Within ten seconds of either end of the disc, as far as it goes.
    GoToPosition(1, 0, 3);
    // From 1:00:03, Rewind stops at the disc's start.
    player->btnRewind_Click();
    EXPECT_EQ(Position(), "01:00:00:00");
    GoToPosition(4, 0, 1);
    // From 4:00:01, Fast Forward stops at the end of the two-second last track, 04:00:02:00.
    player->btnFastForward_Click();
    EXPECT_EQ(Position(), "04:00:02:00");
}

// A stored colour is applied when it is a swatch's; any other leaves the
// display in its design colour, green, which reads on the black display.
TEST_F(PlayerWindowTest, TheDisplayShowsASwatchColourOrItsGreenDesign) {
    const struct {
        long stored;
        COLORREF shown;
    } cases[] = {{12345, RGB(0, 255, 0)}, {255, RGB(255, 0, 0)}, {65280, RGB(0, 255, 0)}};
    for (const auto& c : cases) {
        player->Unload();
        lngColorCode = c.stored;
        Open();
        // lngColorCode keeps the stored value even when the window does not apply it.
        EXPECT_EQ(lngColorCode, c.stored);
        for (const rt::Label* l : {&player->lblStatus, &player->lblPlay, &player->lblCDLength, &player->lblNumTracks,
                                   &player->lblTrackLength, &player->lblTrack, &player->lblTime})
            EXPECT_EQ(l->ForeColor(), c.shown) << c.stored;
        // What the window shows: the text in that colour.
        HWND label = player->lblStatus.hwnd();
        // Forces an immediate paint so the pixels can be read right after.
        RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(label);
        RECT r;
        GetClientRect(label, &r);
        bool seen = false;
        // Scans the label's client area and stops at the first pixel in the expected colour.
        for (int y = 0; y < r.bottom && !seen; ++y)
            for (int x = 0; x < r.right && !seen; ++x) seen = GetPixel(dc, x, y) == c.shown;
        ReleaseDC(label, dc);
        EXPECT_TRUE(seen) << c.stored;
    }
}

// The transport pictures are their symbols alone, so that a disabled button
// greys its symbol, not the whole square.
TEST_F(PlayerWindowTest, TheTransportPicturesAreTheirSymbolsAlone) {
    for (rt::CommandButton* b : {&player->btnPlay, &player->btnPause, &player->btnStop}) {
        ICONINFO info{};
        // GetIconInfo hands back mask and colour bitmaps that the caller must delete, which is
        // done below.
        ASSERT_TRUE(GetIconInfo(b->Picture(), &info));
        HDC dc = CreateCompatibleDC(nullptr);
        // In an icon's mask, white pixels are transparent and black ones opaque.
        HGDIOBJ old = SelectObject(dc, info.hbmMask);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << b->Caption();   // the corner: transparent
        EXPECT_EQ(GetPixel(dc, 12, 16), RGB(0, 0, 0)) << b->Caption();       // inside the symbol: opaque
        EXPECT_EQ(GetPixel(dc, 31, 16), RGB(255, 255, 255)) << b->Caption();  // right of it: transparent
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
    }
}
