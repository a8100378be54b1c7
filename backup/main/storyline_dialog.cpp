/*
 * Lists the time frames that have cameras, lets the user reorder them, and passes the order and
 * the typed name to WriteStoryline on OK. m_stories holds the order: DoModal fills it,
 * MoveSelected swaps within it, and FillList rebuilds the list box from it, so a row's index is
 * also an index into m_stories.
 */
#include "backup/main/storyline_dialog.h"

#include "foundation/text.h"
#include "resources/resource.h"

KL_StoryLineDlg::KL_StoryLineDlg(HWND parent, const KL_Language* language) : KL_XMLDlg(IDD_STORYLINE, parent, language)
{
    MapClick(IDC_STORY_UP, [this] { MoveSelected(-1); });
    MapClick(IDC_STORY_DOWN, [this] { MoveSelected(1); });
}

int KL_StoryLineDlg::DoModal(const KL_Array<KL_Schedule>& frames)
{
    // The entries point into the caller's array, which must stay unchanged while the box is open.
    m_stories.clear();
    for (const KL_Schedule& frame : frames)
        if (!frame.cameras.IsEmpty())
            m_stories.push_back(&frame);
    return KL_XMLDlg::DoModal();
}

void KL_StoryLineDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_STORYLINE},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_STORY_NAME_LABEL, IDS_STORYNAME},
        {IDC_STORY_GROUP, IDS_STORYLINE},
        {IDC_STORY_NAME, IDS_STORYLINE, &m_name},
        {IDC_STORY_LIST, {}, &m_list},
        {IDC_STORY_UP, IDS_MOVE_UP},
        {IDC_STORY_DOWN, IDS_MOVE_DOWN},
    });
}

void KL_StoryLineDlg::OnInitDialog()
{
    FillList();
    m_list.Enable(!m_stories.empty());
    Item(IDOK).Enable(!m_stories.empty());
}

std::string KL_StoryLineDlg::MakeItemText(const KL_Schedule& frame) const
{
    std::string cameras;
    // Keys count from 0 and are shown from 1: keys 0 and 3 give "1, 4".
    for (const FrameCamera& camera : frame.cameras)
        cameras += Format("%s%d", cameras.empty() ? "" : ", ", camera.key + 1);
    return Format("%s ~ %s ( %s %s )", frame.span.start.Get_Format_String("O o").c_str(),
                  frame.span.end.Get_Format_String("O o").c_str(), GetText({IDS_CAMERA.key}).c_str(), cameras.c_str());
}

void KL_StoryLineDlg::FillList() const
{
    m_list.Clear();
    for (const KL_Schedule* story : m_stories)
        m_list.Add(MakeItemText(*story));
}

void KL_StoryLineDlg::MoveSelected(int places)
{
    const int from = m_list.Selection();
    const int to = from + places;
    // With three stories, moving row 2 down gives 3, which is out of range, so nothing happens.
    if (from < 0 || to < 0 || to >= std::ssize(m_stories))
        return;
    std::swap(m_stories[from], m_stories[to]);
    FillList();
    // Refilling drops the selection; restoring it lets repeated clicks carry the same story
    // further.
    m_list.Select(to);
}

void KL_StoryLineDlg::OnOK()
{
    const std::string name = m_name.Text();
    // After a failed write the box stays open, with name and order kept for another try.
    if (WriteStoryline(name.empty() ? GetText(IDS_STORYLINE) : name, m_stories))
        EndDialog(IDOK);
    else
        MessageBoxIds(IDS_FAIL, IDS_ERROR);
}
