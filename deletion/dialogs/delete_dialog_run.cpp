// What follows a press of Delete: the question, and the deletion by the host, on this computer or on remote servers.
#include "deletion/dialogs/delete_dialog.h"

#include "deletion/dialogs/deleting_dialog.h"
#include "deletion/dialogs/net_deleting_dialog.h"
#include "deletion/dialogs/report_dialog.h"
#include "deletion/host_deletion.h"
#include "deletion/notices.h"

void KL_DeleteLogDlg::OnOK()
{
    const std::optional<KL_NetDeleteInfo> info = ConfirmedPlan();
    if (!info)
        return;

    // The window stays until this returns, but from here on it takes no second Delete, whoever pumps its messages.
    EndDialog(IDOK);
    StopSearch();

    if (m_remote)
        NetworkDelete(*info);
    else if (!HostDelete(*info, *this))
        LocalDelete(*info);
}

std::optional<KL_NetDeleteInfo> KL_DeleteLogDlg::Plan() const
{
    // A search may have ended without its totals being shown yet; until they are, the button stays disabled.
    if (!Item(IDOK).IsEnabled())
        return std::nullopt;
    const LockGuard lock(Thread_Lock());
    return m_selection.Plan(Options(), m_logValue);
}

std::optional<KL_NetDeleteInfo> KL_DeleteLogDlg::ConfirmedPlan()
{
    if (m_form == Form::Silent)
        return Plan();

    // Enter can arrive with digits half typed into a picker, which takes them only when it loses the focus. A span that
    // changes now starts a search, and so leaves no plan.
    const HWND focused = SetFocus(nullptr);
    SetFocus(focused);
    if (const MediaSpan shown = ShownSpan(); shown != m_selection.Span())
        SearchAgain(shown);

    std::optional<KL_NetDeleteInfo> plan = Plan();
    if (!plan || MessageBoxIds(IDS_SURE_AGAIN, IDS_ARE_U_SURE, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return std::nullopt;
    // A yes holds for what was shown when the question was put, and for nothing else.
    return plan == Plan() ? plan : std::nullopt;
}

void KL_DeleteLogDlg::LocalDelete(const KL_NetDeleteInfo& info)
{
    LocalDeletion deletion(info);
    const WindowRef notified = WindowToNotify();
    notified.Send(kDeletionMessage, DeletionStage::Before, &info.span);
    KL_DeletingDlg(deletion, Parent(), Handle(), GetLanguage()).DoModal();
    deletion.WriteLog();
    notified.Send(kDeletionMessage, DeletionStage::After, &info.span);
}

void KL_DeleteLogDlg::NetworkDelete(const KL_NetDeleteInfo& info)
{
    NetworkDeletion deletion(info);
    const WindowRef notified = WindowToNotify();
    notified.Send(kDeletionMessage, DeletionStage::Before, &info.span);
    KL_NetDeletingDlg(deletion, m_cameras.RowCount(), *this, Handle(), GetLanguage()).DoModal();
    notified.Send(kDeletionMessage, DeletionStage::After, &info.span);

    const DeletionSummary& summary = deletion.Summary();
    KL_DeletedReportDlg(summary.deleted, summary.failed, Handle(), GetLanguage()).DoModal();
}
