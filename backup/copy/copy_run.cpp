#include "backup/copy/copy_run.h"

uint64_t SumFileSizes(const FileList& sources)
{
    uint64_t total = 0;
    for (const KL_FileRecord& source : sources)
        total += source.size;
    return total;
}

std::optional<uint64_t> SumRemoteFileSizes(const FileList& sources)
{
    std::optional<uint64_t> total;
    for (const KL_FileRecord& source : sources)
        if (source.Get_Connection() != 0)
            total = total.value_or(0) + source.size;
    return total;
}
