// The messages that a deletion sends to the host's window.
#pragma once

#include "foundation/system_time.h"
#include "framework/window_ref.h"

/// The span has changed while no camera is ticked.
inline constexpr Message<> kNothingToSearchMessage{WM_USER + 3070};
inline constexpr Message<> kSearchFinishedMessage{WM_USER + 3080};

enum class DeletionStage
{
    Before = 0,
    After = 1,
};
/// Around a local or network deletion, unless that is silent.
inline constexpr Message<DeletionStage, const MediaSpan*> kDeletionMessage{WM_USER + 3090};

// Around the work of a local deletion, silent or not. The second always follows the first.
inline constexpr Message<> kDeletionStartedMessage{WM_USER + 3100};
inline constexpr Message<> kEntriesRemovedMessage{WM_USER + 3110};
