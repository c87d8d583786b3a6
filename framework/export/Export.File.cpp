/*
 * Collects the outcome of building a file's records and turns it into one result. Each build
 * callback runs inside a try block: a field refusal goes to FRefusals, which refuses the whole
 * file, or in DetailOrFailed to FLines, which leaves out that one detail. Finish reads both texts
 * and the success count, so it has to run after the builds.
 */
#include "Export.File.h"

#include "Export.Record.h"
#include "Export.ResStr.h"
#include "Export.Text.h"

using ExportText::kLineBreak;

namespace {

// A name or a field typed with a line break still gives one status line.
void AddStatusLine(QString& status, const QString& line)
{
    // The break is added after OneLine, which would blank it too.
    status += ExportText::OneLine(line) + kLineBreak;
}

} // namespace

QString BareFileName(const QString& name)
{
    // Without a separator both searches give -1 and the whole name is kept; "a/b\c.txt" is cut at
    // the later one, giving "c.txt".
    const qsizetype cut = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString bare = name.mid(cut + 1);
    bool control = false;
    for (QChar ch : bare)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            control = true;
    if (bare.isEmpty() || bare == u"." || bare == u".." || control)
        RaiseResString(rc_Export_InvalidFileName, {name});
    return bare;
}

// FOwnChecks is declared before FChecks and so initialised first; in the other order FChecks would
// be null when the run has no checks. The two texts are kept by reference and must outlive the
// log.
TExportLog::TExportLog(const TResStr& okLine, const TResStr& totals)
    : FOkLine(okLine)
    , FTotals(totals)
    , FOwnChecks(TExportChecks::Current() ? nullptr : std::make_unique<TExportChecks>())
    , FChecks(TExportChecks::Current())
{
}

TExportLog::~TExportLog() = default;

void TExportLog::Detail(const QString& name, const std::function<void()>& build)
{
    try {
        const TExportDetailChecks checks(*FChecks, name);
        build();
    } catch (const EExportFieldError& e) {
        AddStatusLine(FRefusals, FormatResString(rc_Export_EmployeeFailed, {name, e.Message()}));
        return;
    }
    AddStatusLine(FLines, FormatResString(FOkLine, {name}));
    ++FSuccess;
}

void TExportLog::File(const std::function<void()>& build)
{
    try {
        build();
    } catch (const EExportFieldError& e) {
        AddStatusLine(FRefusals, FormatResString(rc_Export_FileFailed, {e.Message()}));
    }
}

bool TExportLog::DetailOrFailed(const QString& name, const TResStr& failedLine, const std::function<void()>& build)
{
    try {
        const TExportDetailChecks checks(*FChecks, name);
        build();
    } catch (const EExportFieldError& e) {
        // Failed adds to FLines, not FRefusals, so IsRefused is unaffected and the other details
        // are still written.
        Failed(FormatResString(failedLine, {name, e.Message()}));
        return false;
    }
    AddStatusLine(FLines, FormatResString(FOkLine, {name}));
    ++FSuccess;
    return true;
}

void TExportLog::Failed(const QString& line)
{
    AddStatusLine(FLines, line);
}

QString TExportLog::Totals(int total, int failed) const
{
    return FormatResString(FTotals, {total, failed});
}

QString TExportLog::RefusedStatus(int detailCount) const
{
    return FRefusals + LoadResString(rc_Export_FileNotWritten) + kLineBreak + Totals(detailCount, detailCount);
}

TExportFile TExportLog::Finish(const QString& fileName, const QByteArray& data, int detailCount) const
{
    TExportFile r;
    // The name is checked first: a bad one raises even when the file is refused.
    r.FileName = BareFileName(fileName);
    if (IsRefused()) {
        r.Status = RefusedStatus(detailCount);
        r.ErrorCount = detailCount;
        return r;
    }
    r.Data = data;
    r.SuccessCount = FSuccess;
    // With 10 details and 8 built this gives 2, whether or not the others left a failure line.
    r.ErrorCount = detailCount - FSuccess;
    QString warnings;
    for (const QString& line : FChecks->Lines())
        AddStatusLine(warnings, line);
    r.WarningCount = FChecks->Count();
    r.Status = FLines + warnings + Totals(detailCount, r.ErrorCount);
    return r;
}

void TExportLog::RaiseIfRefused(int detailCount) const
{
    if (IsRefused())
        throw EUserError(RefusedStatus(detailCount));
}
