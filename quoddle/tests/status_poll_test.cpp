// The poll's reading of the virtual drive and the display it gives, and the
// tracks the track buttons and the poll's automatic steps ask for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "quoddle/modMCI32Api.h"
#include "quoddle/status_poll.h"
#include "virtual_disc.h"

using namespace quoddle;
using namespace modMCI32Api;

namespace {

// Tracks of 4:12.33, 3:05 and 0:01.
const char kThreeTracks[] = "04:12:33\n03:05:00\n00:01:00\n";

// Calls condition every 20 ms until it holds, and returns false once more than timeoutMs has
// passed since the start. The unsigned difference of tick counts stays right across a wrap of
// GetTickCount, and the timeout lets an ASSERT fail instead of hanging the test.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 10000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

// Each test owns a virtual disc. Insert either describes it (a null description removes it),
// initialises the device, which must return 0, and then opens and closes the door. TearDown closes
// everything, so no test's device state reaches the next one.
class StatusPollTest : public ::testing::Test {
protected:
    void Insert(const char* description) {
        if (description)
            ASSERT_TRUE(disc_.Describe(description));
        else
            disc_.Remove();
        ASSERT_EQ(InitCD(), 0);
        OpenDoor();
        CloseDoor();
    }
    void TearDown() override { CloseAll(); }
    VirtualDisc disc_;
};

}  // namespace

