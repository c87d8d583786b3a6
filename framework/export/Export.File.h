#pragma once
// What a file writer hands back, how it keeps its log, and the catalogs of
// writer classes.
//
// A writer turns one filled document into one file in memory: a bare file
// name, the bytes, a status text for the user and two counts. It never
// touches the disk or the screen; the write dialog shows the status and saves
// the bytes into the folder the user chose when at least one employee was
// written.
//
// Status text: one line per detail, "[name]: OK" or a failure line, each
// ended by CR LF, then the totals "Total records: %d" CR LF "Failed records:
// %d" with no line end after it. A line break, tab or other control
// character in a name or a failure is a blank there (ExportText::OneLine),
// so a detail never shows as two lines.
//
// Warnings: what the agency needs of an employee that his record lacks or
// the file cannot carry (Export.Checks.h) is one warning line of his before
// the totals; the file is still written.
//
// Refusal: when a detail or a file-level record has a field that cannot be
// written (a negative amount, an amount too wide for its field), nothing of
// the file is kept: the status lists the failures, says that no file was
// written, and counts every detail as failed, so that no dialog saves it.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include <QtCore/QHash>
#include "Errors.h"
#include "Export.Checks.h"
#include "Format.h"
#include "ResourceString.h"

// One file produced by a writer.
struct TExportFile {
    QString FileName;   // without a folder
    QByteArray Data;    // the complete file
    QString Status {};     // the log for the user
    int SuccessCount = 0; // details written
    int ErrorCount = 0;   // details not written
    int WarningCount = 0; // warning lines: employees (and the file) the agency may refuse
};

// A file name a writer may hand back: the text after the last "/" or "\",
// so that no name built from stored or typed text can reach another folder.
// An empty name, "." or "..", or one with control characters raises EUserError.
QString BareFileName(const QString& name);

class TExportLog {
public:
    // The message-table entries of the "[%s]: OK" line and of the totals.
    // The log keeps the checks of the run on its thread (Export.Checks.h),
    // else checks of its own.
    TExportLog(const TResStr& okLine, const TResStr& totals);
    ~TExportLog();
    TExportLog(const TExportLog&) = delete;
    TExportLog& operator=(const TExportLog&) = delete;

    // Builds the records of one detail: "[name]: OK" when they are built; the
    // failure line and the refusal of the file when a field cannot be written.
    void Detail(const QString& name, const std::function<void()>& build);
    // Builds file-level records (headers, trailers, totals) the same way.
    void File(const std::function<void()>& build);
    // A detail that a layout's own rule leaves out of a file that is still
    // written: its failure line, counted as an error.
    void Failed(const QString& line);
    // Builds the records of one detail of a file that leaves out a detail it
    // cannot write and writes the others (the tax files): "[name]: OK" when
    // they are built; when a field cannot be written, the failed line
    // (failedLine with the name and the field's refusal) through Failed, and
    // the detail counts as not written. build adds its records to the file,
    // and to any total, count or record number, only after its last field is
    // shaped. Returns whether the detail was written.
    bool DetailOrFailed(const QString& name, const TResStr& failedLine, const std::function<void()>& build);

    bool IsRefused() const { return !FRefusals.isEmpty(); }
    int SuccessCount() const { return FSuccess; }

    // The writer's result; a refused file keeps no bytes and no success.
    TExportFile Finish(const QString& fileName, const QByteArray& data, int detailCount) const;
    // For callers that write whatever they are given: a refused file raises
    // EUserError with the status text instead.
    void RaiseIfRefused(int detailCount) const;

private:
    QString Totals(int total, int failed) const;
    QString RefusedStatus(int detailCount) const;

    const TResStr& FOkLine;
    const TResStr& FTotals;
    std::unique_ptr<TExportChecks> FOwnChecks;
    TExportChecks* FChecks;
    QString FLines;
    QString FRefusals;
    int FSuccess = 0;
};

// A catalog key that names no writer class.
class EExportClassNotFound : public Exception {
public:
    using Exception::Exception;
};

// The store behind a catalog of writer classes: keys compared exactly
// (case-sensitive); a key registered twice raises EDuplicateKey and keeps
// the pairs before it; removing an absent key is ignored.
template <class TClass>
class TExportClassStore {
public:
    // The pattern of the not-found error, "%s" standing for the key.
    explicit TExportClassStore(QString notFoundPattern)
        : FNotFound(std::move(notFoundPattern))
    {
    }
    void Register(const std::vector<QString>& ids, const std::vector<TClass>& items)
    {
        for (size_t i = 0; i < ids.size() && i < items.size(); ++i) {
            if (FItems.contains(ids[i]))
                throw EDuplicateKey(ids[i]);
            FItems.insert(ids[i], items[i]);
            FKeys.append(ids[i]);
        }
    }
    void UnRegister(const std::vector<QString>& ids)
    {
        for (const auto& id : ids)
            if (FItems.remove(id))
                FKeys.removeOne(id);
    }
    TClass Get(const QString& id) const
    {
        auto it = FItems.constFind(id);
        if (it == FItems.cend())
            throw EExportClassNotFound(Format(FNotFound, {id}));
        return it.value();
    }
    const QHash<QString, TClass>& Items() const { return FItems; }
    // The keys in the order they were registered.
    const QStringList& Keys() const { return FKeys; }

private:
    QString FNotFound;
    QHash<QString, TClass> FItems;
    QStringList FKeys;
};

// The class reference of writer T for a catalog whose writers derive from
// Base and are created on a Doc.
template <class Base, class T, class Doc>
std::unique_ptr<Base> NewExporter(const Doc& doc)
{
    return std::make_unique<T>(doc);
}
