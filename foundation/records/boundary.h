// Marks for the types that the host, a sibling library or a file sees.
//
// The other side is built with Microsoft's compiler. An interface therefore has no virtual destructor (GCC would give
// it two slots), no overloaded operations and no standard-library types.
#pragma once

#include <cstddef>

/// Pins a member's offset.
#define KL_ASSERT_OFFSET(Type, member, offset)                                                                         \
    _Pragma("GCC diagnostic push")                                                                                     \
        _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") static_assert(offsetof(Type, member) == (offset));    \
    _Pragma("GCC diagnostic pop") static_assert(true)

/// Holds the place of an operation that the module never calls.
#define KL_UNUSED_SLOT(number)                                                                                         \
    virtual void Unused_##number() {}
