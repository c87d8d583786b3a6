// A stand-in statute-year plug-in without the entry "New".

#include "Package.h"

TESSALY_EXPORT_C int TestYearPluginWithoutEntry()
{
    return TEST_PLUGIN_YEAR;
}
