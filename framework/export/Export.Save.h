#pragma once
// Putting a writer's file into the folder the user chose.
//
// The file is written under a temporary name in that folder and takes its
// real name only when every byte is on the disk: a full disk, a folder that
// refuses the write or a program killed half-way never leaves a truncated
// file under the real name, and a file of that name from an earlier save is
// replaced only then, in one step. What is saved holds wages and identity
// numbers: each file is its owner's alone (mode 0600), whatever the account's
// file mask or an earlier file's mode.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

struct TExportFile;

// Writes data as folder/name, name reduced to a bare file name first
// (BareFileName: a name built from stored or typed text cannot reach another
// folder), replacing a file of that name. Returns the path written. A file
// that cannot be written raises EUserError naming it; the folder then holds
// what it held before.
QString SaveExportFile(const QString& folder, const QString& fileName, const QByteArray& data);

// Writes the files of one return as a set, each as folder/bare name: every
// file is written under a temporary name first, and they take their real
// names only when all of them are on the disk. A file that cannot be
// written, or a name that cannot be taken, raises EUserError naming it;
// the folder then holds what it held before, earlier files of those names
// included. Returns the paths written, in the files' order.
QStringList SaveExportFiles(const QString& folder, const std::vector<TExportFile>& files);
