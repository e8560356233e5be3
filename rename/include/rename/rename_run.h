#pragma once
// The rename run: every listed file to its new name, in list order.
#include <string>
#include <vector>

#include "rename/rename_names.h"

namespace renamer {

// Renames row k's file to its new name (see PlanRename); a row from another
// folder moves into folder. Each row's file is known by its identity, taken
// before the first rename: a row whose path named no file at the start
// renames nothing, a file that several rows name (under any spelling) is
// renamed once at most, and no row renames a file that the run has put
// under its path. When a new name is a listed path, the files go through
// their temporary names in two passes; a file whose first rename did not
// happen is left out of the second, and a file that cannot take its new name
// goes back to its old one where that is free. A rename onto a name that is
// taken fails and that file keeps its name: nothing is overwritten. Failures
// are skipped silently.
void RenameFiles(const std::vector<std::string>& rows, const std::string& folder, const RenameSettings& settings);

}  // namespace renamer
