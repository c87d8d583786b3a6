#pragma once
// The registration of the package's CP39 writers: the package registers
// them when it loads and removes them when it unloads.

namespace CP39 {

void RegisterWriters();
void UnregisterWriters();

} // namespace CP39
