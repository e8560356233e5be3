/*
 * Builds a top-level window from a FormDesign and runs its lifetime. LoadOwnedBy turns the border
 * and title settings into window styles, converts the client size from twips, and stores the form
 * pointer in the window's user data for StaticProc. It then creates the tooltip window and the
 * controls and calls Form_Load. ShowModal disables the thread's other visible, enabled windows and
 * pumps messages until Destroy clears hwnd_. Destroy enables those windows again and resets the
 * per-load state, so a later Load starts afresh.
 */
#include "rt/form.h"

#include <commctrl.h>

#include "rt/callback_guard.h"
#include "rt/events.h"
#include "rt/screen.h"
#include "window_class.h"

namespace rt {
namespace {

constexpr char kClassName[] = "FileToolsForm";

// The static flag makes registration happen once per process. Common controls are initialised
// first so that toolbars and list views can be created as controls.
void RegisterFormClass() {
    static bool done = false;
    if (done) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterWindowClass(kClassName, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    done = true;
}

// Border::None drops the title bar even when titleBar is set.
bool HasTitleBar(const FormDesign& d) { return d.border != Border::None && d.titleBar; }

// For example, Sizable with a title bar and minButton gives
// WS_CLIPCHILDREN|WS_CAPTION|WS_SYSMENU|WS_THICKFRAME|WS_MINIMIZEBOX, while None gives
// WS_CLIPCHILDREN|WS_POPUP.
DWORD StyleFor(const FormDesign& d) {
    // A top-level window without WS_POPUP always gets a title bar.
    DWORD style = WS_CLIPCHILDREN | (HasTitleBar(d) ? WS_CAPTION | WS_SYSMENU : WS_POPUP);
    switch (d.border) {
    case Border::None: break;
    case Border::Sizable: style |= WS_THICKFRAME; break;
    case Border::FixedSingle:
    case Border::FixedToolWindow: style |= WS_BORDER; break;
    case Border::FixedDialog: style |= DS_MODALFRAME; break;
    }
    // Tool windows never get minimize or maximize boxes, whatever the design asks.
    if (HasTitleBar(d) && d.border != Border::FixedToolWindow) {
        if (d.minButton) style |= WS_MINIMIZEBOX;
        if (d.maxButton) style |= WS_MAXIMIZEBOX;
    }
    return style;
}

DWORD ExStyleFor(const FormDesign& d) {
    switch (d.border) {
    case Border::FixedDialog: return WS_EX_DLGMODALFRAME;
    case Border::FixedToolWindow: return WS_EX_TOOLWINDOW;
    default: return 0;
    }
}

int ShowCommandFor(WindowState state) {
    switch (state) {
    case WindowState::Minimized: return SW_SHOWMINIMIZED;
    case WindowState::Maximized: return SW_SHOWMAXIMIZED;
    default: return SW_SHOWNORMAL;
    }
}

}  // namespace

// Dialog preset: key preview on, no minimize or maximize box, centred on the owner. Other fields
// keep FormDesign's defaults.
FormDesign DialogDesign(std::string caption, int clientWidth, int clientHeight, Border border) {
    FormDesign d;
    d.caption = std::move(caption);
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    d.border = border;
    d.keyPreview = true;
    d.minButton = false;
    d.maxButton = false;
    d.placement = Placement::CenterOwner;
    return d;
}

Form::Form(FormDesign design) : design_(std::move(design)) {}

// The derived form's controls are destroyed before this runs: only the
// window goes, the controls are not touched.
Form::~Form() {
    // false leaves the controls alone, since the derived form has already destroyed them.
    Destroy(false);
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

bool Form::Load() { return LoadOwnedBy(nullptr); }

bool Form::LoadOwnedBy(HWND owner) {
    // An already loaded window is kept, so the owner passed here only takes effect on the first
    // load.
    if (hwnd_) return true;
    RegisterFormClass();
    DWORD style = StyleFor(design_), ex = ExStyleFor(design_);
    RECT r{0, 0, TwipsToPixelsX(design_.clientWidth), TwipsToPixelsY(design_.clientHeight)};
    // The design size is the client area. The frame is added around it so the client comes out at
    // exactly that size.
    AdjustWindowRectEx(&r, style, FALSE, ex);
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (design_.placement == Placement::Design) {
        x = TwipsToPixelsX(design_.left);
        y = TwipsToPixelsY(design_.top);
    } else if (style & WS_POPUP) {
        x = y = 0;  // a popup window cannot ask for the platform's place
    }
    hwnd_ = CreateWindowExA(ex, kClassName, design_.caption.c_str(), style, x, y, r.right - r.left,
                            r.bottom - r.top, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!hwnd_) return false;
    // User data is set before the procedure is swapped in. StaticProc sends any window whose user
    // data is not this form to DefWindowProc.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::StaticProc));
    if (design_.icon) {
        SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon(32)));
        SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon(16)));
    }
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                               hwnd_, nullptr, GetModuleHandleA(nullptr), nullptr);
    CreateControls();
    Form_Load();
    // Form_Load may unload the form, which clears hwnd_ and makes the load report false.
    return hwnd_ != nullptr;
}

