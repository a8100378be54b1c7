// All that the copy engine tells the world, and the one thing that it asks.
#pragma once

#include <cstdint>
#include <string>

struct FileStart
{
    int number = 0;      ///< the source's place in the list, from 1
    uint32_t server = 0; ///< 0 for a local file
    uint64_t size = 0;
    std::string source;
    std::string destination;
};

enum class CancelChoice
{
    GoOn,
    KeepPartialFiles, ///< download nothing more, so that a fail log can name the rest; local files are still copied
    Discard,          ///< stop, and remove what the run has created
};

class CopyObserver
{
public:
    /// Before the file is touched. A source that has no destination is not announced.
    virtual void OnFileStart(const FileStart& file) = 0;
    /// Only for downloads.
    virtual void OnFileProgress(uint64_t bytesDone, uint64_t size) = 0;
    /// Not after a file that the server sent by itself.
    virtual void OnFileDone(bool saved) = 0;
    /// A cancel was requested, and the run stands still until this returns.
    virtual CancelChoice OnCancelRequest(bool transferHalted) = 0;
    virtual void OnRunEnd() = 0;

protected:
    ~CopyObserver() = default;
};
