// The part of the copy dialog that shows how far the run is. Painting costs ten times what copying a small file does,
// so news is only noted here, and painted when the dialog's timer says so.
#pragma once

#include "backup/copy/copy_observer.h"
#include "foundation/controls/progress_bar.h"
#include "framework/dialog.h"

class ProgressView
{
public:
    explicit ProgressView(const Dialog& dialog) : m_dialog(dialog) {}

    /// For the dialog to attach.
    KLProgressCtrl& OverallBar() { return m_overallBar; }
    KLProgressCtrl& FileBar() { return m_fileBar; }

    void ShowFileCount(int count);
    void NoteFile(const FileStart& file);
    void NoteBytes(uint64_t bytesDone, uint64_t size);
    /// Shows what has been noted since the last call.
    void Paint();

    const FileStart& CurrentFile() const { return m_file; }

private:
    void PaintFile();
    void PaintBytes();

    const Dialog& m_dialog;
    KLProgressCtrl m_overallBar;
    KLProgressCtrl m_fileBar;
    FileStart m_file;
    uint64_t m_bytesDone = 0;
    bool m_fileChanged = false;
    bool m_bytesChanged = false;
};
