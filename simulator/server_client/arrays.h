// The arrays that the library hands out, until they come back through KelFreeArray.
#pragma once

#include "host/remote/entries.h"

#include <memory>

namespace sim
{
/// Keeps `storage` alive until `array`, which lies in it, is freed under the same kind.
void LendArray(NetArrayKind kind, const void* array, std::shared_ptr<void> storage);
} // namespace sim
