#pragma once
// The registration of the package's Borang A writers: the package registers
// them when it loads and removes them when it unloads.

namespace EPFA {

void RegisterWriters();
void UnregisterWriters();

} // namespace EPFA
