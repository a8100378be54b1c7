// The module's list. An index out of range gives a neutral result instead of failing, and callers rely on that.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

template <typename T>
class KL_Array
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    KL_Array() = default;
    KL_Array(std::initializer_list<T> items) : m_items(items) {}

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    /// Returns the new element's index.
    int Add(T item)
    {
        m_items.push_back(std::move(item));
        return GetCount() - 1;
    }

    /// The pointer, like all pointers into the list, holds until the list next grows or shrinks.
    T* AddNew(const T* initial = nullptr) { return GetAt(Add(initial ? *initial : T())); }

    /// Appending a list to itself changes nothing.
    KL_Array& Append(const KL_Array& other)
    {
        if (&other != this)
            m_items.insert(m_items.end(), other.begin(), other.end());
        return *this;
    }

    T* GetAt(int index) { return Holds(index) ? &m_items[index] : nullptr; }
    const T* GetAt(int index) const { return Holds(index) ? &m_items[index] : nullptr; }
    T GetValueAt(int index) const { return Holds(index) ? m_items[index] : T(); }

    T* GetFirst() { return GetAt(0); }
    const T* GetFirst() const { return GetAt(0); }
    T* GetLast() { return GetAt(GetCount() - 1); }
    const T* GetLast() const { return GetAt(GetCount() - 1); }
    bool GetFirst(T* out, bool remove) { return CopyOut(0, out, remove); }
    bool GetLast(T* out, bool remove) { return CopyOut(GetCount() - 1, out, remove); }

    /// -1 when there is none.
    int Find(const T& key, int start = 0) const
    {
        if (!Holds(start))
            return -1;
        const auto found = std::find(begin() + start, end(), key);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& key) const { return Find(key) >= 0; }

    bool RemoveAt(int index)
    {
        if (!Holds(index))
            return false;
        m_items.erase(m_items.begin() + index);
        return true;
    }

    bool Remove(const T& value) { return RemoveAt(Find(value)); }
    bool RemoveLast() { return RemoveAt(GetCount() - 1); }
    void RemoveAll() { m_items.clear(); }

    void Reserve(int count) { m_items.reserve(count); }
    void Sort() { std::sort(begin(), end()); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    bool Holds(int index) const { return static_cast<size_t>(index) < m_items.size(); }

    bool CopyOut(int index, T* out, bool remove)
    {
        if (!Holds(index))
            return false;
        *out = m_items[index];
        return !remove || RemoveAt(index);
    }

    std::vector<T> m_items;
};
