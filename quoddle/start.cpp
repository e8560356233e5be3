// The start procedure and the command line: they show the player's windows.
#include <exception>

#include "foundation/main_window.h"
#include "quoddle/frmQuoddle.h"
#include "quoddle/frmTray.h"
#include "quoddle/modCommand.h"
#include "quoddle/modMCI32Api.h"
#include "rt/app.h"
#include "rt/error.h"
#include "rt/events.h"
#include "rt/msgbox.h"

namespace quoddle::modCommand {

void ProcessCommandLine() { ProcessCommandLine(rt::AppCommandLine()); }

void ProcessCommandLine(const std::string& commandLine) {
    if (!bolMainOpen) quoddle::ThePlayer().Show();
    const CommandLineRequest request = ReadCommandLine(commandLine);
    switch (request.kind) {
    case CommandLineRequest::Kind::PlayDisc: modMCI32Api::PlayCD(); break;
    case CommandLineRequest::Kind::PlayTrack: modMCI32Api::PlayTrack(request.track); break;
    case CommandLineRequest::Kind::Nothing: break;
    }
}

namespace {

// A window that could not be made ends the start as any start error does.
bool StartFailed() {
    foundation::ShowStartFailure(rt::LastError().description);
    return false;
}

}  // namespace

bool Main() {
    const std::string& title = rt::AppTitle();
    try {
        if (AnotherInstanceRuns()) return false;
        if (!FindCDROMs()) return false;
        if (modMCI32Api::InitCD() != 0) {
            rt::Beep();
            rt::MsgBox("Error loading multimedia CD subsystem.", MB_ICONSTOP | MB_OK, title + " : CD Error");
            return false;
        }
        // Only a test: the player window opens the device again when it loads.
        modMCI32Api::CloseAll();
        LoadSettings();
        if (TrayMode()) {
            if (!quoddle::TheTray().Load()) return StartFailed();
        } else {
            quoddle::ThePlayer().Show();
            if (!quoddle::ThePlayer().IsLoaded()) return StartFailed();
        }
        // The window's activation marks it open before the command line asks.
        rt::DoEvents();
        const std::string commandLine = rt::AppCommandLine();
        if (!commandLine.empty()) ProcessCommandLine(commandLine);
        return true;
    } catch (const std::exception& e) {
        foundation::ShowStartFailure(e.what());
        return false;
    }
}

}  // namespace quoddle::modCommand
