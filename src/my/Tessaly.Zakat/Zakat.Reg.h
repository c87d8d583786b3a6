#pragma once
// The registration of the package's zakat writers: registered when the
// package loads, removed when it unloads.

namespace Zakat {

void RegisterZakatWriters();
void UnregisterZakatWriters();

} // namespace Zakat
