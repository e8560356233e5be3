#include "filelist/modFileScan.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "rt/events.h"
#include "rt/files.h"
#include "rt/paths.h"

namespace modFileScan {

FileScanLists FileScanResult;

void ResetFileScan() {
    FileScanResult.colNames.clear();
    FileScanResult.colPaths.clear();
    FileScanResult.colFacts.clear();
}

namespace {

// The folders one scan has entered. Through links a folder can be reached
// by many paths (or from inside itself); each is scanned once, by its file
// identity. An identity costs an open, and only a link can lead to a folder
// twice, so none is looked up until the first link is met: until then the
// folders entered are only noted, and that link looks up all of them.
class FoldersEntered {
public:
    // Whether to scan the folder: false when the scan has been there. A link
    // whose target cannot be told is passed over, as it might lead back.
    bool Enter(const std::string& folder, bool link) {
        if (link && !linkMet_) {
            linkMet_ = true;
            for (const std::string& before : unlooked_) Note(before);
            unlooked_ = {};
        }
        if (!linkMet_) {
            unlooked_.push_back(folder);
            return true;
        }
        rt::FileIdentity identity;
        if (!rt::IdentityOf(folder, identity)) return !link;
        return seen_.insert(identity).second;
    }

private:
    void Note(const std::string& folder) {
        rt::FileIdentity identity;
        if (rt::IdentityOf(folder, identity)) seen_.insert(identity);
    }

    bool linkMet_ = false;
    std::vector<std::string> unlooked_;
    std::unordered_set<rt::FileIdentity, rt::FileIdentityHash> seen_;
};

struct Subfolder {
    std::string path;
    bool link;
};

void ScanFolder(const std::string& strPath, const std::vector<std::string>& colPatterns, bool bolRecurse,
                FoldersEntered& entered) {
    // Each listing is read whole and closed before anything else runs, so
    // handlers that run during the yields never meet an open listing of ours.
    for (const std::string& pattern : colPatterns) {
        for (rt::DirEntry& file : rt::ListDirectory(strPath + pattern, rt::kListHidden | rt::kListSystem)) {
            FileScanResult.colFacts.push_back(filelist::ListedFileFacts(strPath, file));
            FileScanResult.colNames.push_back(std::move(file.name));
            FileScanResult.colPaths.push_back(strPath);
            rt::DoEvents();
        }
        rt::DoEvents();
    }
    if (!bolRecurse) return;

    std::vector<Subfolder> subfolders;
    for (const rt::DirEntry& entry :
         rt::ListDirectory(strPath + "*.*", rt::kListHidden | rt::kListSystem | rt::kListFolders)) {
        // A full stop anywhere keeps the name out: ".", ".." and "release.old" alike.
        if (entry.name.find('.') == std::string::npos) {
            // The attributes of strPath & name: the listing's, where they are that path's.
            DWORD attributes = entry.attributes;
            const std::string path = strPath + entry.name;
            if (rt::ListingSpeaksFor(strPath, entry) || rt::FileAttributes(path, attributes)) {
                if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                    subfolders.push_back({path, (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
            }
            rt::DoEvents();
        }
        rt::DoEvents();
    }
    for (const Subfolder& subfolder : subfolders) {
        if (entered.Enter(subfolder.path, subfolder.link))
            ScanFolder(subfolder.path + "\\", colPatterns, bolRecurse, entered);
        rt::DoEvents();
    }
}

}  // namespace

void ScanFiles(std::string strPath, const std::vector<std::string>& colPatterns, bool bolRecurse) {
    strPath = rt::WithBackslash(strPath);
    FoldersEntered entered;
    entered.Enter(strPath, false);
    ScanFolder(strPath, colPatterns, bolRecurse, entered);
}

}  // namespace modFileScan
