// The deletion dialog's span, and the thread that searches the cameras in it.
#include "deletion/dialogs/delete_dialog.h"

#include "deletion/notices.h"
#include "deletion/spans.h"

namespace
{
/// Spaces the rows' updates out.
constexpr DWORD kPauseAfterCamera = 100;
} // namespace

void KL_DeleteLogDlg::InitSpan()
{
    const LockGuard lock(Thread_Lock());
    if (m_selection.Span().Is_Empty())
        m_selection.SetSpan(WholeDayOf(KL_SystemTime::Now()));
    m_pickers.Attach(Handle());
    m_pickers.Show(m_selection.Span());

    // A picker refuses an impossible time and shows another.
    m_selection.SetSpan(ShownSpan());
}

MediaSpan KL_DeleteLogDlg::ShownSpan() const
{
    const auto shown = [this](SpanEnd end, const KL_SystemTime& held) {
        const KL_SystemTime picked = m_pickers.Read(end).value_or(held);
        // The pickers show no milliseconds, and need not keep them.
        return WholeSeconds(picked) == WholeSeconds(held) ? held : picked;
    };
    return {shown(SpanEnd::Start, m_selection.Span().start), shown(SpanEnd::End, m_selection.Span().end)};
}

void KL_DeleteLogDlg::OnSpanChanged(SpanEnd end)
{
    const MediaSpan shown = ShownSpan();
    const MediaSpan span = end == SpanEnd::Start ? WithStartBeforeEnd(shown) : WithEndAfterStart(shown);
    if (span != shown)
        m_pickers.Show(span);
    SearchAgain(span);
}

void KL_DeleteLogDlg::SearchAgain(const MediaSpan& span)
{
    LockGuard lock(Thread_Lock());
    m_selection.SetSpan(span);
    const bool anyTicked = m_selection.IsAnyTicked();
    if (anyTicked)
        Set_Event(kSearchEvent);
    else
        Reset_Event(kSearchEvent);
    UpdateTotals();
    lock.Unlock();

    if (!anyTicked)
        Parent().Send(kNothingToSearchMessage);
}

void KL_DeleteLogDlg::StopSearch()
{
    // Quit comes first, or the thread could take up the next camera, which would not be stale.
    Stop_Thread(kDoNotWait, false);
    if (const LockGuard lock(Thread_Lock()); lock)
        m_selection.Abandon();
    Stop_Thread(kWaitForEnd, true);
}

void KL_DeleteLogDlg::Thread_Body()
{
    while (Wait({kSearchEvent}) == kSearchEvent)
    {
        const std::optional<CameraSelection::Search> search = NextSearch();
        if (!search)
            continue;

        std::optional<CameraRecordings> found = FindRecordings(search->camera, search->span, ServerAccess::Deletion,
                                                               *this, [&] { return m_selection.IsStale(*search); });

        LockGuard lock(Thread_Lock());
        const bool published = found && m_selection.Publish(*search, std::move(*found));
        lock.Unlock();
        if (published && Post(kCameraSearched, search->camera))
            Wait({}, kPauseAfterCamera);
    }
}

std::optional<CameraSelection::Search> KL_DeleteLogDlg::NextSearch()
{
    const LockGuard lock(Thread_Lock());
    if (Is_Quit_Set() || !Is_Event_Set(kSearchEvent))
        return std::nullopt;

    std::optional<CameraSelection::Search> search = m_selection.TakeSearch();
    if (!search)
    {
        Reset_Event(kSearchEvent);
        Post(kQueueEmpty);
    }
    return search;
}

void KL_DeleteLogDlg::OnSearchDone()
{
    // The user may have asked for another search since this was posted.
    if (const LockGuard lock(Thread_Lock()); m_selection.IsBusy())
        return;
    UpdateTotals();
    Parent().Send(kSearchFinishedMessage);
}
