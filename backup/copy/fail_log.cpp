#include "backup/copy/fail_log.h"

#include "backup/copy/pending_file.h"
#include "foundation/file.h"
#include "foundation/scrambler.h"
#include "foundation/text.h"
#include "host/remote/connection.h"

namespace
{
struct Header
{
    uint32_t version = 1;
    char targetFolder[260] = {};
};
static_assert(sizeof(Header) == 264);

struct ItemVersion0
{
    uint32_t value2 = 0;
    char address[32] = {};
    char user[32] = {};
    char password[64] = {};
    uint32_t bytesReceived = 0;
    uint32_t camera = 0;
    char sourcePath[260] = {};
};
static_assert(sizeof(ItemVersion0) == 400);
KL_ASSERT_OFFSET(ItemVersion0, bytesReceived, 132);

/// Terminates each text within its field, zeroes what follows it, and turns the password into plain text.
void CleanTexts(FailLogItem& item)
{
    KL_FailLogEntry& entry = item.connection;
    CopyCut(entry.password, UnscrambleText(FieldText(entry.password)));
    for (char(*field)[260] : {&entry.address, &entry.user, &entry.fourthText, &item.sourcePath})
        CopyCut(*field, std::string(FieldText(*field)));
}

/// Nothing when a text does not fit its field: a log with a cut password or path would fail the resume, or fetch
/// another file.
std::optional<FailLogItem> ItemFor(const KL_FailedFile& failed)
{
    FailLogItem item{DescribeConnection(failed.source->Get_Connection())};
    // Starting over is slow, but an offset that lost its high word would be wrong.
    item.bytesReceived = failed.bytesReceived <= UINT32_MAX ? failed.bytesReceived : 0;
    item.camera = failed.source->camera;
    KL_FailLogEntry& entry = item.connection;
    bool fits = SafeStrCpy(entry.password, ScrambleText(FieldText(entry.password))) &&
                SafeStrCpy(item.sourcePath, failed.source->Path());
    for (char(*field)[260] : {&entry.address, &entry.user, &entry.fourthText})
        fits = fits && SafeStrCpy(*field, std::string(FieldText(*field)));
    return fits ? std::optional(item) : std::nullopt;
}

bool ReadVersion0(KL_File& file, FailLogItem& item)
{
    ItemVersion0 old;
    if (!file.Read(&old, sizeof old))
        return false;
    item.connection.values[2] = old.value2;
    CopyCut(item.connection.address, FieldText(old.address));
    CopyCut(item.connection.user, FieldText(old.user));
    CopyCut(item.connection.password, FieldText(old.password));
    item.bytesReceived = old.bytesReceived;
    item.camera = old.camera;
    CopyCut(item.sourcePath, FieldText(old.sourcePath));
    return true;
}
} // namespace

bool WriteFailLogFile(const std::string& logPath, std::string_view targetFolder, std::span<const KL_FailedFile> failed)
{
    Header header;
    CreatedItems created;
    PendingFile pending(logPath, created);
    KL_File file;
    if (!SafeStrCpy(header.targetFolder, targetFolder) || !file.Open(pending.Path(), FileMode::Create) ||
        !file.Write(&header, sizeof header))
        return false;

    for (const KL_FailedFile& entry : failed)
        if (const std::optional<FailLogItem> item = ItemFor(entry); !item || !file.Write(&*item, sizeof *item))
            return false;
    return file.Close() && pending.Commit();
}

bool KL_FailLogReader::Load(const std::string& logPath)
{
    *this = {};
    KL_File file;
    if (!file.Open(logPath, FileMode::Read))
        return false;

    Header header;
    if (!file.Read(&header, sizeof header) && file.Error())
        return false;
    header.targetFolder[sizeof header.targetFolder - 1] = '\0';
    m_targetFolder = header.targetFolder;

    for (FailLogItem item; header.version == 0 ? ReadVersion0(file, item) : file.Read(&item, sizeof item); item = {})
    {
        CleanTexts(item);
        m_items.push_back(item);
    }
    return !file.Error();
}
