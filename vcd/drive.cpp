/*
 * Keeps one process-wide drive: its door, its disc and a head that rests at frame_, or plays from
 * frame_ since the tick playStartTick_ until playEnd_. position() works out the playing frame from
 * the clock on each call and turns play into a stop at playEnd_, so mode(), pause() and stop()
 * call it before they read motion_. Each disc goes in through insert(), stopped at 00:02:00.
 */
#include "drive.h"

#include <mmsystem.h>

#include <utility>

namespace vcd {

void Drive::TakeDescribedDisc() {
    if (doorOpen_) return;
    Disc described = LoadDisc();
    // A description equal to the disc in the drive changes nothing, so a disc that is playing
    // plays on across a new open.
    if (described != disc_) insert(std::move(described));
}

void Drive::insert(Disc disc) {
    disc_ = std::move(disc);
    motion_ = Motion::Stopped;
    frame_ = kFirstTrackFrame;
}

UINT Drive::mode() {
    if (doorOpen_) return MCI_MODE_OPEN;
    if (!disc_.present()) return MCI_MODE_NOT_READY;
    position();
    switch (motion_) {
    case Motion::Playing: return MCI_MODE_PLAY;
    case Motion::Paused: return MCI_MODE_PAUSE;
    default: return MCI_MODE_STOP;
    }
}

DWORD Drive::position() {
    if (motion_ != Motion::Playing) return frame_;
    const unsigned long long elapsed = GetTickCount() - playStartTick_;
    // 2000 ms after a play from frame 150, the head is at 150 + 2000 * 75 / 1000 = 300.
    const unsigned long long now = frame_ + elapsed * kFramesPerSecond / 1000;
    if (now < playEnd_) return static_cast<DWORD>(now);
    // Played to its end: the drive stops there by itself.
    motion_ = Motion::Stopped;
    frame_ = playEnd_;
    return frame_;
}

DWORD Drive::play(bool hasFrom, DWORD from, bool hasTo, DWORD to) {
    if (!discIn()) return MCIERR_DEVICE_NOT_READY;
    const DWORD start = hasFrom ? from : position();
    const DWORD end = hasTo ? to : disc_.end();
    if (end < start) return MCIERR_OUTOFRANGE;
    frame_ = start;
    playEnd_ = end;
    playStartTick_ = GetTickCount();
    motion_ = start < end ? Motion::Playing : Motion::Stopped;
    return 0;
}

DWORD Drive::pause() {
    if (!discIn()) return MCIERR_DEVICE_NOT_READY;
    if (motion_ == Motion::Playing) {
        frame_ = position();
        // position() may have just stopped play at its end, and that stays a stop, not a pause.
        if (motion_ == Motion::Playing) motion_ = Motion::Paused;
    }
    return 0;
}

DWORD Drive::stop() {
    if (!discIn()) return MCIERR_DEVICE_NOT_READY;
    frame_ = position();
    motion_ = Motion::Stopped;
    return 0;
}

DWORD Drive::seek(DWORD frame) {
    if (!discIn()) return MCIERR_DEVICE_NOT_READY;
    frame_ = frame;
    motion_ = Motion::Stopped;
    return 0;
}

void Drive::openDoor() {
    if (doorOpen_) return;
    // The disc comes out with the tray.
    insert({});
    doorOpen_ = true;
}

void Drive::closeDoor() {
    if (!doorOpen_) return;
    doorOpen_ = false;
    insert(LoadDisc());
}

Drive& TheDrive() {
    static Drive drive;
    return drive;
}

}  // namespace vcd
