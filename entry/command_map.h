// The three families of commands: from an id to its handler.
#pragma once

#include "entry/KLBackup.h"

#include <functional>
#include <map>
#include <span>
#include <type_traits>

template <typename Id, typename Header>
class CommandMap
{
public:
    using Handler = std::function<bool(const Header*, void*)>;

    /// A handler names what it reads, the header or its block or both. It is not called, and the command fails, when
    /// one that it takes by reference is missing; one that it takes by pointer may be null.
    template <typename... Parameters>
    void Add(Id id, bool (*handler)(Parameters...))
    {
        m_handlers[id] = [handler]([[maybe_unused]] const Header* header, [[maybe_unused]] void* data) {
            return ((std::is_pointer_v<Parameters> || AddressFor<Parameters>(header, data)) && ...) &&
                   handler(ArgumentFor<Parameters>(header, data)...);
        };
    }

    /// Null for an id that is no command.
    const Handler* Lookup(Id id) const
    {
        const auto found = m_handlers.find(id);
        return found == m_handlers.end() ? nullptr : &found->second;
    }

private:
    template <typename Parameter>
    static auto* AddressFor(const Header* header, void* data)
    {
        using Block = std::remove_pointer_t<std::remove_reference_t<Parameter>>;
        if constexpr (std::is_same_v<Block, const Header>)
            return header;
        else
            return static_cast<Block*>(data);
    }

    template <typename Parameter>
    static Parameter ArgumentFor(const Header* header, void* data)
    {
        if constexpr (std::is_pointer_v<Parameter>)
            return AddressFor<Parameter>(header, data);
        else
            return *AddressFor<Parameter>(header, data);
    }

    std::map<Id, Handler> m_handlers;
};

// Filled while the module loads, and only read afterwards.
inline CommandMap<BackupCommand, Backup_Basic> g_BackupCommands;
inline CommandMap<Backup2Command, Backup2_Basic> g_Backup2Commands;
inline CommandMap<DeleteCommand, DI_Basic> g_DeleteCommands;

void InitBackupCommandTable();
void InitBackup2CommandTable();
void InitDeleteCommandTable();

/// For blocks that have grown: whether the host's block is long enough to have this field of it.
template <typename Block, typename Field>
bool BlockHas(const Block& block, const Field& field)
{
    return static_cast<size_t>(reinterpret_cast<const char*>(&field + 1) - reinterpret_cast<const char*>(&block)) <=
           block.size;
}

/// A counted array of a block is fit to be read: it is empty, or there is a pointer to it.
inline bool IsArrayGiven(const void* items, int count)
{
    return count <= 0 || items != nullptr;
}

/// Empty without a pointer, and for a count below 1.
inline std::span<const KL_FileRecord> RecordsOf(const KL_FileRecord* records, int count)
{
    return {records, records && count > 0 ? static_cast<size_t>(count) : 0};
}
