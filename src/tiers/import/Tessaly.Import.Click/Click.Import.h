#pragma once
// The export of the attendance software: a zip whose top folder holds a
// delimited text file per kind ("pending.wages.csv" ... "leave.application.csv",
// UTF-8, a header line) and beside each its ".hash" file, the lower-case hex
// MD5 of the lower-case hex MD5 of the file's bytes. The hash only tells a
// damaged or changed file from a whole one; it is no proof of who wrote it.
//
// Open: a file, or an address downloaded first (https with the peer
// verified, or http to this machine's loopback only, with a size limit);
// the archive is extracted with its entry names checked into a fresh
// temporary folder. Load: a page per file whose hash matches, whose kind has
// a mapper and that holds a data line, with its first rows to show and the
// count of all. Execute: every row of every page through its mapper on a
// connection of its own in one transaction; the first row refused rolls
// everything back.
//
// Files are read as streams, a line at a time, and written in blocks of
// rows through one binding each, so the import's memory stays flat however
// large the export and its time grows with its rows alone.
//
// A record already in payroll is recognised by what it is: its employee,
// day and item (a pending item's code, a leave application's type) in the
// table of its kind, whoever put it there (an earlier import of this or
// another export, the same records with other line endings, a clerk). Each
// such record in the company stands for one record of the archive. Before
// anything is written the user is asked about them, by name, and Yes takes
// only the new records. Two imports of one export at once meet at the
// employees' rows, which both take first: the later one then finds the
// records taken meanwhile and is refused.

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "DB.Intf.h"
#include "DataSnap.Session.h"

class IProgressSink;

struct TClickPage {
    QString Key;  // the mapper's kind: the file's base name in lower case
    QString Path; // the file in the extracted folder
    QStringList Header;
    // The file's first rows (PreviewRows at most), as the grid shows them.
    std::vector<QStringList> Rows;
    // Per row shown, the reason the mapper refused it (empty: none).
    QStringList Errors;
    // Every data row of the file.
    qint64 RowCount = 0;
};

class TClickImport {
public:
    // The largest download taken.
    static constexpr qint64 MaxDownloadBytes = qint64(64) * 1024 * 1024;
    // The rows of a page that are read to be shown.
    static constexpr int PreviewRows = 1000;
    // The records written through one binding, in one apply.
    static constexpr int BlockRows = 500;

    // The companion text a data file's bytes must match exactly.
    static QByteArray HashOf(const QByteArray& bytes);

    // The local zip of a path or address: an address starting with "http"
    // is downloaded into a temporary file the object keeps; a download that
    // fails is refused with its reason, nothing saved.
    QString Fetch(const QString& pathOrAddress);
    // Extracts the archive into a new folder, replacing the previous one;
    // a refused archive leaves none.
    void Open(const QString& zipFile);
    bool IsOpen() const { return FFolder != nullptr; }

    // The pages of the extracted folder split with the separators (RFC
    // 4180 delimited text, UTF-8), each file read through once. A data file
    // without its companion, or whose text is no UTF-8 or no delimited text,
    // is refused naming it; one passed over (its hash does not match, no
    // import takes its kind, no data row) is named with why in skipped.
    std::vector<TClickPage> Load(QChar delimiter, QChar quote, QStringList* skipped = nullptr, IProgressSink* progress = nullptr) const;

    // The rows of the pages through their mappers, in one transaction on
    // the connection given (opened for the run). The first refusal is kept
    // in its row's Errors (when the page shows the row), the transaction
    // rolled back, and the error raised naming its file and row; pageFailed
    // tells which page. A run that passes clears the marks. Records already
    // in payroll are asked about through TQuestions; false: the user chose
    // not to import, or nothing was new, and nothing was written. progress
    // is told the records written of all; written, how many were written.
    static bool Execute(std::vector<TClickPage>& pages, QChar delimiter, QChar quote, const IDataSnapBrokerPtr& broker, int* pageFailed = nullptr,
        IProgressSink* progress = nullptr, qint64* written = nullptr);

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<QTemporaryDir> FDownload;
};
