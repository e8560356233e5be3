/*
 * Wraps the platform toolbar control for a form. It creates the control, fills it from buttons_
 * once the window exists, and routes each click through a command id the form allocates.
 * commandIds_ matches buttons_ index for index, with 0 for separators. Before the window exists,
 * enabled state lives only in buttons_. Buttons are found by tag.
 */
#include "rt/toolbar.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "rt/form.h"

namespace rt {

HWND Toolbar::Create(HWND parent, const RECT& rect, int id) {
    // CCS_NORESIZE and CCS_NOPARENTALIGN stop the control from sizing itself and docking to the
    // parent's edge, so rect holds.
    DWORD style = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
    return CreateChild(TOOLBARCLASSNAMEA, style, 0, parent, rect, id);
}

void Toolbar::OnCreated() {
    // TB_BUTTONSTRUCTSIZE tells the control the TBBUTTON size and must come before TB_ADDBUTTONSA.
    SendMessageA(hwnd_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(hwnd_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ToolbarImages(false)));
    SendMessageA(hwnd_, TB_SETHOTIMAGELIST, 0, reinterpret_cast<LPARAM>(ToolbarImages(true)));
    // Rebuilt on each creation so the ids line up with the buttons added now.
    commandIds_.clear();
    std::vector<TBBUTTON> tb;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const ToolButton& b = buttons_[i];
        TBBUTTON t{};
        if (b.separator) {
            t.fsStyle = BTNS_SEP;
            t.idCommand = 0;
            // The 0 keeps commandIds_ aligned with buttons_, so Find's index serves both.
            commandIds_.push_back(0);
        } else {
            int index = static_cast<int>(i);
            int cmd = form_->AllocateCommand(
                [this, index] {
                    if (ButtonClick) ButtonClick(buttons_[index]);
                },
                b.toolTip);
            commandIds_.push_back(cmd);
            t.idCommand = cmd;
            int image = ToolbarImageIndex(b.picture);
            t.iBitmap = image < 0 ? I_IMAGENONE : image;
            t.fsStyle = BTNS_BUTTON;
            t.fsState = b.enabled ? TBSTATE_ENABLED : 0;
            t.iString = reinterpret_cast<INT_PTR>(b.caption.c_str());
        }
        tb.push_back(t);
    }
    SendMessageA(hwnd_, TB_ADDBUTTONSA, tb.size(), reinterpret_cast<LPARAM>(tb.data()));
    SendMessageA(hwnd_, TB_AUTOSIZE, 0, 0);
    // TB_AUTOSIZE sizes the buttons; ApplyGeometry then puts the control back in its designed
    // rectangle.
    ApplyGeometry();  // the toolbar keeps its designed place and size
}

size_t Toolbar::Find(std::string_view key) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (!buttons_[i].separator && buttons_[i].tag == key) return i;
    // Separators never match, so a separator's tag also throws.
    throw std::invalid_argument("The toolbar has no button \"" + std::string(key) + "\".");
}

bool Toolbar::ButtonEnabled(std::string_view key) const {
    const size_t i = Find(key);
    // Before creation, the stored value answers.
    if (!hwnd_) return buttons_[i].enabled;
    return SendMessageA(hwnd_, TB_ISBUTTONENABLED, commandIds_[i], 0) != 0;
}

void Toolbar::SetButtonEnabled(std::string_view key, bool on) {
    const size_t i = Find(key);
    // Stored as well, so a later OnCreated adds the button in this state.
    buttons_[i].enabled = on;
    if (hwnd_) SendMessageA(hwnd_, TB_ENABLEBUTTON, commandIds_[i], MAKELONG(on, 0));
}

void Toolbar::PressButton(std::string_view key) {
    const size_t i = Find(key);
    // Calls the handler directly, whatever the button's enabled state and whether the window
    // exists.
    if (ButtonClick) ButtonClick(buttons_[i]);
}

}  // namespace rt
