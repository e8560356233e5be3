// The MCI driver entry: winmm parses the command strings of a cdaudio device
// and hands them here as MCI messages with their parameter records.
#include <windows.h>
#include <mmsystem.h>
#include <mmddk.h>

#include "drive.h"
#include "time_format.h"

namespace vcd {
namespace {

// One open of the device; all opens share the one drive.
struct Instance {
    // Each open keeps its own time format, so setting tmsf on one open leaves the replies of the
    // others in their own format.
    DWORD timeFormat = MCI_FORMAT_MSF;  // a drive's format after open
    bool open = false;
};

// The count of opens now in effect across all instances; only the first of them reloads the
// described disc.
int g_opens = 0;
bool g_exclusive = false;  // the device is open without "shareable"

bool Has(LPARAM flags, DWORD flag) { return (static_cast<DWORD>(flags) & flag) != 0; }

// Flags beyond the ones a command knows are refused, notification included:
// this device answers every command before it returns and posts nothing.
bool OnlyFlags(LPARAM flags, DWORD known) { return (static_cast<DWORD>(flags) & ~(known | MCI_WAIT)) == 0; }

LRESULT Open(Instance& instance, LPARAM flags) {
    const bool shareable = Has(flags, MCI_OPEN_SHAREABLE);
    // A later open is refused unless it and the first open are both shareable. For example, an
    // open without shareable while a shareable one is in effect returns MCIERR_MUST_USE_SHAREABLE.
    if (g_opens > 0 && (!shareable || g_exclusive)) return MCIERR_MUST_USE_SHAREABLE;
    if (g_opens == 0) TheDrive().TakeDescribedDisc();
    g_exclusive = !shareable;
    ++g_opens;
    instance.open = true;
    return 0;
}

LRESULT Close(Instance& instance) {
    // Only an instance still open counts down, so the close that DRV_CLOSE makes after an MCI
    // close does not count it twice.
    if (instance.open && --g_opens == 0) g_exclusive = false;
    instance.open = false;
    return 0;
}

// winmm unloads the driver when the device's last open closes, but a drive
// keeps its door, disc and head across opens: the driver stays loaded for the
// life of the process.
void KeepLoaded() {
    HMODULE self = nullptr;
    // The pin flag keeps the module loaded until the process ends, however often winmm frees it.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&KeepLoaded), &self);
}

// Puts the answer in dwReturn and returns kind as the command's result; a resource kind tells
// winmm to turn dwReturn into a word.
LRESULT Reply(MCI_STATUS_PARMS& parms, DWORD value, LRESULT kind) {
    parms.dwReturn = value;
    return kind;
}

// The items a status can ask of one track: its length, its start, its kind.
bool IsTrackItem(DWORD item) {
    return item == MCI_STATUS_LENGTH || item == MCI_STATUS_POSITION || item == MCI_CDA_STATUS_TYPE_TRACK;
}

LRESULT Status(const Instance& instance, LPARAM flags, MCI_STATUS_PARMS& parms) {
    // The checks run in this order: an item is required, unknown flags or a track with an item not
    // kept per track are unsupported, and a track type needs a track.
    if (!Has(flags, MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
    const bool ofTrack = Has(flags, MCI_TRACK);
    if (!OnlyFlags(flags, MCI_STATUS_ITEM | MCI_TRACK) || (ofTrack && !IsTrackItem(parms.dwItem)))
        return MCIERR_UNSUPPORTED_FUNCTION;
    if (parms.dwItem == MCI_CDA_STATUS_TYPE_TRACK && !ofTrack) return MCIERR_MISSING_PARAMETER;
    Drive& drive = TheDrive();
    // Mode and media present answer even with the door open or no disc; every other item known
    // here needs a disc.
    switch (parms.dwItem) {
    case MCI_STATUS_MODE: {
        const UINT mode = drive.mode();
        // The mode constant is both the value and the string resource id, so winmm replies with
        // its word, such as stopped or paused.
        return Reply(parms, MAKEMCIRESOURCE(mode, mode), MCI_RESOURCE_RETURNED);
    }
    case MCI_STATUS_MEDIA_PRESENT: {
        const bool in = drive.discIn();
        return Reply(parms, MAKEMCIRESOURCE(in, in ? MCI_TRUE : MCI_FALSE), MCI_RESOURCE_RETURNED);
    }
    case MCI_STATUS_NUMBER_OF_TRACKS:
    case MCI_STATUS_CURRENT_TRACK:
    case MCI_STATUS_LENGTH:
    case MCI_STATUS_POSITION:
    case MCI_CDA_STATUS_TYPE_TRACK:
        break;
    default:
        return MCIERR_UNSUPPORTED_FUNCTION;
    }
    if (!drive.discIn()) return MCIERR_DEVICE_NOT_READY;
    const Disc& disc = drive.disc();
    const int track = static_cast<int>(parms.dwTrack);
    // The track number is checked here before it indexes trackList below.
    if (ofTrack && !disc.hasTrack(track)) return MCIERR_OUTOFRANGE;
    switch (parms.dwItem) {
    case MCI_STATUS_NUMBER_OF_TRACKS: return Reply(parms, disc.tracks(), 0);
    case MCI_STATUS_CURRENT_TRACK: return Reply(parms, drive.currentTrack(), 0);
    case MCI_CDA_STATUS_TYPE_TRACK: {
        const UINT kind = disc.trackList[track - 1].data ? MCI_CDA_TRACK_OTHER : MCI_CDA_TRACK_AUDIO;
        return Reply(parms, MAKEMCIRESOURCE(kind, kind), MCI_RESOURCE_RETURNED | MCI_RESOURCE_DRIVER);
    }
    case MCI_STATUS_LENGTH: {
        // Lengths are durations: one track's frames or the whole disc's, without the two seconds
        // before track 1.
        const TimeReply r = LengthReply(instance.timeFormat, ofTrack ? disc.trackFrames(track) : disc.totalFrames());
        return Reply(parms, r.value, r.kind);
    }
    default: {
        // A track's position is where it starts.
        const DWORD frame = ofTrack ? disc.trackStart(track) : drive.position();
        // Positions are absolute frames, 00:02:00 at the start of track 1, turned into this open's
        // format; the disc goes along so that tmsf can name a track.
        const TimeReply r = PositionReply(instance.timeFormat, frame, disc);
        return Reply(parms, r.value, r.kind);
    }
    }
}

LRESULT Set(Instance& instance, LPARAM flags, const MCI_SET_PARMS& parms) {
    if (!OnlyFlags(flags, MCI_SET_TIME_FORMAT | MCI_SET_DOOR_OPEN | MCI_SET_DOOR_CLOSED))
        return MCIERR_UNSUPPORTED_FUNCTION;
    // Open and closed together are refused before anything changes; otherwise the time format is
    // set before the door moves.
    if (Has(flags, MCI_SET_DOOR_OPEN) && Has(flags, MCI_SET_DOOR_CLOSED)) return MCIERR_FLAGS_NOT_COMPATIBLE;
    if (Has(flags, MCI_SET_TIME_FORMAT)) {
        if (!IsCdTimeFormat(parms.dwTimeFormat)) return MCIERR_BAD_TIME_FORMAT;
        instance.timeFormat = parms.dwTimeFormat;
    }
    if (Has(flags, MCI_SET_DOOR_OPEN)) TheDrive().openDoor();
    if (Has(flags, MCI_SET_DOOR_CLOSED)) TheDrive().closeDoor();
    return 0;
}

LRESULT Play(const Instance& instance, LPARAM flags, const MCI_PLAY_PARMS& parms) {
    if (!OnlyFlags(flags, MCI_FROM | MCI_TO)) return MCIERR_UNSUPPORTED_FUNCTION;
    Drive& drive = TheDrive();
    if (!drive.discIn()) return MCIERR_DEVICE_NOT_READY;
    DWORD from = 0, to = 0;
    // from and to are read in this open's time format. Either one that does not map to a frame of
    // this disc is out of range, and an absent one is left to Drive::play.
    if (Has(flags, MCI_FROM) && !ToFrame(instance.timeFormat, parms.dwFrom, drive.disc(), from))
        return MCIERR_OUTOFRANGE;
    if (Has(flags, MCI_TO) && !ToFrame(instance.timeFormat, parms.dwTo, drive.disc(), to))
        return MCIERR_OUTOFRANGE;
    return drive.play(Has(flags, MCI_FROM), from, Has(flags, MCI_TO), to);
}

LRESULT Seek(const Instance& instance, LPARAM flags, const MCI_SEEK_PARMS& parms) {
    if (!OnlyFlags(flags, MCI_TO | MCI_SEEK_TO_START | MCI_SEEK_TO_END)) return MCIERR_UNSUPPORTED_FUNCTION;
    // Has gives a bool, so the sum counts the targets given; exactly one is allowed.
    const int targets = Has(flags, MCI_TO) + Has(flags, MCI_SEEK_TO_START) + Has(flags, MCI_SEEK_TO_END);
    if (targets == 0) return MCIERR_MISSING_PARAMETER;
    if (targets > 1) return MCIERR_FLAGS_NOT_COMPATIBLE;
    Drive& drive = TheDrive();
    if (!drive.discIn()) return MCIERR_DEVICE_NOT_READY;
    // This covers the start and end targets; a to value replaces the start frame once it converts.
    DWORD frame = Has(flags, MCI_SEEK_TO_END) ? drive.disc().end() : kFirstTrackFrame;
    if (Has(flags, MCI_TO) && !ToFrame(instance.timeFormat, parms.dwTo, drive.disc(), frame))
        return MCIERR_OUTOFRANGE;
    return drive.seek(frame);
}

LRESULT Command(Instance& instance, UINT message, LPARAM flags, LPARAM parms) {
    if (message == MCI_OPEN_DRIVER) return Open(instance, flags);
    if (message == MCI_CLOSE_DRIVER) return Close(instance);
    // Open and close come before this check because they make or end the open state; every other
    // command needs an open instance and a parameter record.
    if (!instance.open) return MCIERR_INVALID_DEVICE_ID;
    if (parms == 0) return MCIERR_NULL_PARAMETER_BLOCK;
    switch (message) {
    case MCI_STATUS: return Status(instance, flags, *reinterpret_cast<MCI_STATUS_PARMS*>(parms));
    case MCI_SET: return Set(instance, flags, *reinterpret_cast<const MCI_SET_PARMS*>(parms));
    case MCI_PLAY: return Play(instance, flags, *reinterpret_cast<const MCI_PLAY_PARMS*>(parms));
    case MCI_SEEK: return Seek(instance, flags, *reinterpret_cast<const MCI_SEEK_PARMS*>(parms));
    // pause and stop accept no flag but wait.
    case MCI_PAUSE: return OnlyFlags(flags, 0) ? TheDrive().pause() : MCIERR_UNSUPPORTED_FUNCTION;
    case MCI_STOP: return OnlyFlags(flags, 0) ? TheDrive().stop() : MCIERR_UNSUPPORTED_FUNCTION;
    default: return MCIERR_UNRECOGNIZED_COMMAND;
    }
}

}  // namespace
}  // namespace vcd

extern "C" LRESULT CALLBACK DriverProc(DWORD_PTR id, HDRVR driver, UINT message, LPARAM p1, LPARAM p2) {
    using vcd::Instance;
    switch (message) {
    case DRV_LOAD:
        vcd::KeepLoaded();
        return 1;
    case DRV_FREE:
    case DRV_ENABLE:
    case DRV_DISABLE:
        return 1;
    case DRV_OPEN: {
        // winmm parses with its own cdaudio command table.
        if (auto* open = reinterpret_cast<MCI_OPEN_DRIVER_PARMS*>(p2)) {
            open->wCustomCommandTable = MCI_NO_COMMAND_TABLE;
            open->wType = MCI_DEVTYPE_CD_AUDIO;
        }
        // The new Instance becomes the driver id, which winmm passes back as id with each later
        // message; DRV_CLOSE deletes it.
        return reinterpret_cast<LRESULT>(new Instance);
    }
    case DRV_CLOSE: {
        auto* instance = reinterpret_cast<Instance*>(id);
        // An instance still open is counted out of g_opens before it is freed.
        if (instance) vcd::Close(*instance);
        delete instance;
        return 1;
    }
    case DRV_QUERYCONFIGURE:
        return 0;
    case DRV_CONFIGURE:
    case DRV_INSTALL:
    case DRV_REMOVE:
        return DRVCNF_OK;
    default:
        break;
    }
    // Messages outside the MCI range go to the default handler; MCI messages need the instance
    // made at DRV_OPEN.
    if (message < DRV_MCI_FIRST || message > DRV_MCI_LAST) return DefDriverProc(id, driver, message, p1, p2);
    auto* instance = reinterpret_cast<Instance*>(id);
    if (!instance) return MCIERR_INVALID_DEVICE_ID;
    return vcd::Command(*instance, message, p1, p2);
}
