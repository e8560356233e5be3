// The command strings of the MCI layer, through a recorder in the place of
// mciSendStringA, with scripted replies.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "quoddle/mci_send.h"
#include "quoddle/modMCI32Api.h"

using namespace modMCI32Api;
using Commands = std::vector<std::string>;
using namespace std::string_literals;

namespace {

// One recorded call to the send function; buffer keeps what the reply buffer held before the
// recorder wrote into it.
struct Call {
    std::string command;
    std::string buffer;  // as handed over
    UINT length;
    HWND callback;
};

// Globals, because the recorder is a plain function pointer and cannot capture; SetUp clears all
// three so that each test starts empty.
std::vector<Call> g_calls;
std::map<std::string, std::string> g_replies;
std::map<std::string, MCIERROR> g_codes;

// Writes the scripted reply as winmm would: never past the length, with a
// NUL when there is room for one.
MCIERROR WINAPI Recorder(LPCSTR command, LPSTR reply, UINT length, HWND callback) {
    // With length 0 the buffer is read as a C string, which is the "0" that Send passes; otherwise
    // exactly length characters are copied, so a query's blank buffer compares in full.
    g_calls.push_back({command, length == 0 ? std::string(reply) : std::string(reply, length), length, callback});
    const auto found = g_replies.find(command);
    // Only scripted commands that come with a buffer get a reply; any other query keeps its
    // blanks, which Query trims to an empty reply.
    if (found != g_replies.end() && length > 0) {
        const std::string& text = found->second;
        const size_t n = std::min<size_t>(text.size(), length);
        memcpy(reply, text.data(), n);
        // A reply as long as the buffer gets no NUL, the case the whole-buffer test depends on.
        if (n < length) reply[n] = '\0';
    }
    const auto code = g_codes.find(command);
    // A command without a scripted code succeeds with 0.
    return code == g_codes.end() ? 0 : code->second;
}

class MciCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_replies.clear();
        g_codes.clear();
        // SetMciSendString returns the function that was in place, and TearDown puts it back so
        // later tests see the real one.
        before_ = SetMciSendString(Recorder);
    }
    void TearDown() override { SetMciSendString(before_); }

    // The command texts alone, in order, which most tests compare with an expected list.
    static Commands Sent() {
        Commands sent;
        for (const auto& call : g_calls) sent.push_back(call.command);
        return sent;
    }

    MciSendStringFunction before_ = nullptr;
};

// What StopCD sends when the position reply names track 5: pause, read the position, then seek to
// the bare track number.
const Commands kStopInTrack = {"pause cd", "status cd position", "seek cd to 5"};

}  // namespace

TEST_F(MciCommandsTest, InitCDOpensInTmsfAndReportsTheFirstFailure) {
    g_codes["set cd time format tmsf wait"] = MCIERR_UNSUPPORTED_FUNCTION;
    // A failing time-format command does not change InitCD's result, which reflects only the close
    // and the open.
    EXPECT_EQ(InitCD(), 0);
    EXPECT_EQ(Sent(), (Commands{"close all", "open cdaudio alias cd wait shareable", "set cd time format tmsf wait"}));

    g_calls.clear();
    g_codes["open cdaudio alias cd wait shareable"] = MCIERR_CANNOT_LOAD_DRIVER;
    EXPECT_EQ(InitCD(), MCIERR_CANNOT_LOAD_DRIVER);
    // A failed open ends InitCD before the time format is set.
    EXPECT_EQ(Sent(), (Commands{"close all", "open cdaudio alias cd wait shareable"}));

    g_calls.clear();
    g_codes["close all"] = MCIERR_INTERNAL;
    EXPECT_EQ(InitCD(), MCIERR_INTERNAL);
    // The open failure is still scripted, but close fails first, so open is never sent.
    EXPECT_EQ(Sent(), (Commands{"close all"}));
}

