/*
 * Rewrites stored payroll data while a database is upgraded: children out of tax categories,
 * contribution rates, mobile numbers, leave scripts and the first overtime codes. The steps do not
 * call each other; each is started by its exported upgrade function. None of them opens or commits
 * a transaction, so the caller must hold one. The simple steps read a table and update it by key,
 * while the leave and overtime steps also create scripts through the broker and store the GUID
 * they get back.
 */
#include "Payroll.Upgrade.Migrations.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DIY.Scripts.h"
#include "Exact.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.CalcBF.h"
#include "Leave.Script.EntitlePolicy.h"
#include "Payroll.Intf.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.Shipped.Scripts.h"
#include "TA.OTRule.h"

// Derives the number of children from each row's tax category and lets the generator turn it into
// child records, one insert each. Nothing looks for rows already there, so a second run would add
// the children again; the caller commits it together with the version script for that reason.
void TUpgrade_PT_Info_Child::Execute(const IDBConnectionPtr& c)
{
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT PRKey, Employee, TaxCategory FROM PT_INFO")); !ds->Eof(); ds->Next()) {
        const Currency children = TPCBCategory::ChildrenOf(ds->Field(2)->AsString());
        for (const IChildPtr& child : TChildGenerator::Execute(children)) {
            // Employee is copied from the parent row beside PRKey, and AutoPost and RefKey start
            // at 0.
            c->Execute(QStringLiteral("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, Employee, AutoPost, RefKey, TaxCode, Rate) VALUES (?, ?, ?, 0, 0, ?, ?)"),
                { c->NextValue(QStringLiteral("PT_INFO_CHILD")), ds->Field(0)->AsInt64(), ds->Field(1)->AsString(), child->GetTaxCode(),
                    child->GetRate() });
        }
    }
}

namespace {

// The number before a rate's "%"; 0 for a text that is no number.
Currency UpgradePercent(const QString& rate, bool trim)
{
    // Drops the last character without looking at it, so the callers test for "%" first. With
    // trim, "11 %" becomes "11 " and then "11".
    QString number = rate.left(rate.size() - 1);
    if (trim)
        number = number.trimmed();
    Currency value;
    return Currency::TryParse(number, value) ? value : Currency();
}

struct TUpgradeRates {
    int64_t Key;
    QString Employee, Employer;
};

// Copies the whole table into memory before returning, so the updates of both rate steps run after
// this query has been read to its end.
std::vector<TUpgradeRates> UpgradeReadRates(const IDBConnectionPtr& c)
{
    std::vector<TUpgradeRates> rows;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, EE_EPFRate, ER_EPFRate FROM PR_CONTRIB")); !ds->Eof(); ds->Next())
        rows.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->AsString(), ds->Field(2)->AsString() });
    return rows;
}

} // namespace

// Replaces a percentage at or below the statutory one with 'A'. The employee's and the employer's
// rates are judged apart, so one row may have either, both or neither changed.
void Upgrade88::TUpgrade_Contribution_EPFRate::Execute(const IDBConnectionPtr& c)
{
    // If the statutory text were "11%", "8%" and "11%" would pass, while "12%" and a bare "11"
    // would not. The statutory text loses its last character too, so it must also end in "%".
    const auto statutoryOrLess = [](const QString& rate, const char* statutory) {
        const QString s = QString::fromLatin1(statutory);
        return rate.endsWith(u'%') && UpgradePercent(s, true) >= UpgradePercent(rate, true);
    };
    for (const TUpgradeRates& row : UpgradeReadRates(c)) {
        if (statutoryOrLess(row.Employee, EmployeeRate2018))
            c->Execute(QStringLiteral("UPDATE PR_CONTRIB SET EE_EPFRate = 'A' WHERE AutoKey = ?"), { row.Key });
        if (statutoryOrLess(row.Employer, EmployerRate2018))
            c->Execute(QStringLiteral("UPDATE PR_CONTRIB SET ER_EPFRate = 'A' WHERE AutoKey = ?"), { row.Key });
    }
}

