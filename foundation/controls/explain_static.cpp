#include "foundation/controls/explain_static.h"

#include "foundation/text.h"
#include "framework/application.h"
#include "framework/drawing.h"

#include <htmlhelp.h>

namespace
{
constexpr int kControlId = 0xFFFF;
constexpr int kPoints = 9;
constexpr int kPointsPerInch = 72;
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr COLORREF kPaleYellow = RGB(255, 255, 208);
constexpr COLORREF kDefaultColor = CLR_INVALID;
constexpr int kPopupOffset = 5;
constexpr RECT kPopupMargins{5, 5, 10, 10};
constexpr DWORD kSecondTextDelay = 4000;
} // namespace

CExplainStc::CExplainStc()
{
    MapMessage(WM_PAINT, [this] { OnPaint(); });
    MapMessage(WM_MOUSEMOVE, [this] { SetHovering(IsReady() && IsUnderCursor()); });
    MapMessage(WM_CAPTURECHANGED, [this] { SetHovering(false); });
    MapMessage(WM_LBUTTONDOWN, [this] { m_pressed = IsReady() && IsUnderCursor(); });
    MapMessage(WM_LBUTTONUP, [this] {
        if (std::exchange(m_pressed, false) && IsUnderCursor())
            ShowExplain(false, nullptr);
    });
    MapMessage(WM_SETCURSOR,
               [this](WPARAM first, LPARAM second) { return IsReady() || Default(WM_SETCURSOR, first, second); });
}

bool CExplainStc::CreateHidden(HWND parent, const char* caption, POINT at)
{
    Attach(CreateWindowExA(0, WC_STATICA, caption, WS_CHILD | SS_NOTIFY, at.x, at.y, 0, 0, parent,
                           reinterpret_cast<HMENU>(kControlId), ModuleInstance(), nullptr));
    return Exists();
}

bool CExplainStc::SetLinkFont(const std::string& explanation, HFONT font)
{
    if (!font)
        return SetLink(explanation, kLinkBlue, kPoints, DEFAULT_CHARSET, "Arial");
    LOGFONTA description{};
    if (!GetObjectA(font, sizeof description, &description))
        return false;
    m_popupFont = Format("%s, %d, , , ", description.lfFaceName, kPoints);
    return SetLink(explanation, kLinkBlue, kPoints, description.lfCharSet, description.lfFaceName);
}

bool CExplainStc::SetLink(const std::string& explanation, COLORREF color, int points, BYTE charset, const char* face)
{
    if (!Exists())
        return false;
    LOGFONTA description{};
    description.lfHeight = -MulDiv(points, GetDeviceCaps(WindowDC(m_hWnd).Get(), LOGPIXELSY), kPointsPerInch);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = charset;
    CopyCut(description.lfFaceName, face);
    m_plainFont.Reset(CreateFontIndirectA(&description));
    description.lfUnderline = TRUE;
    m_underlinedFont.Reset(CreateFontIndirectA(&description));

    m_linkColor = color;
    m_explanation = explanation;
    FitToText();
    return IsReady();
}

void CExplainStc::ShowExplain(bool rightToLeft, HWND owner) const
{
    if (m_explanation.empty())
        return;
    ShowPopup(m_explanation, rightToLeft, owner);
    if (m_secondText.empty())
        return;

    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    Sleep(kSecondTextDelay);
    ShowPopup(m_secondText, rightToLeft, owner);
    SetCursor(previous);
}

void CExplainStc::ShowPopup(const std::string& text, bool rightToLeft, HWND owner) const
{
    const RECT rect = ScreenRect();
    HH_POPUP request{};
    request.cbStruct = sizeof request;
    request.pszText = text.c_str();
    request.pt = {rect.right + kPopupOffset, rect.bottom + kPopupOffset};
    request.clrForeground = kDefaultColor;
    request.clrBackground = kPaleYellow;
    request.rcMargins = kPopupMargins;
    request.pszFont = m_popupFont.c_str();

    const WindowRef popup(HtmlHelpA(owner, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&request)));
    if (!popup.Exists())
        return;
    if (rightToLeft)
        popup.ModifyExStyle(0, kMirroredStyles);
    SetWindowPos(popup.Handle(), HWND_TOPMOST, request.pt.x, request.pt.y, 0, 0, SWP_NOSIZE);
    // Shown anew, so that it is drawn with the new styles.
    popup.Show(false);
    popup.Show(true);
}

void CExplainStc::OnPaint()
{
    if (!IsReady())
    {
        Default(WM_PAINT, 0, 0);
        return;
    }
    FitToText();
    const PaintDC dc(m_hWnd);
    const Selection font(dc.Get(), m_hovering ? m_underlinedFont.Get() : m_plainFont.Get());
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), m_hovering ? m_linkColor : RGB(0, 0, 0));
    RECT area = ClientRect();
    DrawTextA(dc.Get(), Text().c_str(), -1, &area, DT_LEFT | DT_TOP | ReadingOrder());
}

void CExplainStc::SetHovering(bool hovering)
{
    if (std::exchange(m_hovering, hovering) == hovering)
        return;
    if (hovering)
        SetCapture(m_hWnd);
    else if (GetCapture() == m_hWnd)
        ReleaseCapture();
    // The text is drawn transparently, so the old one goes only with the parent's background.
    const RECT area = RectInParent();
    RedrawWindow(GetParent(m_hWnd), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
