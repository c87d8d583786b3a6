#pragma once
// What an agency needs of an employee that his record lacks or that the file
// cannot carry: no member number, no identity, a letter outside the file's
// code page (a Chinese or Tamil name the file would carry as "???"). The
// agency may refuse such a record, so the writer says so; the file is still
// written as far as its layout allows, the other employees' records being
// good.
//
// The warnings of one employee are one line of the writer's log,
// "[name]: Warning: ...; ...", after the records' lines and before the
// totals (the file's own warnings, a company name it cannot carry, first),
// and the lines are counted apart from the failures
// (TExportFile::WarningCount), for the write dialog's summary.
//
// The checks of a writer's run are kept on its thread while it runs: the
// family base's Write adds what the family needs of each detail, then runs
// the writer; the writer's log makes checks of its own when no run keeps
// them, names the detail whose records are being built, and reads the lines
// when it finishes; the text shaping of ExportText tells the checks of every
// text that lost letters to the code page.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <vector>

class TExportChecks {
public:
    // The checks of this thread's run until destroyed (in the reverse order
    // of their making).
    TExportChecks();
    ~TExportChecks();
    TExportChecks(const TExportChecks&) = delete;
    TExportChecks& operator=(const TExportChecks&) = delete;

    // The checks of the run on this thread; nothing outside a run.
    static TExportChecks* Current();

    // The values the employee's record lacks (none: the employee is
    // warned, if at all, in his place among those told before).
    void Lacks(const QString& name, const QStringList& what);
    // Told by the text shaping: a text that lost letters to the code page,
    // and the text the file carries instead. A warning of the detail being
    // built, else of the file itself.
    static void LostLetters(QStringView text, QStringView written);

    // The detail whose records are built until EndDetail.
    void BeginDetail(const QString& name);
    void EndDetail();

    // The warning lines, an employee's warnings on one line, in the order
    // the employees were first warned (the file's own first).
    QStringList Lines() const;
    // The lines: the employees warned, and the file when it was.
    int Count() const;

private:
    struct TWarned {
        QString Name;
        bool File = false;
        QStringList What;
    };
    TWarned& Of(const QString& name, bool file);
    void Add(const QString& name, bool file, const QString& what);

    std::vector<TWarned> FWarned;
    QString FDetail;
    bool FInDetail = false;
    TExportChecks* FOuter;
};

// Makes the checks of a detail's build and ends them however it ends.
class TExportDetailChecks {
public:
    TExportDetailChecks(TExportChecks& checks, const QString& name)
        : FChecks(checks)
    {
        FChecks.BeginDetail(name);
    }
    ~TExportDetailChecks() { FChecks.EndDetail(); }
    TExportDetailChecks(const TExportDetailChecks&) = delete;
    TExportDetailChecks& operator=(const TExportDetailChecks&) = delete;

private:
    TExportChecks& FChecks;
};
