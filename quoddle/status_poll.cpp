/*
 * Turns one round of device queries into a DeviceStatus, then into the texts and button states the
 * window shows, and decides the poll's automatic steps from that status. PollDevice is the only
 * part here that talks to the device. The others work only on the status it returns, the play-list
 * selection and the window's paused flag. The selection is indexed by track - 1, and each lookup
 * checks the range first, so a list shorter than the disc is passed over rather than read past its
 * end.
 */
#include "quoddle/status_poll.h"

#include <cstdio>

#include "quoddle/modMCI32Api.h"

namespace quoddle {

namespace {

std::string Padded(int value, int digits) {
    char text[16];
    // The width comes from digits and the padding is zeros: value 7 with digits 3 gives "007", and
    // a value wider than digits is not cut.
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

bool Selected(const Selection& selected, int track) {
    return track >= 1 && track <= static_cast<int>(selected.size()) && selected[track - 1];
}

}  // namespace

DeviceStatus PollDevice() {
    using namespace modMCI32Api;
    DeviceStatus device;
    device.tracks = GetNumTracks();
    // A lone track is played only when it holds audio: a data disc reports one track too.
    if (device.tracks == 1 && !IsAudioTrack(1)) {
        device.state = DiscState::NoAudio;
        return device;
    }
    // With no medium the state stays Missing, but the track count already read is kept; playing,
    // the lengths and the position keep their defaults.
    if (!IsMediaPresent()) return device;
    device.state = DiscState::Ready;
    device.playing = IsPlaying();
    device.cdLength = GetCDLength(true);
    // The position is read before the track length because the length is asked for the track that
    // the position reports.
    GetPosition(device.track, device.minutes, device.seconds);
    device.trackLength = GetTrackLength(device.track, true);
    return device;
}

StatusDisplay DisplayFor(const DeviceStatus& device, bool paused) {
    StatusDisplay d;
    if (device.state != DiscState::Ready) {
        const bool noAudio = device.state == DiscState::NoAudio;
        d.status = noAudio ? "Status: No Audio" : "Status: CD Missing";
        d.action = "Action: Stopped";
        d.cdLength = "CD Time: 000:00";
        d.numTracks = "Tracks: 000";
        d.trackLength = "Track Time: 00:00";
        d.track = "[000]";
        d.time = "00:00";
        d.minimizedSuffix = noAudio ? " - No Audio CD" : " - CD Not Found";
        return d;
    }
    d.status = "Status: CD Ready";
    d.listsEnabled = true;
    // paused is consulted only when the device is not playing, so a playing disc always shows
    // Playing.
    d.action = device.playing ? "Action: Playing" : paused ? "Action: Paused" : "Action: Stopped";
    d.playEnabled = !device.playing;
    d.transportEnabled = device.playing;
    d.cdLength = "CD Time: " + device.cdLength;
    d.numTracks = "Tracks: " + std::to_string(device.tracks);
    d.trackLength = "Track Time: " + device.trackLength;
    d.track = "[" + Padded(device.track, 3) + "]";
    d.time = Padded(device.minutes, 2) + ":" + Padded(device.seconds, 2);
    d.minimizedSuffix = " - " + d.track + " " + d.time;
    return d;
}

std::string PlayListEntry(int track, const std::string& length) {
    return std::to_string(track) + "  [" + length + "]";
}

bool SkipsCurrentTrack(const DeviceStatus& device, const Selection& selected) {
    // The range is checked before indexing, so track 0, or a track beyond a shorter list, never
    // reads selected.
    const bool hasEntry = device.track >= 1 && device.track <= static_cast<int>(selected.size());
    return device.state == DiscState::Ready && device.playing && device.tracks > 1 && hasEntry &&
           !selected[device.track - 1];
}

bool RestartsDisc(const DeviceStatus& device, short continuousPlay, bool paused) {
    // A lone track is also the first, where Stop leaves the disc: it has ended
    // only when the disc stands past its start.
    const bool lastTrackEnded = device.tracks > 1 ? device.track == device.tracks
                                                  : device.tracks == 1 && device.track == 1 &&
                                                        (device.minutes != 0 || device.seconds != 0);
    // continuousPlay must equal 1 exactly; any other value never restarts the disc.
    return device.state == DiscState::Ready && !device.playing && lastTrackEnded && continuousPlay == 1 && !paused;
}

short NextTrack(short current, short tracks) { return current == tracks ? 1 : static_cast<short>(current + 1); }

short PreviousTrack(short current, const Selection& selected) {
    if (current == 1) return 1;
    // Example: current 5 with entries 1 and 3 selected returns 3; with none of 1 to 4 selected it
    // returns 5.
    for (int track = current - 1; track >= 1; --track)
        if (Selected(selected, track)) return static_cast<short>(track);
    return current;
}

}  // namespace quoddle
