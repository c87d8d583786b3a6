#pragma once
// What the accounting export writes beside its screens: the zip of one
// run's documents, one JSON file each, numbered from 00001.json in the
// documents' order, with no folder inside. Its stored configuration is the
// payroll reads' (Payroll.Accounting.Config.h).

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "Payroll.Accounting.Config.h"

namespace Accounting {

// The name proposed for a run's zip: "<company> - <run>.zip", with every
// character a file name cannot hold (folder separators among them) turned
// into "-", so the name stays one file in the folder chosen.
QString AccountingZipName(const QString& companyName, const QString& description);

// Writes the documents as the zip file of the path (its folder and bare
// name: SaveExportFile), through a temporary folder that holds each
// document's JSON file (UTF-8, no byte-order mark) until the archive is
// made. A failure anywhere leaves no zip of that name and raises EUserError
// naming the file that failed; a file of the name saved before stays as it
// was. Answers the path written.
QString SaveDocsZip(const QString& zipPath, const std::vector<TDocPtr>& docs);

} // namespace Accounting
