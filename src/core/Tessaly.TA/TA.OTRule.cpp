#include "TA.OTRule.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include "Errors.h"
#include "Leave.Script.h"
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

// The rule's text, shared by both kinds and by the shipped templates of
// the two rules, which read the parameters from variables instead.
const char kHead[] = R"(uses DB, DateUtils;

var
  Codes: TStringList;
  bAllowAdHoc: Boolean;
  dOTStart, dStart, dTransEnd: TDateTime;
  iDuration, iAllowable, iProcessed, iBreakTime: Integer;
  sRemark: string;)";

const char kTierVariables[] = "  iTier, iTierBalance, iMaxOTBalance: Integer;";

const char kClockTimeVariables[] = R"(  Starts: array of TDateTime;
  iPeriod, iPeriodBalance, iPeriodDuration: Integer;)";

const char kProcedures[] = R"(
procedure AddTrans(aStart, aEnd: TDateTime; aMinutes: Integer; const aCode, aRemark: string);
begin
  TransDS.Append;
  TransDS.FieldByName('StartTime').AsDateTime := aStart;
  TransDS.FieldByName('EndTime').AsDateTime := aEnd;
  TransDS.FieldByName('Duration').AsInteger := MinutesBetween(aEnd, aStart);
  TransDS.FieldByName('Allowable').AsInteger := aMinutes;
  TransDS.FieldByName('AdjAllowable').AsInteger := aMinutes;
  TransDS.FieldByName('PICode').AsString := aCode;
  TransDS.FieldByName('Remark').AsString := aRemark;
  TransDS.Post;
end;

// A piece of aMinutes more ends at aEnd, or at the end of the transaction
// once all its minutes are placed.
function PieceEnd(aMinutes: Integer; aEnd: TDateTime): TDateTime;
begin
  iProcessed := iProcessed + aMinutes;
  if iProcessed >= iAllowable then
    Result := dTransEnd
  else
    Result := aEnd;
end;

// Minutes before the acceptable start are not coded.
procedure AddBeforeStart;
var
  L: Integer;
  dEnd: TDateTime;
begin
  if IncMinute(dStart, iDuration) <= dOTStart then
    L := iDuration
  else
    L := MinutesBetween(dOTStart, dStart);
  dEnd := PieceEnd(L, dOTStart);
  if bAllowAdHoc then
    AddTrans(dStart, dEnd, L, '', sRemark);
  iDuration := iDuration - L;
  dStart := dEnd;
end;

procedure AddAdHocRest;
begin
  if bAllowAdHoc then
    AddTrans(dStart, PieceEnd(iDuration, IncMinute(dStart, iDuration)), iDuration, '', sRemark)
  else
    iProcessed := iProcessed + iDuration;
  iDuration := 0;
end;

procedure AddOT(aMinutes: Integer; const aCode: string);
var
  dEnd: TDateTime;
begin
  dEnd := PieceEnd(aMinutes, IncMinute(dStart, aMinutes));
  AddTrans(dStart, dEnd, aMinutes, aCode, sRemark);
  dStart := dEnd;
end;
)";

const char kTierProcessTransHead[] = R"(procedure ProcessTrans;
var
  L: Integer;
begin
  while iDuration > 0 do begin
    if dStart < dOTStart then
      AddBeforeStart
    else begin
      case iTier of)";

// A tier of maximum 0 cuts a piece of 0 minutes (L = 0): the rule moves to
// the next tier, or after the last code's tier leaves the rest uncoded,
// rather than cutting empty pieces without end.
const char kTierProcessTransTail[] = R"(      else
        begin
          AddAdHocRest;
          Exit;
        end;
      end;
      L := iDuration;
      if L > iTierBalance then
        L := iTierBalance;
      iDuration := iDuration - L;
      iTierBalance := iTierBalance - L;
      iMaxOTBalance := iMaxOTBalance - L;
      AddOT(L, Codes[iTier - 1]);
      if (iTierBalance <= 0) and (iTier < Codes.Count) then
        iTier := iTier + 1
      else if (iMaxOTBalance <= 0) or (L = 0) then
        iTier := -1;
    end;
  end;
end;
)";

const char kClockTimeProcedures[] = R"(procedure AddOTStart(aStart: TDateTime);
begin
  SetLength(Starts, Length(Starts) + 1);
  Starts[High(Starts)] := aStart;
end;

procedure ProcessTrans;
var
  L, iLast: Integer;
  bSkip: Boolean;