// Halves the percentages that reach the limit and leaves the other texts as they are. A halved
// rate is not marked as such, so a second run could halve it again.
void Upgrade94::TUpgrade_Contribution_EPFRate::Execute(const IDBConnectionPtr& c)
{
    // An empty result means no change: the text has no "%", or its value is below the limit. Text
    // that is no number counts as 0 and so stays. A value of 23 becomes 11.5, with the "%" put
    // back.
    const auto halved = [](const QString& rate) -> QString {
        if (!rate.endsWith(u'%'))
            return QString();
        const Currency value = UpgradePercent(rate, false);
        if (value < Currency::FromUnits(22))
            return QString();
        return (value / int64_t(2)).ToCurrency().ToString() + u'%';
    };
    for (const TUpgradeRates& row : UpgradeReadRates(c)) {
        const QString ee = halved(row.Employee), er = halved(row.Employer);
        if (!ee.isEmpty())
            c->Execute(QStringLiteral("UPDATE PR_CONTRIB SET EE_EPFRate = ? WHERE AutoKey = ?"), { ee, row.Key });
        if (!er.isEmpty())
            c->Execute(QStringLiteral("UPDATE PR_CONTRIB SET ER_EPFRate = ? WHERE AutoKey = ?"), { er, row.Key });
    }
}

// Brings a mobile number to "+6" and its local digits, or gives an empty string if it does not
// look like one. "012-345 6789" and "+60 12-345 6789" both become "+60123456789".
QString TUpgrade_Employee_Mobile::International(const QString& mobile)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    // An optional "+" and "6", then "01", a digit, and at least one more digit or dash. White
    // space must be gone before the match, since the pattern has no place for it.
    static const QRegularExpression pattern(QStringLiteral("^[\\+]?[6]?01\\d[\\d\\-]+$"));
    QString s = mobile;
    s.remove(space);
    if (!pattern.match(s).hasMatch())
        return QString();
    QString digits;
    for (QChar ch : s)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    // Dashes satisfy the pattern as well as digits do, so the length can only be judged on the
    // digits alone.
    if (digits.size() < 10 || digits.size() > 12)
        return QString();
    // After the pattern the first digit is "6" or "0", so a number without the "6" is a local one
    // starting with "01".
    if (!digits.startsWith(u'6'))
        digits.prepend(u'6');
    // The length is tested again because the "6" may have been added: twelve local digits passed
    // the first test but are thirteen now, and are refused.
    return digits.size() <= 12 ? u'+' + digits : QString();
}

// Numbers that International cannot read keep their stored text. One already converted comes out
// the same, so running this again changes nothing.
void TUpgrade_Employee_Mobile::Execute(const IDBConnectionPtr& c)
{
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, Mobile FROM HR_EMP")); !ds->Eof(); ds->Next()) {
        const QString international = International(ds->Field(1)->AsString());
        // Bound, never spliced into the statement's text.
        if (!international.isEmpty())
            c->Execute(QStringLiteral("UPDATE HR_EMP SET Mobile = ? WHERE AutoKey = ?"), { international, ds->Field(0)->AsInt64() });
    }
}

// ---------------------------------------------------------------------------

