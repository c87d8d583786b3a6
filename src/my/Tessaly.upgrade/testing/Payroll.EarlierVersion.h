#pragma once
// Company files of the program's earlier schema versions, made at test time
// from the chain itself: the schema of version 1 (every step of the chain
// undone from version 130, Payroll.EarlierVersion.Base.sql) in a database of
// the old character set (Windows Latin 1), then the chain's own steps one
// version at a time. Rows are entered at the version whose shape they have
// (EarlierVersionRows), so a file of version n holds every row set of a
// version up to n, brought to n by the steps after it.

#include <QtCore/QStringList>
#include <map>
#include <set>
#include <vector>

#include "DB.Connection.h"

struct TEarlierRows {
    int Version;        // the version whose tables the statements write
    const char* Checks; // what the rows are there for
    QStringList Statements;
};

// The rows of the earlier versions' companies, by version.
const std::vector<TEarlierRows>& EarlierVersionRows();

struct TEarlierVersionOptions {
    bool Rows = true;
    // Every script step first runs up to its last transaction, as a step
    // cut off before it recorded its version, and then runs whole.
    bool StopAndRerun = false;
};

// Makes the company file "v<n>.fdb" of each version n asked for in folder,
// in one pass of the chain; returns the files by version.
std::map<int, QString> MakeEarlierVersions(const QString& folder, const std::set<int>& versions, const TEarlierVersionOptions& options = {});
