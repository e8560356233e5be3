/*
 * Checks the program facts against the test executable's own version resource and name, and checks
 * the two command-line helpers against tables of raw lines. The tables pin down the exact
 * splitting: blanks after the program name are dropped, trailing blanks are kept, and quotes go
 * only when the whole line is one pair around text.
 */
#include "rt/app.h"

#include <gtest/gtest.h>

TEST(App, FactsComeFromTheVersionResource) {
    // These strings come from the test program's version resource, and 5.5.0 from its fixed file
    // info.
    EXPECT_EQ(rt::AppTitle(), "Runtime Test");
    EXPECT_EQ(rt::AppDescription(), "Runtime Test Description");
    EXPECT_EQ(rt::AppTitleWithVersion(), "Runtime Test 5.5.0");
    EXPECT_EQ(rt::AppExeName(), "runtime_tests");
}

TEST(App, CommandLineKeepsEverythingAfterTheProgramName) {
    // The last case shows that a quoted program name ends at its closing quote even when no blank
    // follows.
    struct Case { const char* raw; const char* rest; } cases[] = {
        {"prog.exe", ""},
        {"prog.exe  C:\\a b.txt ", "C:\\a b.txt "},
        {"\"C:\\my prog\\p.exe\" \"C:\\x y\\l.txt\"", "\"C:\\x y\\l.txt\""},
        {"\"C:\\p.exe\"C:\\a", "C:\\a"},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::CommandLineAfterProgram(c.raw), c.rest) << c.raw;
}

TEST(App, OnlyAWholeLineInOnePairOfQuotesLosesThem) {
    struct Case { const char* line; const char* used; } cases[] = {
        {"\"C:\\My Pictures\\a.jpg\"", "C:\\My Pictures\\a.jpg"},
        {"\"C:\\a b\\list.txt \"", "C:\\a b\\list.txt "},
        {"\"x\"", "x"},
        {"C:\\a b.txt ", "C:\\a b.txt "},                  // unquoted: whole, trailing blank kept
        {"\"C:\\a b.txt\" ", "\"C:\\a b.txt\" "},          // more than the pair
        {"\"C:\\a.cda\" /play", "\"C:\\a.cda\" /play"},
        {"\"a\" \"b\"", "\"a\" \"b\""},
        {"\"a\"b\"", "\"a\"b\""},
        {"\"C:\\a b.txt", "\"C:\\a b.txt"},               // no closing quote
        {"\"\"", "\"\""},                                  // no text inside
        {"\"", "\""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::UnquotedCommandLine(c.line), c.used) << c.line;
}
