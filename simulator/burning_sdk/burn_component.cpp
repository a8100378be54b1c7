#include "simulator/burning_sdk/burn_component.h"

#include "foundation/text.h"
#include "simulator/burning_sdk/sdk.h"

#include <commctrl.h>

#include <utility>

using namespace sim;

namespace
{
constexpr int kMargin = 12;
constexpr int kRow = 24;
constexpr int kButtonWidth = 80;
constexpr POINT kSmallest{300, 4 * kRow + 3 * kMargin};

void LayOut(HWND window, int width, int height)
{
    int top = kMargin;
    for (const int control : {BurnComponent::kStatus, BurnComponent::kBar, BurnComponent::kElapsed})
    {
        MoveWindow(GetDlgItem(window, control), kMargin, top, width - 2 * kMargin, kRow * 2 / 3, TRUE);
        top += kRow;
    }
    MoveWindow(GetDlgItem(window, IDCANCEL), width - kMargin - kButtonWidth, height - kMargin - kRow, kButtonWidth,
               kRow, TRUE);
}

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second)
{
    if (message == WM_SIZE)
        LayOut(window, LOWORD(second), HIWORD(second));
    else if (message == WM_GETMINMAXINFO)
        reinterpret_cast<MINMAXINFO*>(second)->ptMinTrackSize = kSmallest;
    else if (message == WM_COMMAND && LOWORD(first) == IDCANCEL)
        PostMessageA(GetParent(window), WM_COMMAND, IDCANCEL, 0);
    return FALSE;
}

void AddControl(HWND window, int id, const char* type, const char* text, DWORD style = 0)
{
    const HWND control = CreateWindowExA(0, type, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window,
                                         reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SendMessageA(control, WM_SETFONT, SendMessageA(GetParent(window), WM_GETFONT, 0, 0), FALSE);
}
} // namespace

HRESULT BurnComponent::CreateProgressWindow(HWND parent, const RECT* area, HWND* window)
{
    struct alignas(DWORD)
    {
        DLGTEMPLATE head{WS_CHILD | DS_CONTROL, 0, 0, 0, 0, 0, 0};
        WORD menuClassAndTitle[3] = {};
    } const empty;
    *window = m_window = CreateDialogIndirectParamA(nullptr, &empty.head, parent, Procedure, 0);

    AddControl(m_window, kStatus, WC_STATICA, "");
    AddControl(m_window, kBar, PROGRESS_CLASSA, "");
    AddControl(m_window, kElapsed, WC_STATICA, "");
    AddControl(m_window, IDCANCEL, WC_BUTTONA, "Cancel", WS_TABSTOP);
    MoveWindow(m_window, area->left, area->top, area->right - area->left, area->bottom - area->top, FALSE);
    return m_window ? S_OK : E_FAIL;
}

HRESULT BurnComponent::DestroyProgressWindow()
{
    return DestroyWindow(std::exchange(m_window, nullptr)) ? S_OK : E_FAIL;
}

HRESULT BurnComponent::SetBurnOptions(uint32_t options)
{
    NoteDiscCall(Format("SetBurnOptions %#x", options));
    return S_OK;
}

HRESULT BurnComponent::SetElapsedText(BSTR text)
{
    return SetDlgItemTextW(m_window, kElapsed, text) ? S_OK : E_FAIL;
}

HRESULT BurnComponent::BurnWriteCD(const NeroDriveInfo* drive, uint32_t, const NeroWriteBlock* disc, uint32_t flags,
                                   uint32_t, uint32_t)
{
    NoteDiscCall(Format("BurnWriteCD %#x", flags));
    SetDlgItemTextA(m_window, kStatus, kWritingText);
    g_abortAsked = false;

    m_burning = true;
    const bool written = WriteSimulatedDisc(drive->letter, disc->track->files, disc->firstLabel, [this](int percent) {
        SendDlgItemMessageA(m_window, kBar, PBM_SETPOS, percent, 0);
        return !g_settings->onIdle(g_settings->idleUserData);
    });
    m_burning = false;

    SetDlgItemTextA(m_window, IDCANCEL, "Close");
    SetDlgItemTextA(m_window, kStatus, written ? kDoneText : kFailedText);
    return written ? S_OK : E_FAIL;
}

HRESULT BurnComponent::AbortBurn()
{
    g_abortAsked = true;
    return S_OK;
}

HRESULT BurnComponent::IsFinished(BOOL* finished)
{
    *finished = !m_burning;
    return S_OK;
}
