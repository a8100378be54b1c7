#include "backup/selection/selection_worker.h"

#include "backup/selection/frame_filling.h"
#include "backup/selection/side_file_queries.h"
#include "framework/exception_guard.h"
#include "host/camera_search.h"
#include "host/shared_state.h"

namespace
{
/// Nothing once `abandoned` has said yes.
std::optional<KL_CameraFiles> SearchCamera(int index, const SearchOrder& order, const std::function<bool()>& abandoned)
{
    KL_CameraFiles camera;
    if (order.given && order.given->key == index)
        camera = *order.given;
    else if (auto found = FindRecordings(index, order.span, ServerAccess::Backup, order.callback, abandoned))
    {
        camera.video.files = std::move(found->video);
        camera.audio.files = std::move(found->audio);
    }
    if (abandoned())
        return std::nullopt;
    camera.objectIndex = ReCheckObjIdxFile(index, order.options.kind, order.span);
    return camera;
}
} // namespace

bool SelectionWorker::Start(WindowRef listener)
{
    m_listener = listener;
    Start_Thread(kWorkEventCount, false);
    return Is_Running();
}

void SelectionWorker::Stop()
{
    {
        const LockGuard lock(Thread_Lock());
        Reset_Event(kSearch);
        ++m_searchNumber;
    }
    Stop_Thread(kWaitForEnd, true);
}

void SelectionWorker::Search(SearchOrder order)
{
    const LockGuard lock(Thread_Lock());
    ++m_searchNumber;
    m_order = std::move(order);
    m_findings = {};
    Set_Event(kSearch);
}

Findings SelectionWorker::TakeFindings()
{
    const LockGuard lock(Thread_Lock());
    return std::exchange(m_findings, {});
}

void SelectionWorker::Fill(FoundFiles found, SelectionChoices choices)
{
    const LockGuard lock(Thread_Lock());
    m_toFill = std::move(found);
    m_choices = std::move(choices);
    Set_Event(kFill);
}

std::optional<KL_Schedule> SelectionWorker::TakeFrame()
{
    const LockGuard lock(Thread_Lock());
    return std::exchange(m_frame, std::nullopt);
}

void SelectionWorker::Thread_Body()
{
    for (int event; (event = Wait({kSearch, kFill})) != kQuit;)
    {
        if (event == kSearch)
            RunSearch();
        else
            RunFill();
    }
}

template <typename Change>
void SelectionWorker::Report(unsigned number, const Change& change)
{
    const LockGuard lock(Thread_Lock());
    if (number != m_searchNumber)
        return;
    change(m_findings);
    m_listener.Post(kFindingsMessage);
}

void SelectionWorker::RunSearch()
{
    LockGuard lock(Thread_Lock());
    if (!Is_Event_Set(kSearch))
        return; // stopped meanwhile
    Reset_Event(kSearch);
    const SearchOrder order = std::move(m_order);
    const unsigned number = m_searchNumber;
    lock.Unlock();

    if (!ContainExceptions("SelectionWorker::RunSearch", [&] { return SearchSpan(order, number); }))
        Report(number, [](Findings& findings) { findings.state = SearchState::Failed; });
}

bool SelectionWorker::SearchSpan(const SearchOrder& order, unsigned number)
{
    const auto abandoned = [&] { return number != m_searchNumber; };

    KL_FileGroup databases;
    KL_FileGroup bookmarks;
    if (order.server && order.options.databasesOffered)
        databases = QueryDatabaseFiles(*order.server, order.options.kind, order.span);
    if (order.server && order.options.bookmarksOffered && !abandoned())
        bookmarks = QueryBookmarkFiles(*order.server, order.options.kind);

    for (int index = 0; index < g_VideoDatabases.GetCount() && !abandoned(); ++index)
        if (std::optional<KL_CameraFiles> camera = SearchCamera(index, order, abandoned))
            Report(number, [&](Findings& findings) { findings.cameras.Add(std::move(*camera)); });

    Report(number, [&](Findings& findings) {
        findings.state = SearchState::Complete;
        findings.databases = std::move(databases);
        findings.bookmarks = std::move(bookmarks);
    });
    return !abandoned();
}

void SelectionWorker::RunFill()
{
    LockGuard lock(Thread_Lock());
    Reset_Event(kFill);
    FoundFiles found = std::move(m_toFill);
    const SelectionChoices choices = std::move(m_choices);
    lock.Unlock();

    // The stand-by box waits for the message, which is therefore posted whatever happens.
    std::optional<KL_Schedule> frame = ContainExceptions("SelectionWorker::RunFill", [&] {
        return FillFrame(std::move(found), choices, [&](int index) { m_listener.Post(kFillProgressMessage, index); });
    });
    const LockGuard handOver(Thread_Lock());
    m_frame = std::move(frame);
    m_listener.Post(kFrameDoneMessage);
}
