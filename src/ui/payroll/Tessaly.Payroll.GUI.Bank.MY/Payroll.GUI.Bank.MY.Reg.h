#pragma once
// The registration of the package's salary-credit dialogs in its form
// catalog: the package registers them when it loads and removes them when it
// unloads.

void RegisterGiroDialogs();
void UnregisterGiroDialogs();
