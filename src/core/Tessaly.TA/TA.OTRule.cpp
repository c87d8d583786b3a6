#include "TA.OTRule.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>

#include "Errors.h"
#include "Leave.Script.h"
#include "Script.Resource.h"
#include "TA.Session.h"

namespace {

const QString kOTRuleOption = QStringLiteral("OTRuleOption");

// The long time format the parameters are written in, and what reads as a
// time: hours and minutes, seconds optional.
QString TimeText(TDateTime time)
{
    const int seconds = time.TimeOfDayMs() / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<TDateTime> ReadTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt(), s = m.captured(3).toInt();
    if (h > 23 || min > 59 || s > 59)
        return std::nullopt;
    return TDateTime::FromMs(((int64_t(h) * 60 + min) * 60 + s) * 1000);
}

std::optional<int> ReadNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// ---- Parameters ----

TScriptParams_OTRule::TScriptParams_OTRule(std::unique_ptr<TScriptParamList> list)
    : FList(std::move(list))
{
}

TScriptParams_OTRule::~TScriptParams_OTRule() = default;

QString TScriptParams_OTRule::GetText() const
{
    return FList->Text();
}

void TScriptParams_OTRule::SetOTRuleOption(TOTRuleType value)
{
    FList->SetValue(kOTRuleOption, QString::number(int(value)));
}

bool TScriptParams_OTRule::Flag(const char* name) const
{
    return LeaveScript::ReadBool(FList->Value(QString::fromLatin1(name)).trimmed());
}

int TScriptParams_OTRule::Number(const char* name) const
{
    return ReadNumber(FList->Value(QString::fromLatin1(name))).value_or(0);
}

std::optional<TDateTime> TScriptParams_OTRule::Time(const char* name) const
{
    return ReadTime(FList->Value(QString::fromLatin1(name)));
}

void TScriptParams_OTRule::SetFlag(const char* name, bool value)
{
    FList->SetValue(QString::fromLatin1(name), value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TScriptParams_OTRule::SetNumber(const char* name, int value)
{
    FList->SetValue(QString::fromLatin1(name), QString::number(value));
}

void TScriptParams_OTRule::SetTime(const char* name, TDateTime value)
{
    FList->SetValue(QString::fromLatin1(name), TimeText(value));
}

TScriptParams_OTRule_Tier::TScriptParams_OTRule_Tier(const QString& aParams)
    : TScriptParams_OTRule(std::make_unique<TScriptParamList>(
          std::vector<std::pair<QString, QString>>{{QStringLiteral("AllowAdHoc"), QStringLiteral("False")},
              {QStringLiteral("OTStart"), QStringLiteral("0")}, {QStringLiteral("MaxOT1"), QStringLiteral("0")},
              {QStringLiteral("MaxOT2"), QStringLiteral("0")}, {QStringLiteral("MaxOT3"), QStringLiteral("0")},
              {kOTRuleOption, QStringLiteral("1")}},
          aParams))
{
}

TScriptParams_OTRule_ClockTime::TScriptParams_OTRule_ClockTime(const QString& aParams)
    : TScriptParams_OTRule(std::make_unique<TScriptParamList>(
          std::vector<std::pair<QString, QString>>{{QStringLiteral("AllowAdHoc"), QStringLiteral("False")},
              {QStringLiteral("MaxOT"), QStringLiteral("0")}, {QStringLiteral("OTStart1"), QStringLiteral("0")},
              {QStringLiteral("OTStart2"), QStringLiteral("0")}, {QStringLiteral("OTStart3"), QStringLiteral("0")},
              {kOTRuleOption, QStringLiteral("0")}},
          aParams))
{
}

TOTRuleType TWorkOTRule_Type::GetType(const QString& aParamText)
{
    // The text as a name=value list reads it: the first line of the name.
    const TScriptParamList list({{kOTRuleOption, QString()}}, aParamText);
    return ReadNumber(list.Value(kOTRuleOption)) == 1 ? or_Tier : or_ClockTime;
}

// ---- Scripts ----

namespace {

// A line of a shipped rule that reads a parameter, and the lines the
// generator writes in its place (none: the line is left out).
struct TOTRuleParameterLine {
    const char* Shipped;
    QStringList Generated;
};

// The shipped rule of the kind with its description replaced by the
// parameter block and its parameter lines by literals, then an empty line
// and the stamp; lines end with CR LF. Every other line is the shipped
// text, so the template the user copies and the rule the screens generate
// are one script.
QString OTRuleScript(const char* shippedName, const IScriptParams_OTRule& block, const std::vector<TOTRuleParameterLine>& parameters)
{
    const QStringList shipped = LeaveScript::SplitLines(TScriptResource::Text(QString::fromLatin1(shippedName)));
    const qsizetype from = shipped.indexOf(QStringLiteral("*)")) + 1;
    const qsizetype to = shipped.indexOf(QStringLiteral("end."), from);
    TESSALY_ASSERT(from > 0 && to > from, "a shipped OT rule opens with its description and closes with end.");

    QStringList l;
    l << QStringLiteral("(*") << block.GetText() << QStringLiteral("*)") << QString();
    std::vector<int> found(parameters.size(), 0);
    for (qsizetype i = from; i <= to; ++i) {
        const auto p = std::find_if(parameters.begin(), parameters.end(),
            [&](const TOTRuleParameterLine& line) { return shipped[i] == QLatin1String(line.Shipped); });
        if (p == parameters.end()) {
            l << shipped[i];
        } else {
            l << p->Generated;
            ++found[size_t(p - parameters.begin())];
        }
    }
    for (int n : found)
        TESSALY_ASSERT(n == 1, "a shipped OT rule reads each parameter on one line of its own");
    l << QString();
    return LeaveScript::Stamp(l);
}

QString AllowAdHocLine(bool allow)
{
    return allow ? QStringLiteral("  bAllowAdhoc := True;") : QStringLiteral("  bAllowAdHoc := False;");
}

// The hour and minute of a start, as the script encodes it (seconds are
// dropped).
QString EncodeTimeText(TDateTime time)
{
    const int minutes = time.TimeOfDayMs() / 60000;
    return QStringLiteral("TimeOf(EncodeTime(%1, %2, 0, 0))").arg(minutes / 60).arg(minutes % 60);
}

} // namespace

QString TWorkOTRule_Script::GetScript(const IScriptParams_OTRule_TierPtr& aParams)
{
    const std::optional<TDateTime> start = aParams->GetOTStart();
    if (!start)
        throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (Date)"));
    // Numbers reach the text as the integers they read as, never as the
    // text typed; a negative maximum is no tier.
    const int maxOT[3] = {
        std::max(aParams->GetMaxOT1(), 0), std::max(aParams->GetMaxOT2(), 0), std::max(aParams->GetMaxOT3(), 0)};

    // The parameter block as the values read, so that no text typed into a
    // parameter reaches the script; it names the rule's kind.
    TScriptParams_OTRule_Tier block;
    block.SetAllowAdHoc(aParams->GetAllowAdHoc());
    block.SetOTStart(*start);
    block.SetMaxOT1(maxOT[0]);
    block.SetMaxOT2(maxOT[1]);
    block.SetMaxOT3(maxOT[2]);

    const auto tier = [&](int k) {
        return QStringList{QStringLiteral("      %1: if iTierBalance = 0 then iTierBalance := %2;").arg(k + 1).arg(maxOT[k])};
    };
    return OTRuleScript("TA.OTRule.Tier.pas", block,
        {{"      1: if iTierBalance = 0 then iTierBalance := MaxOT1;", tier(0)},
            {"      2: if iTierBalance = 0 then iTierBalance := MaxOT2;", tier(1)},
            {"      3: if iTierBalance = 0 then iTierBalance := MaxOT3;", tier(2)},
            {"  iMaxOTBalance := MaxOT1 + MaxOT2 + MaxOT3;",
                {QStringLiteral("  iMaxOTBalance := %1 + %2 + %3;").arg(maxOT[0]).arg(maxOT[1]).arg(maxOT[2])}},
            {"  bAllowAdHoc := AllowAdHoc;", {AllowAdHocLine(block.GetAllowAdHoc())}},
            {"  dOTStart := DateOf(OTTransDS.FindField('TransDate').AsDateTime) + TimeOf(OTStart);",
                {QStringLiteral("  dOTStart := DateOf(OTTransDS.FindField('TransDate').AsDateTime) + %1;").arg(EncodeTimeText(*start))}}});
}

QString TWorkOTRule_Script::GetScript(const IScriptParams_OTRule_ClockTimePtr& aParams)
{
    TScriptParams_OTRule_ClockTime block;
    block.SetAllowAdHoc(aParams->GetAllowAdHoc());
    block.SetMaxOT(aParams->GetMaxOT());
    const std::optional<TDateTime> starts[3] = {aParams->GetOTStart1(), aParams->GetOTStart2(), aParams->GetOTStart3()};
    if (starts[0])
        block.SetOTStart1(*starts[0]);
    if (starts[1])
        block.SetOTStart2(*starts[1]);
    if (starts[2])
        block.SetOTStart3(*starts[2]);

    // A start that is unset is left out and the later ones close up.
    const auto start = [&](int k) {
        return starts[k] ? QStringList{QStringLiteral("  AddOTStart(DateOf(dOTStart) + %1);").arg(EncodeTimeText(*starts[k]))}
                         : QStringList{};
    };
    return OTRuleScript("TA.OTRule.ClockTime.pas", block,
        {{"  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart1));", start(0)},
            {"  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart2));", start(1)},
            {"  AddOTStart(DateOf(dOTStart) + TimeOf(OTStart3));", start(2)},
            {"  iPeriodBalance := MaxOT;", {QStringLiteral("  iPeriodBalance := %1;").arg(block.GetMaxOT())}},
            {"  bAllowAdHoc := AllowAdHoc;", {AllowAdHocLine(block.GetAllowAdHoc())}}});
}
