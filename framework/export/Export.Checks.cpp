/*
 * Collects export warnings per employee or file and formats them as log lines. Constructing an
 * object makes it the thread's current one, which the static LostLetters finds without being
 * passed it; entries keep the order they were first named in.
 */
#include "Export.Checks.h"

#include <algorithm>

#include "Export.ResStr.h"

namespace {
thread_local TExportChecks* tCurrentChecks = nullptr;
} // namespace

TExportChecks::TExportChecks()
    : FOuter(tCurrentChecks)
{
    tCurrentChecks = this;
}

TExportChecks::~TExportChecks()
{
    // Restores the enclosing checks, so nested objects must be destroyed innermost first, on the
    // thread that made them.
    tCurrentChecks = FOuter;
}

TExportChecks* TExportChecks::Current()
{
    return tCurrentChecks;
}

// The reference holds only until the next new entry, since push_back may move the vector's
// elements.
TExportChecks::TWarned& TExportChecks::Of(const QString& name, bool file)
{
    for (TWarned& w : FWarned)
        if (w.File == file && w.Name == name)
            return w;
    FWarned.push_back(TWarned { name, file, {} });
    return FWarned.back();
}

void TExportChecks::Add(const QString& name, bool file, const QString& what)
{
    TWarned& w = Of(name, file);
    if (!w.What.contains(what))
        w.What << what;
}

void TExportChecks::Lacks(const QString& name, const QStringList& what)
{
    // Creates the entry even when what is empty, fixing the employee's place; Lines and Count skip
    // it until a warning comes.
    Of(name, false);
    for (const QString& w : what)
        Add(name, false, w);
}

void TExportChecks::LostLetters(QStringView text, QStringView written)
{
    TExportChecks* checks = Current();
    if (!checks)
        return;
    const QString what = FormatResString(rc_Export_LostLetters, { text.toString(), written.toString() });
    // Outside a detail FDetail is empty, so the file's warnings share one entry.
    checks->Add(checks->FDetail, !checks->FInDetail, what);
}

void TExportChecks::BeginDetail(const QString& name)
{
    FDetail = name;
    FInDetail = true;
}

void TExportChecks::EndDetail()
{
    FDetail.clear();
    FInDetail = false;
}

QStringList TExportChecks::Lines() const
{
    QStringList lines;
    for (const TWarned& w : FWarned)
        if (w.File && !w.What.isEmpty())
            lines << FormatResString(rc_Export_FileWarning, { w.What.join(QStringLiteral("; ")) });
    for (const TWarned& w : FWarned)
        if (!w.File && !w.What.isEmpty())
            lines << FormatResString(rc_Export_EmployeeWarning, { w.Name, w.What.join(QStringLiteral("; ")) });
    return lines;
}

int TExportChecks::Count() const
{
    return int(std::count_if(FWarned.begin(), FWarned.end(), [](const TWarned& w) { return !w.What.isEmpty(); }));
}
