// A link-like static that explains itself in an HTML Help text pop-up.
#pragma once

#include "framework/handles.h"
#include "framework/window.h"

class CExplainStc : public Window
{
public:
    CExplainStc();

    bool CreateHidden(HWND parent, const char* caption, POINT at);

    /// Takes the explanation, and the face and character set of `font`, which may be null.
    bool SetLinkFont(const std::string& explanation, HFONT font);
    /// Also sizes the control to its text.
    bool SetLink(const std::string& explanation, COLORREF color, int points, BYTE charset, const char* face);
    /// Follows the explanation four seconds later, for which time the thread is blocked.
    void SetSecondText(const std::string& text) { m_secondText = text; }

    void ShowExplain(bool rightToLeft, HWND owner) const;

private:
    void ShowPopup(const std::string& text, bool rightToLeft, HWND owner) const;
    void FitToText() const { Resize(MeasureText(m_underlinedFont.Get())); }
    bool IsReady() const { return bool(m_plainFont); }
    void OnPaint();
    void SetHovering(bool hovering);

    bool m_pressed = false;
    bool m_hovering = false;
    COLORREF m_linkColor = 0;
    UniqueFont m_underlinedFont;
    UniqueFont m_plainFont;
    std::string m_popupFont = "Arial, 9, , , ";
    std::string m_explanation;
    std::string m_secondText;
};
