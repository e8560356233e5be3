#include <windows.h>

#include "quoddle/modCommand.h"
#include "rt/app.h"
#include "rt/handles.h"

namespace quoddle::modCommand {

bool AnotherInstanceRuns() {
    static HANDLE mark = nullptr;
    if (mark) return false;
    // The mark lives as long as the process; the platform removes it at the end.
    const std::string name = "Local\\" + rt::AppTitle() + " player instance";
    rt::KernelHandle handle(CreateMutexA(nullptr, FALSE, name.c_str()));
    if (!handle) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) return true;
    mark = handle.release();
    return false;
}

}  // namespace quoddle::modCommand