begin
  iLast := Codes.Count - 1;
  while iDuration > 0 do begin
    L := iDuration;
    bSkip := (iPeriod < iLast) and not ((dStart >= dOTStart) and (dStart < Starts[iPeriod + 1]));
    if dStart < dOTStart then
      AddBeforeStart
    else if bSkip then begin
      iPeriod := iPeriod + 1;
      dOTStart := Starts[iPeriod];
    end else begin
      if iPeriod < iLast then begin
        iPeriodDuration := MinutesBetween(Starts[iPeriod + 1], dStart);
        if iDuration > iPeriodDuration then
          L := iPeriodDuration;
      end else if iPeriodBalance > 0 then begin
        if iDuration > iPeriodBalance then
          L := iPeriodBalance;
      end else begin
        AddAdHocRest;
        Exit;
      end;
      AddOT(L, Codes[iPeriod]);
      iDuration := iDuration - L;
      iPeriodDuration := iPeriodDuration - L;
      iPeriodBalance := iPeriodBalance - L;
      if (iPeriodDuration <= 0) and (iPeriod < iLast) then
        iPeriod := iPeriod + 1;
    end;
  end;
end;
)";

const char kMainHead[] = R"(begin
  Codes := TStringList.Create;
  OTDS.First;
  if OTDS.FindField('OT1').AsString <> '' then
    Codes.Add(OTDS.FindField('OT1').AsString);
  if OTDS.FindField('OT2').AsString <> '' then
    Codes.Add(OTDS.FindField('OT2').AsString);
  if OTDS.FindField('OT3').AsString <> '' then
    Codes.Add(OTDS.FindField('OT3').AsString);
  if Codes.Count = 0 then
    Exit;)";

const char kMainLoop[] = R"(  while not OTTransDS.Eof do begin
    dStart := OTTransDS.FindField('StartTime').AsDateTime;
    dTransEnd := OTTransDS.FindField('EndTime').AsDateTime;
    iDuration := OTTransDS.FindField('Duration').AsInteger;
    iBreakTime := OTTransDS.FindField('BreakTime').AsInteger;
    iAllowable := OTTransDS.FindField('Duration').AsInteger;
    sRemark := OTTransDS.FindField('Remark').AsString;
    iProcessed := 0;
    ProcessTrans;
    if (iBreakTime <> 0) and (TransDS.RecordCount > 0) then begin
      TransDS.Last;
      TransDS.Edit;
      TransDS.FindField('BreakTime').AsInteger := iBreakTime;
      TransDS.Post;
    end;
    OTTransDS.Next;
  end;
  Codes.Free;
end.)";

void Add(QStringList& lines, const char* block)
{
    lines << QString::fromLatin1(block).split(u'\n');
}

// The parameter block, the shared head and the rule's variables.
QStringList Opening(const IScriptParams_OTRule& params, const char* variables)
{
    QStringList l;
    l << QStringLiteral("(*") << params.GetText() << QStringLiteral("*)") << QString();
    Add(l, kHead);
    Add(l, variables);
    Add(l, kProcedures);
    return l;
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

QString Closing(QStringList lines)
{
    Add(lines, kMainLoop);
    lines << QString();
    return LeaveScript::Stamp(lines);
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

    QStringList l = Opening(block, kTierVariables);
    Add(l, kTierProcessTransHead);
    for (int k = 0; k < 3; ++k)
        l << QStringLiteral("      %1: if iTierBalance = 0 then iTierBalance := %2;").arg(k + 1).arg(maxOT[k]);
    Add(l, kTierProcessTransTail);
    Add(l, kMainHead);
    l << QStringLiteral("  iMaxOTBalance := %1 + %2 + %3;").arg(maxOT[0]).arg(maxOT[1]).arg(maxOT[2])
      << QStringLiteral("  iTierBalance := 0;") << QStringLiteral("  iTier := 1;") << AllowAdHocLine(block.GetAllowAdHoc())
      << QStringLiteral("  OTTransDS.First;")
      << QStringLiteral("  dOTStart := DateOf(OTTransDS.FindField('TransDate').AsDateTime) + %1;").arg(EncodeTimeText(*start));
    return Closing(l);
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

    QStringList l = Opening(block, kClockTimeVariables);
    Add(l, kClockTimeProcedures);
    Add(l, kMainHead);
    l << QStringLiteral("  OTTransDS.First;") << QStringLiteral("  dOTStart := OTTransDS.FindField('TransDate').AsDateTime;");
    for (const std::optional<TDateTime>& start : starts)
        if (start)
            l << QStringLiteral("  AddOTStart(DateOf(dOTStart) + %1);").arg(EncodeTimeText(*start));
    l << QStringLiteral("  iPeriodBalance := %1;").arg(block.GetMaxOT()) << QStringLiteral("  iPeriodDuration := 0;")
      << QStringLiteral("  iPeriod := 0;") << AllowAdHocLine(block.GetAllowAdHoc())
      << QStringLiteral("  dOTStart := Starts[0];");
    return Closing(l);
}
