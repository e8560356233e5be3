/*
 * Checks that an rt::Toolbar on a form finds buttons by their exact tags and throws
 * std::invalid_argument for any key no button has, both before and after the form is shown. A
 * small form holds the toolbar and records each clicked button's tag, so a press can be checked
 * through that record.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rt/form.h"
#include "rt/toolbar.h"

namespace {

// Each ButtonClick appends the button's tag to clicked, so a single press leaves exactly that tag.
class ToolbarForm : public rt::Form {
public:
    ToolbarForm() : rt::Form(Design()) {
        Place(tbMain, {0, 0, 3000, 600});
        tbMain.ButtonClick = [this](const rt::ToolButton& b) { clicked += b.tag; };
    }
    // Static so that it can run in the base-class initializer, before any member exists.
    static rt::FormDesign Design() {
        rt::FormDesign d;
        d.clientWidth = 3000;
        d.clientHeight = 1000;
        return d;
    }
    // The test relies on Add starting enabled and on the separator's empty tag matching no key.
    rt::Toolbar tbMain{{{"Add", "Add", "", nullptr, true}, rt::ToolButton::Separator(),
                        {"Save", "Save", "", nullptr, false}}};
    std::string clicked;
};

TEST(Toolbar, AKeyNoButtonHasIsAnErrorAndAKnownKeyWorks) {
    ToolbarForm f;
    // Each pass repeats the lookups, first before the window exists and then after Show.
    for (bool shown : {false, true}) {
        if (shown) f.Show();
        EXPECT_THROW(f.tbMain.SetButtonEnabled("save", true), std::invalid_argument) << shown;  // case counts
        EXPECT_THROW(f.tbMain.ButtonEnabled("Sve"), std::invalid_argument) << shown;
        EXPECT_THROW(f.tbMain.PressButton(""), std::invalid_argument) << shown;  // the separator's empty tag
        EXPECT_TRUE(f.tbMain.ButtonEnabled("Add"));
        f.tbMain.SetButtonEnabled("Save", shown);
        EXPECT_EQ(f.tbMain.ButtonEnabled("Save"), shown);
    }
    // Save was enabled on the last pass, so the press reaches ButtonClick.
    f.tbMain.PressButton("Save");
    EXPECT_EQ(f.clicked, "Save");
}

}  // namespace
