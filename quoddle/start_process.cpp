/*
 * Starts a program through CreateProcessA with the show command, handle inheritance and optional
 * wait that ProcessStart describes; RunAndWait is the blocking form, with inheritance on.
 */
#include <windows.h>

#include "quoddle/modWin32Api.h"
#include "rt/handles.h"

namespace modWin32Api {

bool StartProcess(const std::string& commandLine, const ProcessStart& how) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(how.showCommand);
    PROCESS_INFORMATION process{};
    // The platform may write into the command line, so it gets a copy.
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, how.inheritHandles ? TRUE : FALSE,
                        NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &process))
        return false;
    // Both handles are held so that they close when the function returns, after any wait; the wait
    // needs the process handle still open.
    const rt::KernelHandle thread(process.hThread), started(process.hProcess);
    if (how.waitForEnd) WaitForSingleObject(started.get(), INFINITE);
    return true;
}

void RunAndWait(const std::string& commandLine, long showCommand) {
    StartProcess(commandLine, {.showCommand = showCommand, .inheritHandles = true, .waitForEnd = true});
}

}  // namespace modWin32Api