TEST_F(MciCommandsTest, EachRoutineSendsItsCommandWithItsBuffer) {
    const std::string blanks30(30, ' '), blanks40(40, ' ');
    // Each case names a routine without arguments, the one command it must send and the buffer
    // length it must hand over; captureless lambdas convert to the function pointer.
    const struct {
        void (*routine)();
        const char* command;
        UINT length;
    } cases[] = {
        {[] { CloseAll(); }, "close all", 0},
        {[] { OpenCD(); }, "open cdaudio alias cd wait shareable", 0},
        {SetTimeFormatTMSF, "set cd time format tmsf wait", 0},
        {SetTimeFormatMilliseconds, "set cd time format milliseconds", 0},
        {PlayCD, "play cd", 0},
        {PauseCD, "pause cd", 0},
        {OpenDoor, "set cd door open", 0},
        {CloseDoor, "set cd door closed", 0},
        {[] { SeekTrack(7); }, "seek cd to 7", 0},
        {[] { IsMediaPresent(); }, "status cd media present", 30},
        {[] { IsPlaying(); }, "status cd mode", 30},
        {[] { IsAudioTrack(1); }, "status cd type track 1", 30},
        {[] { GetNumTracks(); }, "status cd number of tracks wait", 30},
        {[] { GetCDLength(false); }, "status cd length wait", 30},
        {[] { GetTrackLength(12, true); }, "status cd length track 12", 30},
        {[] {
             short t = 0, m = 0, s = 0;
             GetPosition(t, m, s);
         },
         "status cd position", 30},
    };
    for (const auto& c : cases) {
        g_calls.clear();
        c.routine();
        ASSERT_EQ(g_calls.size(), 1u) << c.command;
        EXPECT_EQ(g_calls[0].command, c.command);
        EXPECT_EQ(g_calls[0].length, c.length) << c.command;
        // Commands without a reply hand over "0" with length 0; queries hand over thirty blanks.
        EXPECT_EQ(g_calls[0].buffer, c.length == 0 ? "0" : blanks30) << c.command;
        EXPECT_EQ(g_calls[0].callback, nullptr) << c.command;
    }

    g_calls.clear();
    SkipForward(1);
    // The skip first sets the millisecond format; its second call is the position query, which
    // uses the longer 40-character buffer.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[1].command, "status cd position wait");
    EXPECT_EQ(g_calls[1].length, 40u);
    EXPECT_EQ(g_calls[1].buffer, blanks40);
}

TEST_F(MciCommandsTest, TruthRepliesAreCompared) {
    const struct {
        std::string reply;
        bool mediaPresent, playing, audio;
    } cases[] = {
        {"true", true, false, false},      {"TRUE", true, false, false},         {"  true  ", true, false, false},
        {"truex", false, false, false},    {"playing", false, true, false},      {"Playing\0xx"s, false, true, false},
        {"paused", false, false, false},   {"", false, false, false},            {"audio", false, false, true},
        {" AUDIO ", false, false, true},   {"other", false, false, false},       {"audiox", false, false, false},
    };
    for (const auto& c : cases) {
        // One reply answers all three questions, so each case shows how the same text reads as
        // media, mode and track type. The whole trimmed text is compared, so "truex" fails;
        // "Playing\0xx" passes because the reply ends at its NUL.
        g_replies["status cd media present"] = g_replies["status cd mode"] = g_replies["status cd type track 1"] =
            c.reply;
        EXPECT_EQ(IsMediaPresent(), c.mediaPresent) << c.reply;
        EXPECT_EQ(IsPlaying(), c.playing) << c.reply;
        EXPECT_EQ(IsAudioTrack(1), c.audio) << c.reply;
    }
}

TEST_F(MciCommandsTest, NumberOfTracksReadsTheFirstTwoCharacters) {
    const struct {
        const char* reply;
        short tracks;
    } cases[] = {{"12", 12}, {"9", 9}, {"123", 12}, {"", 0}, {"no", 0}, {"1x", 0}};
    for (const auto& c : cases) {
        g_replies["status cd number of tracks wait"] = c.reply;
        // Only the first two characters are read: "123" gives 12, while "1x" does not read as a
        // number and leaves 0. An empty reply becomes "00".
        EXPECT_EQ(GetNumTracks(), c.tracks) << c.reply;
    }
}