TEST_F(StatusPollTest, TheDisplayFollowsTheDiscState) {
    struct Case {
        const char* what;
        const char* disc;
        std::function<void()> act;
        bool paused;
        StatusDisplay expected;
    };
    const auto none = [] {};
    // Each case's act runs after its disc is inserted and before the single poll. The paused flag
    // is the caller's, not the device's: "paused then stopped" is stopped on the device yet shows
    // "Action: Paused". For three tracks the disc time is 4:12.33 + 3:05 + 0:01 = 7:18.33, shown
    // as "07:18"; the track time shown is the current track's.
    const Case cases[] = {
        {"no disc", nullptr, none, false,
         {"Status: CD Missing", "Action: Stopped", "CD Time: 000:00", "Tracks: 000", "Track Time: 00:00", "[000]",
          "00:00", false, false, false, " - CD Not Found"}},
        {"one data track", "10:00:00 data\n", none, false,
         {"Status: No Audio", "Action: Stopped", "CD Time: 000:00", "Tracks: 000", "Track Time: 00:00", "[000]",
          "00:00", false, false, false, " - No Audio CD"}},
        {"one audio track", "10:00:00\n", none, false,
         {"Status: CD Ready", "Action: Stopped", "CD Time: 10:00", "Tracks: 1", "Track Time: 10:00", "[001]", "00:00",
          true, false, true, " - [001] 00:00"}},
        {"stopped", kThreeTracks, none, false,
         {"Status: CD Ready", "Action: Stopped", "CD Time: 07:18", "Tracks: 3", "Track Time: 04:12", "[001]", "00:00",
          true, false, true, " - [001] 00:00"}},
        {"playing", kThreeTracks, [] { GoToPosition(2, 1, 5); PlayCD(); }, false,
         {"Status: CD Ready", "Action: Playing", "CD Time: 07:18", "Tracks: 3", "Track Time: 03:05", "[002]", "01:05",
          false, true, true, " - [002] 01:05"}},
        {"paused then stopped", kThreeTracks, [] { PlayTrack(2); PauseCD(); StopCD(); }, true,
         {"Status: CD Ready", "Action: Paused", "CD Time: 07:18", "Tracks: 3", "Track Time: 03:05", "[002]", "00:00",
          true, false, true, " - [002] 00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Insert(c.disc);
        c.act();
        const StatusDisplay d = DisplayFor(PollDevice(), c.paused);
        const StatusDisplay& e = c.expected;
        EXPECT_EQ(d.status, e.status);
        EXPECT_EQ(d.action, e.action);
        EXPECT_EQ(d.cdLength, e.cdLength);
        EXPECT_EQ(d.numTracks, e.numTracks);
        EXPECT_EQ(d.trackLength, e.trackLength);
        EXPECT_EQ(d.track, e.track);
        EXPECT_EQ(d.time.substr(0, 4), e.time.substr(0, 4));  // a playing disc moves on by a second or so
        EXPECT_EQ(d.playEnabled, e.playEnabled);
        EXPECT_EQ(d.transportEnabled, e.transportEnabled);
        EXPECT_EQ(d.listsEnabled, e.listsEnabled);
        // The first 11 characters reach the minutes only: " - [002] 01" leaves out the seconds of
        // a playing disc, and " - CD Not F" still tells the no-disc suffix apart.
        EXPECT_EQ(d.minimizedSuffix.substr(0, 11), e.minimizedSuffix.substr(0, 11));
    }
}

TEST_F(StatusPollTest, TheDiscStartsAgainAfterItsLastTrackOnlyWithContinuousPlayAndNoPause) {
    // Track 3 lasts one second, so the disc reaches its end quickly. The poll after the end still
    // reports track 3, the last one.
    Insert(kThreeTracks);
    PlayTrack(3);
    ASSERT_TRUE(WaitFor([] { return !IsPlaying(); }));
    const DeviceStatus ended = PollDevice();
    EXPECT_EQ(ended.track, 3);
    // The second argument selects continuous play (1 on, 0 off) and the third is the caller's
    // paused flag; only 1 with no pause restarts.
    EXPECT_TRUE(RestartsDisc(ended, 1, false));
    EXPECT_FALSE(RestartsDisc(ended, 0, false));
    EXPECT_FALSE(RestartsDisc(ended, 1, true));

    StopCD();
    SeekTrack(1);  // what Stop does: track 1 is not the last
    EXPECT_FALSE(RestartsDisc(PollDevice(), 1, false));

    // A lone track is the first and the last: only its end starts it again, not Stop.
    Insert("00:01:00\n");
    // A lone track that has just been inserted and never played is not at its end, so it does not
    // restart.
    EXPECT_FALSE(RestartsDisc(PollDevice(), 1, false));
    PlayTrack(1);
    ASSERT_TRUE(WaitFor([] { return !IsPlaying(); }));
    EXPECT_TRUE(RestartsDisc(PollDevice(), 1, false));
    StopCD();
    SeekTrack(1);
    EXPECT_FALSE(RestartsDisc(PollDevice(), 1, false));
}

TEST(TrackChoice, SkipNextAndPreviousWalkThePlayList) {
    DeviceStatus playing;
    playing.state = DiscState::Ready;
    playing.playing = true;
    playing.tracks = 4;
    // Tracks 1 and 4 are in the play list; tracks 2 and 3 are off.
    const Selection someOff = {true, false, false, true};

    struct SkipCase {
        short track;
        bool playing;
        short tracks;
        bool skips;
    };
    // Only a playing track whose entry is off is skipped: track 2 is off and skips, while tracks 1
    // and 4 are on and play.
    const SkipCase skips[] = {
        {1, true, 4, false}, {2, true, 4, true},  {4, true, 4, false},
        {2, false, 4, false},  // only while playing
        {0, true, 4, false},   // no entry: passed over
        {9, true, 4, false},   // beyond the list after a disc change
    };
    for (const SkipCase& c : skips) {
        SCOPED_TRACE(c.track);
        DeviceStatus d = playing;
        d.track = c.track;
        d.playing = c.playing;
        d.tracks = c.tracks;
        EXPECT_EQ(SkipsCurrentTrack(d, someOff), c.skips);
    }

    // NextTrack wraps after the last track (4 of 4 gives 1), and a current track of 0 starts at 1.
    EXPECT_EQ(NextTrack(2, 4), 3);
    EXPECT_EQ(NextTrack(4, 4), 1);
    EXPECT_EQ(NextTrack(0, 4), 1);

    // From track 1 nothing comes earlier in the list, so track 1 is kept.
    EXPECT_EQ(PreviousTrack(1, someOff), 1);
    EXPECT_EQ(PreviousTrack(4, someOff), 1);  // over the two that are off
    EXPECT_EQ(PreviousTrack(2, someOff), 1);
    EXPECT_EQ(PreviousTrack(4, {false, false, false, false}), 4);  // none before: the current track again
    EXPECT_EQ(PreviousTrack(0, someOff), 0);
    EXPECT_EQ(PreviousTrack(9, someOff), 4);  // entries beyond the list are not read
}

TEST(TrackChoice, PlayListEntries) {
    // The track number, two spaces, then the time in brackets; an empty time leaves empty
    // brackets.
    EXPECT_EQ(PlayListEntry(3, "04:13"), "3  [04:13]");
    EXPECT_EQ(PlayListEntry(12, ""), "12  []");
}
