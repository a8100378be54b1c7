// The choice between video and audio events.
#pragma once

#include "foundation/language.h"
#include "foundation/records/event_kind.h"
#include "framework/controls.h"

class EventKindBox : public ComboBox
{
public:
    /// Selects EventKind::All.
    void Fill(const KL_Language* language) const
    {
        Clear();
        for (const TextId& text : {IDS_ALL_EVENT, IDS_VIDEO_EVENT, IDS_AUDIO_EVENT})
            Add(GetLangText(language, text));
        Select(0);
    }

    EventKind Kind() const { return static_cast<EventKind>(std::max(Selection(), 0)); }
};
