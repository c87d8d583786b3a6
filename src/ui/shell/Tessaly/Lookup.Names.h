#pragma once
// The program's table of which package serves each lookup form (".LF") and
// lookup property (".LP"), registered before main runs; the first request for
// a key loads its package. The keys are the lookup packages' names files; the
// packages' tests load each package by them.

#include <QtCore/QString>
#include <vector>

struct TLookupNameList {
    const char* Unit;
    QString PackageFileName;
    std::vector<QString> Names;
};
// In registration order: each package's forms, then its properties.
const std::vector<TLookupNameList>& LookupNameLists();