TEST_F(MciCommandsTest, LengthsInLongAndShortForm) {
    const struct {
        const char* reply;
        bool shortForm;
        const char* length;
    } cases[] = {
        {"45:12:34", true, "45:12"}, {"45:12:34", false, "45:12:34"}, {"4512", true, "4512"},
        {"45:12", true, "45:12"},    {"", true, ""},
    };
    for (const auto& c : cases) {
        g_replies["status cd length wait"] = g_replies["status cd length track 3"] = c.reply;
        // The short form cuts at the second colon, so "45:12:34" becomes "45:12"; a reply with
        // fewer than two colons comes back unchanged.
        EXPECT_EQ(GetCDLength(c.shortForm), c.length) << c.reply;
        EXPECT_EQ(GetTrackLength(3, c.shortForm), c.length) << c.reply;
    }
}

TEST_F(MciCommandsTest, AReplyFillingTheWholeBufferIsTakenWhole) {
    const std::string full(30, '7');
    // The recorder copies only the first 30 characters and writes no NUL, so the reply is the full
    // buffer of sevens.
    g_replies["status cd length wait"] = full + "overflow";
    EXPECT_EQ(GetCDLength(false), full);
}

TEST_F(MciCommandsTest, PositionSetsItsPartsWhereTheyReadAsNumbers) {
    const struct {
        const char* reply;
        const char* returned;
        short track, minutes, seconds;
    } cases[] = {
        {"03:02:15:40", "03:02:15:40", 3, 2, 15},
        {"", "00:00:00", 0, 0, 0},
        {"ab:02:cd:00", "ab:02:cd:00", 9, 2, 9},
        {"07", "07", 7, 9, 9},
    };
    for (const auto& c : cases) {
        g_replies["status cd position"] = c.reply;
        // Starting every part at 9 shows what GetPosition leaves alone: in "ab:02:cd:00" the track
        // and seconds do not read and stay 9, and "07" has no minutes or seconds part. An empty
        // reply is replaced by "00:00:00", which is also returned.
        short track = 9, minutes = 9, seconds = 9;
        EXPECT_EQ(GetPosition(track, minutes, seconds), c.returned);
        EXPECT_EQ(track, c.track) << c.reply;
        EXPECT_EQ(minutes, c.minutes) << c.reply;
        EXPECT_EQ(seconds, c.seconds) << c.reply;
    }
}

TEST_F(MciCommandsTest, GoToPositionPlaysOnOnlyWhilePlaying) {
    g_replies["status cd mode"] = "playing";
    GoToPosition(3, 2, 5);
    // Each move asks the mode first; while playing the target follows "play cd from", otherwise
    // "seek cd to", with every part padded to two digits.
    EXPECT_EQ(Sent(), (Commands{"status cd mode", "play cd from 03:02:05"}));

    g_calls.clear();
    g_replies["status cd mode"] = "stopped";
    GoToPosition(3, 2, 5);
    GoToPosition(12, 10, 30);
    EXPECT_EQ(Sent(), (Commands{"status cd mode", "seek cd to 03:02:05", "status cd mode", "seek cd to 12:10:30"}));
}

