/*
 * Stores entitlement bands as raw text lines and generates from them a function that maps a year
 * of service to days. A line is parsed only when GetItems asks for it, so GetText returns lines as
 * they came in, apart from the outer trim and the CR LF breaks.
 */
#include "Leave.Script.EntitlePolicy.h"

#include "Errors.h"
#include "Leave.Script.h"

// Each field falls back on its own: "3,x,8" keeps FromYear 3 and Days 8 and reads ToYear as 0.
TEntitlePolicy TEntitlePolicy::FromText(const QString& text)
{
    const QStringList f = text.split(u',');
    auto field = [&](int i) { return i < f.size() ? f[i].trimmed() : QString(); };
    TEntitlePolicy r;
    bool ok = false;
    r.FromYear = field(0).toInt(&ok);
    if (!ok)
        r.FromYear = 0;
    r.ToYear = field(1).toInt(&ok);
    if (!ok)
        r.ToYear = 0;
    if (!TBcd::TryParse(field(2), r.Days))
        r.Days = TBcd();
    return r;
}

QString TEntitlePolicy::ToText() const
{
    return QStringLiteral("%1,%2,%3").arg(FromYear).arg(ToYear).arg(Days.ToString(true));
}

TScriptParams_EntitlePolicy::TScriptParams_EntitlePolicy(const QString& aParams)
    : FLines(LeaveScript::SplitLines(aParams))
{
}

void TScriptParams_EntitlePolicy::Add(const TEntitlePolicy& band)
{
    FLines << band.ToText();
}

int TScriptParams_EntitlePolicy::GetCount() const
{
    return int(FLines.size());
}

TEntitlePolicy TScriptParams_EntitlePolicy::GetItems(int index) const
{
    if (index < 0 || index >= FLines.size())
        throw EArgumentOutOfRange(QStringLiteral("Band index %1 out of range").arg(index));
    return TEntitlePolicy::FromText(FLines[index]);
}

QString TScriptParams_EntitlePolicy::GetText() const
{
    return LeaveScript::Trim(FLines.join(QLatin1String("\r\n")));
}

QString TLeaveEntitlePolicyScript::GetScript(const IScriptParams_EntitlePolicyPtr& params)
{
    QStringList l;
    l << QStringLiteral("(*") << params->GetText() << QStringLiteral("*)") << QString()
      << QStringLiteral("function GetEntitleDays(const aWorkingYear: integer): currency;") << QStringLiteral("begin")
      << QStringLiteral("  Result := 0;");
    const int n = params->GetCount();
    // Without bands the whole case statement is left out, as Pascal wants at least one branch in
    // it. The band "1,2,8" becomes "1..2: Result := 8;".
    if (n > 0) {
        l << QStringLiteral("  case aWorkingYear of");
        for (int i = 0; i < n; ++i) {
            const TEntitlePolicy band = params->GetItems(i);
            l << QStringLiteral("    %1..%2: Result := %3;").arg(band.FromYear).arg(band.ToYear).arg(band.Days.ToString(true));
        }
        l << QStringLiteral("  end;");
    }
    // This must stay the last "end;", where the checker closes the body of a script that has no
    // "end.".
    l << QStringLiteral("end;") << QString();
    return LeaveScript::Stamp(l, QStringLiteral("//"));
}
