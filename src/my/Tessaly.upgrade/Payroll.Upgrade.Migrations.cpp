#include "Payroll.Upgrade.Migrations.h"

#include <QtCore/QRegularExpression>

#include "Exact.h"
#include "Payroll.Intf.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.PCBCategory.h"

void TUpgrade_PT_Info_Child::Execute(const IDBConnectionPtr& c)
{
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT PRKey, Employee, TaxCategory FROM PT_INFO")); !ds->Eof(); ds->Next()) {
        const Currency children = TPCBCategory::ChildrenOf(ds->Field(2)->AsString());
        for (const IChildPtr& child : TChildGenerator::Execute(children)) {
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

std::vector<TUpgradeRates> UpgradeReadRates(const IDBConnectionPtr& c)
{
    std::vector<TUpgradeRates> rows;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, EE_EPFRate, ER_EPFRate FROM PR_CONTRIB")); !ds->Eof(); ds->Next())
        rows.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->AsString(), ds->Field(2)->AsString() });
    return rows;
}

} // namespace

void Upgrade88::TUpgrade_Contribution_EPFRate::Execute(const IDBConnectionPtr& c)
{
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

void Upgrade94::TUpgrade_Contribution_EPFRate::Execute(const IDBConnectionPtr& c)
{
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

QString TUpgrade_Employee_Mobile::International(const QString& mobile)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    static const QRegularExpression pattern(QStringLiteral("^[\\+]?[6]?01\\d[\\d\\-]+$"));
    QString s = mobile;
    s.remove(space);
    if (!pattern.match(s).hasMatch())
        return QString();
    QString digits;
    for (QChar ch : s)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    if (digits.size() < 10 || digits.size() > 12)
        return QString();
    if (!digits.startsWith(u'6'))
        digits.prepend(u'6');
    return digits.size() <= 12 ? u'+' + digits : QString();
}

void TUpgrade_Employee_Mobile::Execute(const IDBConnectionPtr& c)
{
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT AutoKey, Mobile FROM HR_EMP")); !ds->Eof(); ds->Next()) {
        const QString international = International(ds->Field(1)->AsString());
        // Bound, never spliced into the statement's text.
        if (!international.isEmpty())
            c->Execute(QStringLiteral("UPDATE HR_EMP SET Mobile = ? WHERE AutoKey = ?"), { international, ds->Field(0)->AsInt64() });
    }
}
