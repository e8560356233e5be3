/*
 * Drives CheckRenameInput with two tables of prefix and starting-number pairs, one it must refuse
 * and one it must accept. Each refusal row pins the message, the window topic and the field to
 * focus. Some rows hold two faults at once, so their order also shows which check wins. Each
 * accepted row pins the trimmed prefix, the rounded starting number and the digit width the run
 * will use. It also pins whether the call asks before a name goes past eight characters, which
 * depends on the row count passed in.
 */
#include "rename/rename_checks.h"

#include <gtest/gtest.h>

namespace {

using renamer::CheckOutcome;
using renamer::CheckRenameInput;
using renamer::RenameField;

// Compared whole with the message the check returns, so any change of wording in the checks must
// be made here too.
const char kPrefixRequired[] = "A file name prefix is required.";
const char kInvalidPrefix[] = "Invalid prefix name, cannot start with a number or symbol.";
const char kReserved[] = "Illegal prefix name, [rn~] is reserved.";
const char kNumberRequired[] = "Invalid starting number, a number is required.";

// One expected refusal: both fields as typed, then the message, topic and focused field the check
// should report for them.
struct Refusal {
    const char* prefix;
    const char* start;
    const char* message;
    const char* topic;
    RenameField focus;
};

TEST(CheckRenameInput, RefusesInTheOrderOfTheChecks) {
    // Rows marked "before" hold two faults and show which check runs first. A blank prefix is
    // reported ahead of a bad number, and a path character ahead of the reserved prefix. The
    // reserved prefix is matched in any letter case and after leading blanks are trimmed, as
    // "RN~x" and " rN~" show.
    const Refusal cases[] = {
        {"", "01", kPrefixRequired, " : Prefix Required", RenameField::Prefix},
        {"   ", "x", kPrefixRequired, " : Prefix Required", RenameField::Prefix},  // before the number
        {"1abc", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {".x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {",x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"+x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"'x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"\xE9x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        // A character no file name may hold, anywhere in the prefix: the prefix would name a path.
        {"a\\..\\up", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a/b", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"C:x", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a*", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a?", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a\"b", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a<b", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a>b", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a|b", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"a\tb", "01", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},
        {"rn~\\x", "x", kInvalidPrefix, " : Invalid Prefix", RenameField::Prefix},  // before the reserved prefix
        {"RN~x", "01", kReserved, " : Error", RenameField::Prefix},
        {" rN~", "x", kReserved, " : Error", RenameField::Prefix},
        {"Pic", "", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
        {"Pic", "abc", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
        {"Pic", "1a", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
        // Numeric, but no 32-bit number once rounded.
        {"Pic", "9.9E+99", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
        {"Pic", "2147483648", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
        {"Pic", "-3E9", kNumberRequired, " : Starting Number Required", RenameField::StartNumber},
    };
    for (const Refusal& c : cases) {
        // Every case runs inside one test, so this names the failing pair in gtest's output.
        SCOPED_TRACE(std::string("\"") + c.prefix + "\", \"" + c.start + "\"");
        const auto check = CheckRenameInput(c.prefix, c.start, 3);
        EXPECT_EQ(check.outcome, CheckOutcome::Refuse);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.topic, c.topic);
        EXPECT_EQ(check.focus, c.focus);
    }
}

// One accepted input: the fields as typed, the row count, whether the length question is expected,
// and the trimmed prefix, rounded start and digit width the run should use.
struct Pass {
    const char* prefix;
    const char* start;
    std::size_t rows;
    bool warns;
    const char* usedPrefix;
    long usedStart;
    std::size_t width;
};

TEST(CheckRenameInput, PassesWithTheRunsSettingsAndWarnsBeyondEightCharacters) {
    // The width is the length of the start as typed after trimming: "01" gives 2, " 7 " gives 1,
    // and "1.5" gives 3 though it rounds to 2. The warning adds the prefix length to the larger of
    // that width and the last number's digit count, and compares the sum with eight. For "abcdef"
    // from 1, 99 rows end at 99, so 6 + 2 = 8 and there is no warning; 100 rows end at 100, so 6 +
    // 3 = 9.
    const Pass cases[] = {
        {"_x", "01", 3, false, "_x", 1, 2},
        {"~x", "01", 3, false, "~x", 1, 2},
        {"a b", "01", 3, false, "a b", 1, 2},  // only the first character is tested
        {"a,b", "01", 3, false, "a,b", 1, 2},
        {"a.b;c=d'e+f", "01", 3, true, "a.b;c=d'e+f", 1, 2},  // symbols a file name may hold
        {"rn", "01", 3, false, "rn", 1, 2},
        {"  Pic  ", " 7 ", 3, false, "Pic", 7, 1},
        {"Pic", "1.5", 3, false, "Pic", 2, 3},  // rounded, a half to even
        {"Pic", "2.5", 3, false, "Pic", 2, 3},
        {"Pic", "-1", 3, false, "Pic", -1, 2},
        {"Pic", "01", 5, false, "Pic", 1, 2},
        {"abcdef", "01", 99, false, "abcdef", 1, 2},   // 6 + 2 = 8
        {"abcdef", "01", 100, true, "abcdef", 1, 2},   // last number 100: 6 + 3
        {"Prefix", "01", 150, true, "Prefix", 1, 2},
        {"abcdefg", "01", 1, true, "abcdefg", 1, 2},   // as typed: 7 + 2
        {"abcdefg", "1", 10, true, "abcdefg", 1, 1},  // 7 + 1 as typed, 7 + 2 at the end
        {"a", "2147483647", 2, true, "a", 2147483647, 10},  // the last number lies past 32 bits
    };
    for (const Pass& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.prefix + "\", \"" + c.start + "\", " + std::to_string(c.rows));
        const auto check = CheckRenameInput(c.prefix, c.start, c.rows);
        // ASSERT ends the whole test at the first refused case and prints its message, rather than
        // comparing settings of a refusal.
        ASSERT_NE(check.outcome, CheckOutcome::Refuse) << check.message;
        EXPECT_EQ(check.settings.prefix, c.usedPrefix);
        EXPECT_EQ(check.settings.start, c.usedStart);
        EXPECT_EQ(check.settings.width, c.width);
        if (c.warns) {
            EXPECT_EQ(check.outcome, CheckOutcome::AskLength);
            EXPECT_EQ(check.message, "You will exceed the 8 chearacter DOS limit.\n\nDo you wish to continue?");
            EXPECT_EQ(check.topic, " : Max Limit");
            // A length question focuses no field: the input itself passed every check, and only
            // the user's go-ahead is asked for.
            EXPECT_EQ(check.focus, RenameField::None);
        } else {
            EXPECT_EQ(check.outcome, CheckOutcome::Proceed);
        }
    }
}

}  // namespace
