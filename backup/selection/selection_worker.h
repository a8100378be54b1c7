// The time selection's worker: whatever has to wait for a database, a server or the host happens on it.
#pragma once

#include "backup/selection/found_files.h"
#include "foundation/thread.h"
#include "host/callback.h"

#include <optional>

struct SearchOrder
{
    MediaSpan span;
    BackupOptions options;
    std::optional<uint32_t> server; ///< for event databases and bookmarks; without one they are not asked for
    KL_Callback callback;
    std::optional<FrameCamera> given; ///< a camera whose clips the host has named, and which is not searched
};

enum class SearchState
{
    Running,
    Complete,
    Failed,
};

/// What the current search has found since it was last asked.
struct Findings
{
    KL_Array<KL_CameraFiles> cameras; ///< the next ones, in the order of their indexes
    SearchState state = SearchState::Running;
    // These two come with the end of the search.
    KL_FileGroup databases;
    KL_FileGroup bookmarks;
};

/// It works on values of its own and only posts to its listener. The lock is held for handing values over and for
/// nothing else, so none of the listener's calls waits for the work, except Stop.
class SelectionWorker : private KL_Thread
{
public:
    static constexpr Message<> kFindingsMessage{WM_USER + 774};
    static constexpr Message<> kFrameDoneMessage{WM_USER + 775};
    /// With the index of the camera whose turn it is.
    static constexpr Message<int> kFillProgressMessage{WM_USER + 776};

    ~SelectionWorker() override { Stop(); }

    /// False when there is no thread to be had.
    bool Start(WindowRef listener);
    /// Abandons a search, and waits for the call that is under way.
    void Stop();

    /// Abandons the previous search: nothing of it is ever taken after this.
    void Search(SearchOrder order);
    Findings TakeFindings();

    void Fill(FoundFiles found, SelectionChoices choices);
    /// After kFrameDoneMessage. None when the filling failed.
    std::optional<KL_Schedule> TakeFrame();

private:
    enum WorkEvent
    {
        kSearch,
        kFill,
        kWorkEventCount,
    };

    void Thread_Body() override;
    void RunSearch();
    bool SearchSpan(const SearchOrder& order, unsigned number);
    void RunFill();
    template <typename Change>
    void Report(unsigned number, const Change& change);

    WindowRef m_listener;
    /// Of the search that is wanted. It changes under the lock; a search reads it without, to give up early.
    std::atomic<unsigned> m_searchNumber = 0;

    // Under the lock.
    SearchOrder m_order;
    Findings m_findings;
    FoundFiles m_toFill;
    SelectionChoices m_choices;
    std::optional<KL_Schedule> m_frame;
};
