#pragma once
// Putting a writer's file into the folder the user chose.
//
// The file is written under a temporary name in that folder and takes its
// real name only when every byte is on the disk: a full disk, a folder that
// refuses the write or a program killed half-way never leaves a truncated
// file under the real name, and a file of that name from an earlier save is
// replaced only then, in one step.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Writes data as folder/name, name reduced to a bare file name first
// (BareFileName: a name built from stored or typed text cannot reach another
// folder), replacing a file of that name. Returns the path written. A file
// that cannot be written raises EUserError naming it; the folder then holds
// what it held before.
QString SaveExportFile(const QString& folder, const QString& fileName, const QByteArray& data);
