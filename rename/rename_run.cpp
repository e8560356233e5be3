#include "rename/rename_run.h"

#include <unordered_set>

#include "rt/files.h"

namespace renamer {
namespace {

// The file a row named when the run started. Paths alone cannot tell it: a
// short name, "\\?\" or "\\.\", or a link back to the folder spell one file
// in many ways, and a name the run fills may be spelled by a row whose file
// was not there.
struct RowFile {
    bool present = false;  // a row that named no file renames nothing
    bool folder = false;
    rt::FileIdentity identity;
};

std::vector<RowFile> FilesAtStart(const std::vector<std::string>& rows) {
    std::vector<RowFile> files(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        RowFile& f = files[k];
        DWORD attributes = 0;
        f.present = rt::FileAttributes(rows[k], attributes) && rt::IdentityOf(rows[k], f.identity);
        f.folder = f.present && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return files;
}

bool Renamed(const std::string& from, const std::string& to) { return !rt::RenameFile(from, to); }

// The renames of one pass, from the rows' paths. Each file is renamed once
// at most: a later row naming it (under any spelling) finds it done, even
// where its path still leads to it (a row that spelled its own target).
// Until a listed folder is renamed, a path leads to its row's file as long as
// that file has not been renamed. Once one is, a path through its old name
// may lead into a folder the run has put there: from then on a row renames
// only while its path still leads to its file.
class RowRenames {
public:
    explicit RowRenames(const std::vector<RowFile>& files) : files_(files) {}

    bool Rename(std::size_t k, const std::string& from, const std::string& to) {
        const RowFile& file = files_[k];
        if (!file.present || done_.count(file.identity) || (foldersMoved_ && !LeadsTo(from, file)) ||
            !Renamed(from, to))
            return false;
        done_.insert(file.identity);
        foldersMoved_ |= file.folder;
        return true;
    }

private:
    static bool LeadsTo(const std::string& path, const RowFile& file) {
        rt::FileIdentity now;
        return rt::IdentityOf(path, now) && now == file.identity;
    }

    const std::vector<RowFile>& files_;
    std::unordered_set<rt::FileIdentity, rt::FileIdentityHash> done_;
    bool foldersMoved_ = false;
};

// The path a file goes back to: the row's folder as the row spells it, and
// the file's own name as its folder lists it, so that a row that gave a short
// name or another letter case does not become the file's name.
std::string NameToGoBackTo(const std::string& row) {
    const std::vector<rt::DirEntry> entries =
        rt::ListDirectory(row, rt::kListHidden | rt::kListSystem | rt::kListFolders);
    const std::size_t separator = row.find_last_of("\\/");
    if (entries.size() != 1 || !entries[0].exactName || separator == std::string::npos) return row;
    return row.substr(0, separator + 1) + entries[0].name;
}

}  // namespace

void RenameFiles(const std::vector<std::string>& rows, const std::string& folder, const RenameSettings& settings) {
    const RenamePlan plan = PlanRename(rows, folder, settings);
    const std::vector<RowFile> files = FilesAtStart(rows);
    if (!plan.collision) {
        RowRenames pass(files);
        for (std::size_t k = 0; k < rows.size(); ++k) pass.Rename(k, rows[k], plan.rows[k].newName);
        return;
    }
    std::vector<std::string> oldNames(rows.size());
    std::vector<bool> parked(rows.size());
    RowRenames passA(files);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!files[k].present) continue;
        oldNames[k] = NameToGoBackTo(rows[k]);
        parked[k] = passA.Rename(k, rows[k], plan.rows[k].tempName);
    }
    // Each temporary name now holds its row's file until that file leaves
    // it: no other rename of the run has it as its source, and a rename onto
    // it fails. A file that cannot take its new name goes back to its old
    // one; where that is taken, it tries again once every other file has left
    // its temporary name, and only where it is taken still does the file
    // keep its temporary name.
    std::vector<std::size_t> stuck;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const RowNames& names = plan.rows[k];
        if (parked[k] && !Renamed(names.tempName, names.newName) && !Renamed(names.tempName, oldNames[k]))
            stuck.push_back(k);
    }
    for (std::size_t k : stuck) Renamed(plan.rows[k].tempName, oldNames[k]);
}

}  // namespace renamer
