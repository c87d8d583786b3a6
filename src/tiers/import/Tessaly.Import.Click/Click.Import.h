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
// a mapper and that holds a data line. Execute: every row of every page
// through its mapper on a connection of its own in one transaction; the
// first row refused rolls everything back.
//
// The company remembers each data file it took by the export's own digest
// (its ".hash" text), with when and by whom, in the import's transaction
// (SY_REGISTRY "click.import.<digest>"). An archive holding a file taken
// before is asked about, naming the files, before anything is written: the
// same export imported twice would pay its rows twice. Two imports of one
// export at once meet at the employees' rows, which both take first: the
// later one then finds the file taken and is refused.

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "DB.Intf.h"
#include "DataSnap.Session.h"

struct TClickPage {
    QString Key;  // the mapper's kind: the file's base name in lower case
    QString Path; // the file in the extracted folder
    QStringList Header;
    std::vector<QStringList> Rows;
    // Per row, the reason the mapper refused it (empty: none).
    QStringList Errors;
};

class TClickImport {
public:
    // The largest download taken.
    static constexpr qint64 MaxDownloadBytes = qint64(64) * 1024 * 1024;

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
    // 4180 delimited text, UTF-8). A data file without its companion, or
    // whose text is no UTF-8 or no delimited text, is refused naming it; one
    // passed over (its hash does not match, no import takes its kind, no
    // data row) is named with why in skipped.
    std::vector<TClickPage> Load(QChar delimiter, QChar quote, QStringList* skipped = nullptr) const;

    // The rows of the pages through their mappers, in one transaction on
    // the connection given (opened for the run). The first refusal is kept
    // in its row's Errors, the transaction rolled back, and the error
    // raised naming its file; pageFailed tells which page. A run that
    // passes clears the marks. A page taken before is asked about through
    // TQuestions; false: the user chose not to take it again, and
    // nothing was written.
    static bool Execute(std::vector<TClickPage>& pages, QChar delimiter, QChar quote, const IDataSnapBrokerPtr& broker, int* pageFailed = nullptr);

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<QTemporaryDir> FDownload;
};
