#pragma once
// The registration of the package's Lampiran 1 writers: the package registers
// them when it loads and removes them when it unloads.

namespace EIS_Lampiran1 {

void RegisterWriters();
void UnregisterWriters();

} // namespace EIS_Lampiran1
