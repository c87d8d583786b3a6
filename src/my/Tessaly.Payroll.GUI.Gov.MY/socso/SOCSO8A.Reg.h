#pragma once
// The registration of the package's Borang 8A writers: the package registers
// them when it loads and removes them when it unloads.

namespace SOCSO8A {

void RegisterWriters();
void UnregisterWriters();

} // namespace SOCSO8A