// Rewind goes back no further than the start of track 1, fast forward no
// further than that start plus the disc's length.
TEST_F(MciCommandsTest, SkipsCountInMillisecondsAndStopAtTheDiscsEnds) {
    const Commands startQuery = {"status cd position track 1"};
    const Commands endQueries = {"status cd position track 1", "status cd length"};
    const struct {
        const char* what;
        void (*skip)();
        const char* position;
        const char* start;
        const char* mode;
        Commands queries, moves;
    } cases[] = {
        {"back", [] { SkipBack(10000); }, "40000", "2000", "stopped", startQuery,
         {"status cd mode", "seek cd to 30000"}},
        {"back to the start", [] { SkipBack(10000); }, "12000", "2000", "stopped", startQuery,
         {"status cd mode", "seek cd to 2000"}},
        {"back past the start", [] { SkipBack(10000); }, "4000", "2000", "playing", startQuery,
         {"status cd mode", "play cd from 2000"}},
        {"back from before the start", [] { SkipBack(10000); }, "0", "2000", "stopped", startQuery,
         {"status cd mode", "seek cd to 2000"}},
        {"back without a start", [] { SkipBack(10000); }, "4000", "", "stopped", startQuery,
         {"status cd mode", "seek cd to -6000"}},
        {"forward", [] { SkipForward(30000); }, "4000", "2000", "stopped", endQueries,
         {"status cd mode", "seek cd to 34000"}},
        {"forward to the end", [] { SkipForward(10000); }, "52000", "2000", "playing", endQueries,
         {"status cd mode", "play cd from 62000"}},
        {"forward past the end", [] { SkipForward(10000); }, "55000", "2000", "playing", endQueries,
         {"status cd mode", "play cd from 62000"}},
        {"forward without a start", [] { SkipForward(10000); }, "55000", "", "stopped", startQuery,
         {"status cd mode", "seek cd to 65000"}},
        // No disc: no number, no move, and the format still goes back.
        {"no disc", [] { SkipForward(30000); }, "", "", "not ready", {}, {}},
    };
    // Shared by every case: with the start at 2000, the forward bound is 2000 + 60000 = 62000.
    g_replies["status cd length"] = "60000";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_calls.clear();
        g_replies["status cd position wait"] = c.position;
        g_replies["status cd position track 1"] = c.start;
        g_replies["status cd mode"] = c.mode;
        // Traces: back past the start gives 4000 - 10000 = -6000, raised to the start 2000;
        // forward past the end gives 55000 + 10000 = 65000, lowered to 62000. Without a start no
        // bound applies, and the length is not even asked. With no disc the position does not
        // read, so nothing moves.
        c.skip();
        // The expected calls: the format, the position, the case's bound queries, its mode query
        // and move, then the format back to tmsf.
        Commands expected = {"set cd time format milliseconds", "status cd position wait"};
        expected.insert(expected.end(), c.queries.begin(), c.queries.end());
        expected.insert(expected.end(), c.moves.begin(), c.moves.end());
        expected.push_back("set cd time format tmsf wait");
        EXPECT_EQ(Sent(), expected);
    }

    // A length that does not read leaves the end open.
    g_calls.clear();
    g_replies["status cd position wait"] = "55000";
    g_replies["status cd position track 1"] = "2000";
    g_replies["status cd length"] = "";
    g_replies["status cd mode"] = "stopped";
    SkipForward(10000);
    // Seven calls: the format, the position, the start, the length, the mode, the move and the
    // format back. The move is at index 5, and with the length unread 55000 + 10000 stays 65000.
    ASSERT_EQ(Sent().size(), 7u);
    EXPECT_EQ(Sent()[5], "seek cd to 65000");
}

TEST_F(MciCommandsTest, StopRestsAtTheStartOfTheTrackAndPlayTrackGoesOnFromThere) {
    // Only the track, 5, matters to StopCD; the minutes, seconds and frames in the reply do not.
    g_replies["status cd position"] = "05:03:12:60";
    StopCD();
    EXPECT_EQ(Sent(), kStopInTrack);

    g_calls.clear();
    PlayTrack(2);
    Commands expected = kStopInTrack;
    // PlayTrack stops first, so the seek to the old track 5 comes before the seek to track 2.
    expected.insert(expected.end(), {"seek cd to 2", "play cd"});
    EXPECT_EQ(Sent(), expected);
}

TEST_F(MciCommandsTest, ExitCDStopsAndEjectsAsAsked) {
    g_replies["status cd position"] = "05:00:00:00";
    // Eject implies a stop, so eject alone and stop with eject send the same commands.
    const Commands eject = {"pause cd", "status cd position", "seek cd to 5", "set cd door open", "close all"};
    const struct {
        bool stop, eject;
        Commands sent;
    } cases[] = {
        {false, false, {"close all"}},
        {true, false, {"pause cd", "status cd position", "seek cd to 5", "close all"}},
        {false, true, eject},
        {true, true, eject},
    };
    for (const auto& c : cases) {
        g_calls.clear();
        ExitCD(c.stop, c.eject);
        // The two flags stream as 0 or 1, which tells which case failed.
        EXPECT_EQ(Sent(), c.sent) << c.stop << c.eject;
    }
}
