#pragma once
// The registration of the package's salary-credit writers: the package
// registers them when it loads and removes them when it unloads.

namespace Bank_Giro {

void RegisterWriters();
void UnregisterWriters();

} // namespace Bank_Giro