namespace {

// Pairs the GUID of an old entitlement policy with the bands and the description its replacement
// script is made from.
struct TUpgradePolicy {
    const char* OldGuid;
    std::vector<TEntitlePolicy> Bands;
    const char* Description;
};

const std::vector<TUpgradePolicy>& UpgradePolicies()
{
    // A band is first year, last year and days. The bands of a policy follow each other without a
    // gap, as in 1-2, 3-4 and 5-99; the descriptions tell only the first and the last.
    static const std::vector<TUpgradePolicy> policies {
        { kShippedAnnualLeavePolicy, { { 1, 2, TBcd(8) }, { 3, 4, TBcd(12) }, { 5, 99, TBcd(16) } },
            "Annual Leave - 8 Days For 1-2 Years, 16 Days For 5 Years And Above" },
        { kShippedMedicalLeavePolicy, { { 1, 2, TBcd(14) }, { 3, 4, TBcd(18) }, { 5, 99, TBcd(22) } },
            "Medical Leave - 14 Days For 1-2 Years, 22 Days For 5 Years And Above" },
        { "{7AE51DBD-FFC4-4670-8044-C09DABF5EF71}", { { 1, 1, TBcd(14) }, { 2, 4, TBcd(18) }, { 5, 99, TBcd(22) } },
            "Medical Leave - 14 Days For 1 Year, 22 Days For 5 Years And Above" },
    };
    return policies;
}

// Serves both the fixed policies above and the bands read from stored JSON; the bands go in
// unsorted, in the order given.
QString UpgradePolicyScript(const std::vector<TEntitlePolicy>& bands)
{
    auto params = std::make_shared<TScriptParams_EntitlePolicy>();
    for (const auto& b : bands)
        params->Add(b);
    return TLeaveEntitlePolicyScript::GetScript(params);
}

} // namespace

