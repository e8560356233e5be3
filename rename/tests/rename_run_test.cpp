/*
 * Runs renamer::RenameFiles against real files written into a temporary tree. It then compares
 * every file below the tree, path and content, with what is expected. The scenario table covers
 * swaps through rn~ temporary names, rows that name no file at the start, new names already held
 * by unlisted files, and files that must go back when their new name is taken. Further tests feed
 * rows that spell the current folder another way or reach past the platform's path limit. Every
 * test requires that only files listed at the start are renamed and that no other file is moved or
 * overwritten.
 */
#include "rename/rename_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include "rt/files.h"
#include "testkit/file_listing.h"
#include "testkit/folder_link.h"
#include "testkit/temp_folder.h"

namespace {

using Files = std::map<std::string, std::string>;  // path below the tree -> content

// One run: the files written before it, the rows passed in order, the prefix, and every file
// expected below the tree afterwards.
struct Scenario {
    const char* what;
    Files before;
    std::vector<std::string> rows;  // below the tree; the current folder is "cur\"
    const char* prefix;
    Files after;
};

// Paths are relative to the tree; the current folder is cur\, the other one other\.
const Scenario kScenarios[] = {
    {"one pass, endings kept",
     {{"cur\\a.jpg", "A"}, {"cur\\b.JPG", "B"}, {"cur\\c", "C"}},
     {"cur\\a.jpg", "cur\\b.JPG", "cur\\c"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.JPG", "B"}, {"cur\\Pic03", "C"}}},
    {"a re-run ends under the same names",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}},
     {"cur\\Pic01.jpg", "cur\\Pic02.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}}},
    {"a swap goes through the temporary names",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}},
     {"cur\\Pic02.jpg", "cur\\Pic01.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "B"}, {"cur\\Pic02.jpg", "A"}}},
    {"a new name taken outside the list: that file stays, no number shifts",
     {{"cur\\a.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\c.jpg", "C"}, {"cur\\Pic02.jpg", "X"}},
     {"cur\\a.jpg", "cur\\b.jpg", "cur\\c.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\Pic03.jpg", "C"}, {"cur\\Pic02.jpg", "X"}}},
    {"a path listed twice: the second row finds it gone",
     {{"cur\\a.jpg", "A"}, {"cur\\b.jpg", "B"}},
     {"cur\\a.jpg", "cur\\b.jpg", "cur\\a.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}}},
    {"a row from another folder moves into the current one",
     {{"cur\\a.jpg", "A"}, {"other\\b.jpg", "B"}},
     {"cur\\a.jpg", "other\\b.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}}},
    {"a folder row: a later row naming the folder's content by its new name renames nothing",
     {{"cur\\X\\y.txt", "Y"}},
     {"cur\\X", "cur\\Pic01\\y.txt"},
     "Pic",
     {{"cur\\Pic01\\y.txt", "Y"}}},
    {"a path through a folder the run has renamed, and filled again, renames nothing",
     {{"cur\\rn~02\\y.txt", "Y1"}, {"cur\\Z\\y.txt", "Y2"}, {"cur\\Pic04.txt", "P"}},
     {"cur\\rn~02", "cur\\Z", "cur\\rn~02\\y.txt", "cur\\Pic04.txt"},
     "Pic",
     {{"cur\\Pic01\\y.txt", "Y1"}, {"cur\\Pic02\\y.txt", "Y2"}, {"cur\\Pic04.txt", "P"}}},
    {"a file whose temporary name is taken keeps its name; the other file is not touched",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\rn~02.jpg", "X"}},
     {"cur\\Pic01.jpg", "cur\\b.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\rn~02.jpg", "X"}}},
    {"a missing row in a two-pass run leaves a file on its temporary name alone",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\rn~02.jpg", "X"}},
     {"cur\\Pic01.jpg", "cur\\gone.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\rn~02.jpg", "X"}}},
    {"a new name taken in the second pass: that file goes back to its old name",
     {{"cur\\Pic02.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\c.jpg", "C"}, {"cur\\Pic03.jpg", "X"}},
     {"cur\\Pic02.jpg", "cur\\b.jpg", "cur\\c.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}, {"cur\\c.jpg", "C"}, {"cur\\Pic03.jpg", "X"}}},
    {"a file from another folder whose new name is taken goes back to that folder",
     {{"cur\\Pic01.jpg", "A"}, {"other\\b.jpg", "B"}, {"cur\\Pic02.jpg", "X"}},
     {"cur\\Pic01.jpg", "other\\b.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"other\\b.jpg", "B"}, {"cur\\Pic02.jpg", "X"}}},
    {"a file going back takes its name as its folder spelt it, not as the row did",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Photo.jpg", "B"}, {"cur\\Pic02.JPG", "X"}},
     {"cur\\Pic01.jpg", "cur\\PHOTO.JPG"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Photo.jpg", "B"}, {"cur\\Pic02.JPG", "X"}}},
    {"a file going back to a name another file holds on its way goes back once that one has left",
     {{"cur\\rn~03.jpg", "R"}, {"cur\\Pic02.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\Pic01.jpg", "X"},
      {"cur\\Pic03.jpg", "Y"}},
     {"cur\\rn~03.jpg", "cur\\Pic02.jpg", "cur\\b.jpg"},
     "Pic",
     {{"cur\\rn~03.jpg", "R"}, {"cur\\Pic02.jpg", "A"}, {"cur\\b.jpg", "B"}, {"cur\\Pic01.jpg", "X"},
      {"cur\\Pic03.jpg", "Y"}}},
    {"a new name taken in the second pass, the old name taken by then: the file stays under its temporary name",
     {{"cur\\a.jpg", "A"}, {"cur\\Pic01.jpg", "P"}, {"cur\\Pic02.jpg", "X"}},
     {"cur\\a.jpg", "cur\\Pic01.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\rn~02.jpg", "P"}, {"cur\\Pic02.jpg", "X"}}},
    {"a missing row listed under another row's temporary name does not take that row's file",
     {{"cur\\Pic02.jpg", "A"}, {"cur\\b.jpg", "B"}},
     {"cur\\Pic02.jpg", "cur\\b.jpg", "cur\\rn~01.jpg"},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}, {"cur\\Pic02.jpg", "B"}}},
    {"a missing row spelling another row's new name otherwise does not take that row's file",
     {{"cur\\a.jpg", "A"}},
     {"cur\\a.jpg", "cur\\Pic01.jpg "},
     "Pic",
     {{"cur\\Pic01.jpg", "A"}}},
};

// Each row keeps its own number whether or not it renames anything. In the fourth scenario
// Pic02.jpg belongs to an unlisted file, so b.jpg keeps its name, while a.jpg and c.jpg still
// become Pic01.jpg and Pic03.jpg.
TEST(RenameFiles, RenamesTheListedFilesAndNeverAnyOther) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.what);
        // A new TempFolder on each pass of the loop, so each scenario starts from its own files
        // only.
        const testkit::TempFolder tree;
        for (const auto& [path, content] : s.before) tree.Write(path, content);
        tree.MakeFolder("other");
        std::vector<std::string> rows;
        // Rows go in as paths below the tree and in the scenario's order, which decides the
        // numbers: the n-th row is offered Pic0n.
        for (const std::string& row : s.rows) rows.push_back(tree / row);

        // Every scenario starts at 1 with two digits, matching the Pic01, Pic02 and Pic03 names in
        // the expected tables.
        renamer::RenameFiles(rows, tree / "cur\\", {s.prefix, 1, 2});

        // The whole tree is compared, so a temporary name left behind, or a file lost or
        // overwritten anywhere below it, fails the scenario.
        EXPECT_EQ(testkit::FilesBelow(tree.Path()), s.after);
    }
}

// The current folder under other spellings: its short name, "\\?\", "\\.\",
// and a link back to it. A row spelling a name the run fills that way named
// no file at the start: it renames nothing, and the file renamed onto that
// name stays. A row spelling a listed file that way renames it.
TEST(RenameFiles, OtherSpellingsOfTheFolderNameTheFilesThemselves) {
    const testkit::TempFolder tree;
    const std::string cur = tree.MakeFolder("current folder");  // a long name, so that its short one differs
    const testkit::FolderLink link(tree / "link", cur);
    // GetShortPathNameA returns 0 on failure and the size it needs when the buffer is too small,
    // so only a length between those means shortName holds the whole short path.
    char shortName[MAX_PATH] = {};
    const DWORD shortLength = GetShortPathNameA(cur.c_str(), shortName, MAX_PATH);
    const struct {
        const char* what;
        std::string folder;
        bool available;
    } spellings[] = {
        {"short name", shortName, shortLength > 0 && shortLength < MAX_PATH && shortName != cur},
        {"\\\\?\\", "\\\\?\\" + cur, true},
        {"\\\\.\\", "\\\\.\\" + cur, true},
        {"folder link", tree / "link", link.Made()},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.what);
        // Where the volume keeps no short names, or links cannot be made, there is nothing to try.
        if (!spelling.available) continue;
        // Written again for each spelling; the loop's last line deletes what the previous spelling
        // left, so each spelling starts from a.jpg and b.jpg alone.
        const std::string a = tree.Write("current folder\\a.jpg", "A");
        tree.Write("current folder\\b.jpg", "B");

        // Row 2 spells Pic01.jpg through the other folder name, a file that exists only after row
        // 1 is renamed. So a.jpg ends as Pic01.jpg, row 2 renames nothing, and b.jpg, reached by
        // row 3, takes number 3.
        renamer::RenameFiles({a, spelling.folder + "\\Pic01.jpg", spelling.folder + "\\b.jpg"}, cur + "\\",
                             {"Pic", 1, 2});

        EXPECT_EQ(testkit::FilesBelow(cur), (Files{{"Pic01.jpg", "A"}, {"Pic03.jpg", "B"}}));
        // DeleteFileA removes only files, so the folder and the link into it stay for the next
        // spelling.
        for (const auto& [name, content] : testkit::FilesBelow(cur)) DeleteFileA((cur + "\\" + name).c_str());
    }
}

// A row up to the path limit is renamed; one past it, and one whose length
// wraps round to another file's path, are missing files: no file takes
// their new names.
TEST(RenameFiles, RowsPastThePathLimitRenameNoFile) {
    const testkit::TempFolder tree;
    // rt::kLongestPath is the longest path NameablePath accepts; the second name makes a path one
    // character longer.
    const std::string atLimit = tree.NameForPathLength(rt::kLongestPath);
    const std::string pastLimit = tree.NameForPathLength(rt::kLongestPath + 1);
    tree.Write(atLimit, "at");
    tree.Write(pastLimit, "past");
    tree.Write("cur\\victim.txt", "V");
    tree.Write("cur\\a.txt", "A");
    // Numbers follow row positions even for rows that rename nothing. The wrapping row is 1 and
    // the row past the limit is 3, so only rows 2 and 4 take Pic02 and Pic04.txt, and victim.txt
    // keeps its name.
    const std::vector<std::string> rows = {testkit::PathWrappingTo(tree / "cur\\victim.txt"), tree / atLimit,
                                           tree / pastLimit, tree / "cur\\a.txt"};

    renamer::RenameFiles(rows, tree / "cur\\", {"Pic", 1, 2});

    EXPECT_EQ(testkit::FilesBelow(tree.Path()),
              (Files{{"cur\\victim.txt", "V"}, {"cur\\Pic02", "at"}, {pastLimit, "past"}, {"cur\\Pic04.txt", "A"}}));
}

}  // namespace