void Form::Show() { ShowOver(GetActiveWindow()); }

void Form::ShowOver(HWND owner) {
    if (!Load()) return;
    if (design_.placement == Placement::CenterOwner) {
        if (owner == hwnd_) owner = nullptr;
        // An owner the user cannot see (a hidden tray form, a minimized
        // window) gives no place to centre on: the work area does.
        const RECT work = WorkAreaOf(owner);
        RECT over = work;
        if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
        RECT r;
        GetWindowRect(hwnd_, &r);
        const POINT at = CentredInWorkArea(over, work, {r.right - r.left, r.bottom - r.top});
        SetWindowPos(hwnd_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The design's window state and the initial focus apply only on the first show after each
    // load. Later shows use SW_SHOW and keep the user's minimize or maximize.
    const bool firstShow = !shown_;
    shown_ = true;
    ShowWindow(hwnd_, stateOnShow_ ? ShowCommandFor(design_.windowState) : SW_SHOW);
    stateOnShow_ = false;
    // As in the platform's dialogs, the first control in tab order takes the focus.
    if (firstShow) {
        if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) ::SetFocus(first);
    }
    Form_Resize();
}

void Form::ShowModal(const Form* owner) {
    // Owned by, and centred on, the owner given, else the window that was
    // active: it then stays above that window and has no taskbar button.
    HWND over = owner && owner->hwnd_ ? owner->hwnd_ : GetActiveWindow();
    // An already loaded form is re-owned in place, because LoadOwnedBy will not create it again.
    if (hwnd_ && over != hwnd_ && GetWindow(hwnd_, GW_OWNER) != over) {
        SetWindowLongPtrA(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(over));
    }
    if (!LoadOwnedBy(over)) return;
    // Windows are collected before the show and disabled after it, so neither this form nor its
    // tooltip is caught. The loop returns once Unload or WM_NCDESTROY clears hwnd_.
    disabledByModal_.clear();
    EnumThreadWindows(GetCurrentThreadId(), &Form::CollectEnabled, reinterpret_cast<LPARAM>(this));
    ShowOver(over);
    for (HWND w : disabledByModal_) EnableWindow(w, FALSE);
    RunMessageLoopUntil([this] { return hwnd_ == nullptr; });
}

BOOL CALLBACK Form::CollectEnabled(HWND w, LPARAM self) {
    auto* form = reinterpret_cast<Form*>(self);
    if (w != form->hwnd_ && IsWindowVisible(w) && IsWindowEnabled(w) && w != form->tooltip_) {
        // Adding runs through Guarded so that a failure does not leave the enumeration callback.
        // Returning TRUE visits every window of the thread.
        Guarded([&] { form->disabledByModal_.push_back(w); });
    }
    return TRUE;
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Form::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Form::Unload() {
    if (!hwnd_) return;
    int cancel = 0;
    // Form_Unload can veto the unload by setting cancel to a nonzero value.
    Form_Unload(cancel);
    if (cancel) return;
    Destroy();
}

void Form::Destroy(bool resetControls) {
    // Give the input back before the window goes, so activation returns to
    // the window that opened this one.
    for (HWND w : disabledByModal_) {
        if (IsWindow(w)) EnableWindow(w, TRUE);
    }
    disabledByModal_.clear();
    if (hwnd_) {
        HWND h = hwnd_;
        // hwnd_ and the user data are cleared before DestroyWindow. Messages sent during
        // destruction then go to DefWindowProc, and WM_NCDESTROY does not run Destroy a second
        // time.
        hwnd_ = nullptr;
        SetWindowLongPtrA(h, GWLP_USERDATA, 0);
        DestroyWindow(h);
    }
    if (resetControls) {
        // Each control gets back the design it was placed with, so the next load recreates it as
        // designed.
        for (auto& [c, d] : placed_) {
            c->hwnd_ = nullptr;
            c->design_ = d;
        }
    }
    ReleaseBackBrush();
    byHwnd_.clear();
    commands_.clear();
    nextCommand_ = 1000;
    tooltip_ = nullptr;
    shown_ = false;
    // The next first show again applies the design's window state.
    stateOnShow_ = true;
    focusBeforeDeactivation_ = nullptr;
}

void Form::Refresh() {
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Form* Form::FromHwnd(HWND hwnd) {
    if (!hwnd) return nullptr;
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    // Windows of another class yield null. So does a form window whose user data Destroy has
    // already zeroed.
    if (lstrcmpA(cls, kClassName) != 0) return nullptr;
    return reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

}  // namespace rt
