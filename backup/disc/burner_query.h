// Whether the machine can burn at all, asked without any dialog.
#pragma once

/// Leaves the burning SDK up or down, as it found it.
bool HasBurner();
