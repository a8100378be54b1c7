// Adding time frames to the Backup dialog, and taking them or their parts out again.
#include "backup/main/backup_dialog.h"

#include "backup/selection/select_time_dialog.h"
#include "framework/popup_menu.h"
#include "resources/resource.h"

void KL_BackupDlg::OnAddTimeFrame()
{
    // Taking the proposal out makes it serve once. The next click on the Add button starts from an
    // empty frame.
    KL_Schedule frame = std::exchange(m_proposedFrame, std::nullopt).value_or(KL_Schedule());
    // The tree is given the element in the list, not the local frame, which has been moved from.
    // DeleteTreeItem() later finds list elements by their treeItem.
    if (KL_SelectTimeDlg(m_options, Handle(), GetLanguage(), m_callback).DoModal(frame) == IDOK)
        UpdateTimeFrameTree(*m_frames.GetAt(m_frames.Add(std::move(frame))));

    // The solo player is offered only while some frame has video. This goes before
    // OnFramesChanged(), because a changed choice of player changes the total size.
    FillPlayerChoice(HasVideo(m_frames));
    OnFramesChanged();
    if (m_frames.IsEmpty())
        Item(IDOK).Enable(false);
}

bool KL_BackupDlg::OnCheckTimeFrame(const FrameCandidate* candidate) const
{
    // True means that the candidate may be added; a null candidate raises no objection.
    return !candidate ||
           std::ranges::none_of(m_frames, [&](const KL_Schedule& frame) { return candidate->ConflictsWith(frame); });
}

void KL_BackupDlg::UpdateTimeFrameTree(KL_Schedule& frame) const
{
    m_tree.ShowFrame(frame, FrameRows(frame, GetLanguage(), m_callback));
}

void KL_BackupDlg::OnFramesChanged()
{
    // With 9 frames another can be added; the tenth disables the button, and deleting one enables
    // it again.
    constexpr int kMostFrames = 10;
    ReCheckTotalSize();

    // A disabled button that keeps the focus swallows every key.
    const bool canAdd = m_options.canAddFrame && m_frames.GetCount() < kMostFrames;
    if (!canAdd && Item(IDC_ADD_TIME_FRAME).HasFocus())
        Send(WM_NEXTDLGCTL);
    Item(IDC_ADD_TIME_FRAME).Enable(canAdd);
}

void KL_BackupDlg::ShowTreeMenu()
{
    const PopupMenu menu(IDR_TIME_FRAME_MENU);
    TranslateMenu(menu.Handle(), {{IDM_DELETE_TREE_ITEM, IDS_DELETE}});
    menu.Enable(IDM_DELETE_TREE_ITEM, m_tree.Selected() != nullptr);
    if (menu.TrackAtCursor(Handle()) == IDM_DELETE_TREE_ITEM)
        ConfirmDeleteTreeItem();
}

void KL_BackupDlg::ConfirmDeleteTreeItem()
{
    Exclusively([this] {
        if (MessageBoxIds(IDS_DELETE_TREE_ITEM, IDS_ARE_U_SURE, MB_YESNO) == IDYES)
            DeleteTreeItem(m_tree.Selected());
    });
}

void KL_BackupDlg::DeleteTreeItem(HTREEITEM item)
{
    const auto frame = std::ranges::find(m_frames, m_tree.FrameItemOf(item), &KL_Schedule::treeItem);
    if (!item || frame == m_frames.end())
        return;

    // Removing a whole frame takes its tree item first and the list element last, since the
    // iterator is no longer good after RemoveAt(). For a part, the row is read before
    // UpdateTimeFrameTree() shows the frame's rows anew.
    if (const FramePart part = m_tree.PartOf(item); part == FramePart::Whole)
    {
        m_tree.Remove(item);
        m_frames.RemoveAt(frame - m_frames.begin());
    }
    else
    {
        RemoveFramePart(*frame, part, m_tree.RowOf(item));
        UpdateTimeFrameTree(*frame);
    }
    OnFramesChanged();
}
