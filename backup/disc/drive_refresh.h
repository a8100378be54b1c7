// A minute after it was armed, a dialog looks for its drives anew; but never while one of their records is in use.
#pragma once

#include "foundation/dialogs/xml_dialog.h"

class DriveRefresh
{
public:
    /// The dialog's worker posts it when its timer fires.
    static constexpr Message<> kMessage{WM_USER + 771};

    explicit DriveRefresh(KL_ThreadXMLDlg& dialog) : m_dialog(dialog) {}

    void Arm();

    /// For the handler of kMessage. False during a pause; the message then comes again when that has ended.
    bool Admit();

    /// No refresh happens while it lives. Afterwards the timer is armed again.
    class [[nodiscard]] Pause
    {
    public:
        explicit Pause(DriveRefresh& refresh);
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();

    private:
        DriveRefresh& m_refresh;
    };

private:
    KL_ThreadXMLDlg& m_dialog;
    int m_pauses = 0;
    bool m_waiting = false;
};
