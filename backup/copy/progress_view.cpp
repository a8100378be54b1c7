#include "backup/copy/progress_view.h"

#include "foundation/path.h"
#include "foundation/size_text.h"
#include "host/remote/client.h"
#include "resources/resource.h"

#include <algorithm>

namespace
{
constexpr int kWhole = 100;

/// A remote file is shown as if its server shared it.
std::string SourceText(const FileStart& file)
{
    if (file.server == 0)
        return file.source;
    const std::string separator = path::Contains(file.source, "\\") ? "\\" : "/";
    const size_t first = path::Find(file.source, separator);
    const std::string below = first == path::npos ? separator + file.source : file.source.substr(first);
    return separator + separator + QDSvrDll_LanPlaydeckClient_GetIPAndPort(file.server) + below;
}
} // namespace

void ProgressView::ShowFileCount(int count)
{
    m_dialog.Item(IDC_FILE_INDEX).SetText("0");
    m_dialog.Item(IDC_FILE_COUNT).SetText(std::to_string(count));
    m_overallBar.SetRange(0, count);
    m_fileBar.SetRange(0, kWhole);
}

void ProgressView::NoteFile(const FileStart& file)
{
    m_file = file;
    m_fileChanged = true;
    NoteBytes(0, file.size);
}

void ProgressView::NoteBytes(uint64_t bytesDone, uint64_t size)
{
    m_bytesDone = bytesDone;
    m_file.size = size;
    m_bytesChanged = true;
}

void ProgressView::Paint()
{
    if (std::exchange(m_fileChanged, false))
        PaintFile();
    if (std::exchange(m_bytesChanged, false))
        PaintBytes();
}

void ProgressView::PaintFile()
{
    m_overallBar.SetPos(m_file.number);
    m_dialog.Item(IDC_FILE_INDEX).SetText(std::to_string(m_file.number));
    m_dialog.Item(IDC_SOURCE_PATH).SetText(SourceText(m_file));
    m_dialog.Item(IDC_DESTINATION_PATH).SetText(m_file.destination);
    for (const int control : {IDC_FILE_PROGRESS, IDC_BYTES_DONE, IDC_BYTES_SLASH, IDC_TOTAL_SIZE})
        m_dialog.Item(control).Show(m_file.server != 0);
}

void ProgressView::PaintBytes()
{
    const uint64_t percent = m_file.size > 0 ? m_bytesDone * kWhole / m_file.size : 0;
    m_fileBar.SetPos(static_cast<int>(std::min<uint64_t>(percent, kWhole)));
    m_dialog.Item(IDC_BYTES_DONE).SetText(m_bytesDone > 0 ? FormatSizeText(m_bytesDone) : "0");
    m_dialog.Item(IDC_TOTAL_SIZE).SetText(FormatSizeText(m_file.size));
}
