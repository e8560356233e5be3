/*
 * Lets tests find the modal dialogs a thread shows and act on their controls. It reads a dialog's
 * title, text, icon and push buttons, finds enabled push buttons by id and edit fields, clicks
 * toolbar buttons by caption, and sets a folder browser's selection. Every search walks
 * Descendants, which includes nested controls, and the first match in enumeration order wins.
 * Clicks go through PostClick, so they arrive by way of the program's message loop.
 */
#include "dialog_windows.h"

#include <commctrl.h>
#include <shlobj.h>

#include "testkit/user_input.h"

namespace testkit::detail {
namespace {

// ControlId keeps only the low 16 bits, so a control whose id is -1 compares equal to this.
constexpr int kMessageTextControl = 0xFFFF;

std::string WindowText(HWND hwnd) {
    char text[1024] = {};
    // The zeroed buffer makes a failed read an empty string; longer text is cut at 1023
    // characters.
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

std::string ClassName(HWND hwnd) {
    char name[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

bool IsClass(HWND hwnd, const char* name) { return lstrcmpiA(ClassName(hwnd).c_str(), name) == 0; }

LONG Style(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }

int ControlId(HWND hwnd) { return GetDlgCtrlID(hwnd) & 0xFFFF; }

BOOL CALLBACK Collect(HWND hwnd, LPARAM list) {
    // Returning TRUE lets the enumeration go on to every window.
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// Every window below parent, depth first in z-order.
std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> all;
    // EnumChildWindows also visits children of children, not only direct ones.
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::vector<HWND> TopLevelWindows(DWORD threadId) {
    std::vector<HWND> all;
    EnumThreadWindows(threadId, Collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

bool IsPushButton(HWND hwnd) {
    LONG type = Style(hwnd) & BS_TYPEMASK;
    return IsClass(hwnd, "Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsIconStatic(HWND hwnd) { return IsClass(hwnd, "Static") && (Style(hwnd) & SS_TYPEMASK) == SS_ICON; }

Icon IconOf(HWND dialog) {
    struct Known {
        LPCSTR id;
        Icon icon;
    } known[] = {{IDI_HAND, Icon::Error},
                 {IDI_QUESTION, Icon::Question},
                 {IDI_EXCLAMATION, Icon::Warning},
                 {IDI_ASTERISK, Icon::Information}};
    for (HWND child : Descendants(dialog)) {
        if (!IsIconStatic(child)) continue;
        auto shown = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        for (const Known& k : known) {
            // Compares handles only, so an icon is recognised only when the dialog shows the same
            // handle LoadIconA returns for that system icon.
            if (shown == LoadIconA(nullptr, k.id)) return k.icon;
        }
    }
    return Icon::None;
}

std::string MessageText(HWND dialog) {
    for (HWND child : Descendants(dialog)) {
        // The icon check excludes an icon static that carries the same id.
        if (ControlId(child) == kMessageTextControl && IsClass(child, "Static") && !IsIconStatic(child)) {
            return WindowText(child);
        }
    }
    return "";
}

bool HasCaption(HWND hwnd) { return (Style(hwnd) & WS_CAPTION) == WS_CAPTION; }

}  // namespace

std::vector<HWND> ModalDialogs(DWORD threadId) {
    std::vector<HWND> shown;
    // A visible but disabled top-level window suggests that a modal loop has disabled the rest of
    // the thread's windows.
    bool someDisabled = false;
    for (HWND hwnd : TopLevelWindows(threadId)) {
        if (!IsWindowVisible(hwnd)) continue;
        if (IsWindowEnabled(hwnd)) {
            shown.push_back(hwnd);
        } else {
            someDisabled = true;
        }
    }
    std::vector<HWND> dialogs;
    for (HWND hwnd : shown) {
        HWND owner = GetWindow(hwnd, GW_OWNER);
        bool ownerDisabled = owner && !IsWindowEnabled(owner);
        // "#32770" is the system dialog class; any other captioned window counts only while its
        // owner or some window of the thread is disabled.
        if (IsClass(hwnd, "#32770") || (HasCaption(hwnd) && (ownerDisabled || someDisabled))) {
            dialogs.push_back(hwnd);
        }
    }
    return dialogs;
}

HWND FindEnabledPushButton(HWND dialog, int id) {
    for (HWND child : Descendants(dialog)) {
        if (ControlId(child) == id && IsPushButton(child)) {
            // Stops at the first push button with this id: when that button is disabled or hidden,
            // the result is null, and no later button with the same id is tried.
            return IsWindowEnabled(child) && IsWindowVisible(child) ? child : nullptr;
        }
    }
    return nullptr;
}

int ClickToolButton(HWND dialog, const std::string& caption) {
    for (HWND bar : Descendants(dialog)) {
        if (!IsClass(bar, TOOLBARCLASSNAMEA) || !IsWindowVisible(bar)) continue;
        const int count = static_cast<int>(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TBBUTTON b{};
            char text[256] = {};
            // Fetched by position; separators have no text and are skipped.
            if (!SendMessageA(bar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b)) || (b.fsStyle & BTNS_SEP)) continue;
            // The text is read by command id, while the item rectangle below is read by position.
            SendMessageA(bar, TB_GETBUTTONTEXTA, b.idCommand, reinterpret_cast<LPARAM>(text));
            if (caption != text || !(b.fsState & TBSTATE_ENABLED)) continue;
            RECT r{};
            SendMessageA(bar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
            // The centre of the button, in the toolbar's client coordinates.
            PostClick(bar, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            // Returns the command id; 0 means no visible, enabled button had this caption.
            return b.idCommand;
        }
    }
    return 0;
}

bool SelectFolder(HWND dialog, const std::string& folder) {
    // A wParam of TRUE makes lParam a path string rather than an item list.
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
    for (HWND tree : Descendants(dialog)) {
        if (!IsClass(tree, WC_TREEVIEWA)) continue;
        auto selected = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
        // Only the first tree view is checked: the folder counts as selected when a caret item
        // exists and is not the tree's root.
        return selected && selected != SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    }
    return false;
}

HWND FindEdit(HWND dialog, int id) {
    HWND holder = dialog;
    // An id of 0 searches the whole dialog; otherwise only within the control with that id.
    if (id != 0) {
        holder = nullptr;
        for (HWND child : Descendants(dialog)) {
            if (ControlId(child) == id) {
                holder = child;
                break;
            }
        }
        if (!holder) return nullptr;
        // The control is itself an edit; otherwise the first visible edit inside it is used, as
        // with a combo box's edit.
        if (IsClass(holder, "Edit")) return holder;
    }
    for (HWND child : Descendants(holder)) {
        if (IsClass(child, "Edit") && IsWindowVisible(child)) return child;
    }
    return nullptr;
}

SeenDialog Describe(HWND dialog) {
    SeenDialog seen;
    seen.title = WindowText(dialog);
    seen.text = MessageText(dialog);
    seen.className = ClassName(dialog);
    seen.icon = IconOf(dialog);
    for (HWND child : Descendants(dialog)) {
        // Ids of the visible push buttons, in enumeration order.
        if (IsPushButton(child) && IsWindowVisible(child)) seen.buttons.push_back(ControlId(child));
    }
    return seen;
}

}  // namespace testkit::detail