// Replaces the old script GUIDs in the leave group rows with newly created scripts, in up to three
// columns a row. It must run before the script that drops the policy data, which it still reads.
void TUpgrade_LeaveGroup::Execute(const IDataSnapBrokerPtr& broker)
{
    const IDBConnectionPtr c = TDataSnapConnections::Of(*broker);
    // The column may be absent, and naming it in the SELECT would then fail, so the table's fields
    // are asked first.
    bool hasData = false;
    for (const auto& f : c->GetFieldDefs(QStringLiteral("LV_GROUP_DTL")))
        hasData = hasData || f.Name.compare(QLatin1String("EntitlePolicyData"), Qt::CaseInsensitive) == 0;
    struct TRow {
        int64_t Key;
        QString Policy, BF, Amount;
        QByteArray Data;
    };
    // All rows are copied before the first change. The comparisons below therefore see the old
    // GUIDs, whatever has been written since.
    std::vector<TRow> rows;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, GetEntitlePolicy, CalcBF, CalcAmount%1 FROM LV_GROUP_DTL")
                                 .arg(hasData ? QStringLiteral(", EntitlePolicyData") : QString()));
         !ds->Eof(); ds->Next())
        rows.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsString(),
            hasData && !ds->Field(4)->IsNull() ? ds->Field(4)->AsBytes() : QByteArray() });
    // A column name cannot be a bound parameter, so it is put into the text; the callers pass only
    // literals. The GUID and the key are bound.
    const auto set = [&](int64_t key, const char* column, const QString& guid) {
        c->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET %1 = ? WHERE AutoKey = ?").arg(QLatin1String(column)), { guid, key });
    };
    for (const TRow& row : rows) {
        // S01: the old entitlement policies.
        for (const TUpgradePolicy& p : UpgradePolicies())
            if (row.Policy == QLatin1String(p.OldGuid))
                set(row.Key, "GetEntitlePolicy",
                    TDIYScripts::Create(broker, QStringLiteral("LV_ENTITLE_POLICY"), QString::fromLatin1(p.Description), UpgradePolicyScript(p.Bands)));
        // S02: the old carry forward.
        if (row.BF == QLatin1String(kShippedCarryForwardBalance))
            set(row.Key, "CalcBF",
                TDIYScripts::Create(broker, QStringLiteral("LV_CALC_BF"), QStringLiteral("Carry Forward Leave Balance From Last Year"),
                    TLeaveCalcBFScript::GetScript(std::make_shared<TScriptParams_CalcBF>())));
        // S03: the old leave amounts.
        const bool wages = row.Amount == QLatin1String(kShippedUnpaidLeaveAmount);
        // Two old scripts lead here, and they differ in the result only by the allowance setting
        // and the description.
        const bool wagesAllowance = row.Amount == u"{04D830F1-4578-4C99-9E61-8B15BF66B70A}";
        if (wages || wagesAllowance) {
            auto params = std::make_shared<TScriptParams_CalcAmount>();
            params->SetDefaultWages(true);
            params->SetDefaultAllowance(wagesAllowance);
            params->SetWorkingDaysOption(0);
            set(row.Key, "CalcAmount",
                TDIYScripts::Create(broker, QStringLiteral("LV_CALC_AMOUNT"),
                    wages ? QStringLiteral("Based On Employee Default Wages") : QStringLiteral("Based on Employee Default Wages and Default Allowance"),
                    TLeaveCalcAmountScript::GetScript(params)));
        }
        // S04: policy data kept as JSON wins over S01.
        if (row.Data.isEmpty())
            continue;
        // Bytes that are not valid JSON give a null document, which is no object, so the row keeps
        // what S01 left in it.
        const QJsonDocument doc = QJsonDocument::fromJson(row.Data);
        if (!doc.isObject() || !doc.object().value(QStringLiteral("EntitlePolicy")).isArray())
            continue;
        std::vector<TEntitlePolicy> bands;
        for (const QJsonValue& v : doc.object().value(QStringLiteral("EntitlePolicy")).toArray()) {
            const QJsonObject o = v.toObject();
            // An element lacking one of its numbers is no band.
            if (!o.value(QStringLiteral("YearFrom")).isDouble() || !o.value(QStringLiteral("YearTo")).isDouble() || !o.value(QStringLiteral("Days")).isDouble())
                continue;
            // The number is written as a one-element array and the brackets are cut off: 8.5 gives
            // "[8.5]" and then "8.5". TBcd thus parses decimal text instead of taking a binary
            // double.
            const QString days = QString::fromUtf8(QJsonDocument(QJsonArray { o.value(QStringLiteral("Days")) }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
            // Qt's toInt gives 0 for a number that is not whole, so a year of 1.5 would be stored
            // as 0.
            bands.push_back({ o.value(QStringLiteral("YearFrom")).toInt(), o.value(QStringLiteral("YearTo")).toInt(), TBcd::Parse(days) });
        }
        const QString stamp = QLocale().toString(TAppClock::Now().ToDateTime(), QLocale::ShortFormat);
        set(row.Key, "GetEntitlePolicy",
            TDIYScripts::Create(broker, QStringLiteral("LV_ENTITLE_POLICY"), QStringLiteral("System Generated Script ") + stamp, UpgradePolicyScript(bands)));
    }
}

namespace {

// One overtime rule of the office code: the detail row's values and the parameters of its script.
// Tier decides which parameters count: MaxOT, Start and Start2 without it, Max and Start with it.
struct TUpgradeOTRule {
    int DayType;
    int OTPeriod;
    const char* Session; // nullptr: none
    const char* OT1;
    const char* OT2;
    const char* OT3;
    bool Tier;
    int MaxOT;   // clock time
    int Max[3];  // tier
    QTime Start; // clock time's first start, or the tier's start
    QTime Start2;
    const char* Description;
};

// The second rule, for example, starts at 18:30 with tier limits of 60, 120 and 60; its MaxOT of 0
// is not read.
const TUpgradeOTRule kUpgradeOTRules[] = {
    { 3, 2, "----", "HW15", nullptr, nullptr, false, 180, {}, QTime(6, 0), QTime(), "Clock Time" },
    { 3, 3, "----", "HW15", "HW15", "HW15", true, 0, { 60, 120, 60 }, QTime(18, 30), QTime(), "Tier" },
    { 3, 4, "----", "HW15", nullptr, nullptr, false, 60, {}, QTime(13, 0), QTime(), "Clock Time" },
    { 1, 1, nullptr, "HW15", "HW15", nullptr, false, 480, {}, QTime(9, 0), QTime(14, 0), "Clock Time" },
    { 2, 1, nullptr, "HW15", "HW15", "HW15", true, 0, { 120, 360, 60 }, QTime(9, 0), QTime(), "Tier" },
};

// 30 December 1899 is day zero of Delphi's date values, so the result holds only a time of day:
// 06:00 is 0.25.
TDateTime UpgradeTime(QTime t)
{
    return TDateTime::FromDateTime(QDateTime(QDate(1899, 12, 30), t));
}

// Builds the parameter object of the rule's kind and has the script text generated from it. The
// option set on it must match the object's type.
QString UpgradeOTScript(const TUpgradeOTRule& r)
{
    if (r.Tier) {
        auto p = std::make_shared<TScriptParams_OTRule_Tier>();
        p->SetOTStart(UpgradeTime(r.Start));
        p->SetMaxOT1(r.Max[0]);
        p->SetMaxOT2(r.Max[1]);
        p->SetMaxOT3(r.Max[2]);
        p->SetOTRuleOption(or_Tier);
        return TWorkOTRule_Script::GetScript(p);
    }
    auto p = std::make_shared<TScriptParams_OTRule_ClockTime>();
    p->SetMaxOT(r.MaxOT);
    p->SetOTStart1(UpgradeTime(r.Start));
    // A default QTime is invalid, so a rule with one start leaves the second unset. Only the rule
    // with 09:00 and 14:00 sets both.
    if (r.Start2.isValid())
        p->SetOTStart2(UpgradeTime(r.Start2));
    p->SetOTRuleOption(or_ClockTime);
    return TWorkOTRule_Script::GetScript(p);
}

} // namespace

// Adds two overtime codes: a default one without details, and "Office Work" with a detail row for
// each rule of the table. The tables must exist by then, and nothing checks whether the codes are
// already there.
void TUpgrade_WorkOT::Execute(const IDataSnapBrokerPtr& broker)
{
    {
        // The default code has a binding of its own, saved and released before the second one is
        // opened.
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("TA.WorkOT.OPF"));
        const IBOPtr ot = b->Append();
        ot->SetFieldValue(QStringLiteral("Code"), TVariant(QStringLiteral("----")));
        ot->SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("Default Work OT")));
        ot->SetFieldValue(QStringLiteral("IsDefault"), TVariant(true));
        b->Save();
    }
    const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("TA.WorkOT.OPF"));
    const IBOPtr ot = b->Append();
    ot->SetFieldValue(QStringLiteral("Code"), TVariant(QStringLiteral("Office Work")));
    ot->SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("Office Work")));
    ot->SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
    const IBOPtr detail = ot->Find(QStringLiteral("WorkOTDetail"));
    // The same detail object seen through another interface: rows adds and posts records, while
    // detail sets the fields of the current one.
    const auto rows = IntfCast<IDataStoreController>(detail);
    for (const TUpgradeOTRule& r : kUpgradeOTRules) {
        // The script is created before its row is appended, because the row stores the script's
        // GUID.
        const QString guid = TDIYScripts::Create(broker, QStringLiteral("TA_OT_RULE"), QString::fromLatin1(r.Description), UpgradeOTScript(r));
        rows->Append();
        detail->SetFieldValue(QStringLiteral("DayType"), TVariant(r.DayType));
        detail->SetFieldValue(QStringLiteral("OTPeriod"), TVariant(r.OTPeriod));
        // A null pointer in the table means the field is not set at all, which differs from the
        // session "----" that the first three rules carry.
        if (r.Session)
            detail->SetFieldValue(QStringLiteral("Session"), TVariant(QString::fromLatin1(r.Session)));
        detail->SetFieldValue(QStringLiteral("MinOT"), TVariant(15));
        detail->SetFieldValue(QStringLiteral("OT1"), TVariant(QString::fromLatin1(r.OT1)));
        if (r.OT2)
            detail->SetFieldValue(QStringLiteral("OT2"), TVariant(QString::fromLatin1(r.OT2)));
        if (r.OT3)
            detail->SetFieldValue(QStringLiteral("OT3"), TVariant(QString::fromLatin1(r.OT3)));
        detail->SetFieldValue(QStringLiteral("OTRule"), TVariant(guid));
        // Closes the row begun by Append; its fields must be set between the two calls.
        rows->Post();
    }
    // Saved once, after the last rule, so the code and its detail rows go to the store together.
    b->Save();
}
