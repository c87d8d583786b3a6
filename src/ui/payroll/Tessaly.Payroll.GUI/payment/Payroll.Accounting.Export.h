#pragma once
// What the accounting export keeps and writes beside its screens: the
// stored posting configuration (the template's INI text under
// "payroll.accounting", the chart of accounts under "gl.account" in the
// company's settings), saved only when nobody changed it since it was read;
// and the zip of one run's documents, one JSON file each, numbered from
// 00001.json in the documents' order, with no folder inside.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "DB.Intf.h"
#include "Payroll.Accounting.h"

namespace Accounting {

struct TStoredConfig {
    QString Template;  // the template's INI text; empty: none configured
    QByteArray GLAcc;  // the chart's "?GL_ACC" text; empty: no chart
    bool operator==(const TStoredConfig&) const = default;

    TTemplate GetTemplate() const;
    static constexpr const char* TemplateKey = "payroll.accounting";
    static constexpr const char* GLAccKey = "gl.account";

    static TStoredConfig Read(const IDBConnectionPtr& connection);
    // Writes next in one transaction when the settings still hold what read
    // held when the user opened them; false, nothing written, when another
    // user saved other values meanwhile. Two users saving at once take the
    // settings' rows in turn.
    static bool Write(const IDBConnectionPtr& connection, const TStoredConfig& read, const TStoredConfig& next);
};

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
