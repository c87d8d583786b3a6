#include "Payroll.Migration.UBS.h"

#include "App.DBF.h"
#include "Payroll.ResStr.Common.h"

QString TDataImport_UBS::CounterCode(const char* prefix, int64_t counter)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
}

QString TDataImport_UBS::Address3(const QString& postcode, const QString& town, const QString& state)
{
    return QStringList { postcode.trimmed(), town.trimmed(), state.trimmed() }.join(u' ').trimmed();
}

QString TDataImport_UBS::DigitsOnly(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

namespace {

struct TUBSCodeTable {
    const char* Table;
    const char* CodeColumn;
    const char* DescriptionColumn;
    const char* Binding;
    const TResStr* Header;
};

const TUBSCodeTable kUBSCodeTables[] = {
    { "branch", "brcode", "brdesp", "HR.Branch.OPF", &rc_ImportBranch },
    { "category", "category", "desp", "HR.Category.OPF", &rc_ImportCategory },
    { "dept", "deptcode", "deptdesp", "HR.Department.OPF", &rc_ImportDepartment },
    { "project", "project", "desp", "HR.Project.OPF", &rc_ImportProject },
    { "race", "racecode", "racedesp", "HR.Race.OPF", &rc_ImportRace },
};

struct TUBSItemTable {
    const char* Table;
    const char* Prefix; // of the column names and of the code
    const char* CodePrefix;
    const char* Binding;
    const TResStr* Header;
    const char* OTColumn;
};

const TUBSItemTable kUBSItemTables[] = {
    { "awtable", "aw", "AL", "Payroll.Allowance.OPF", &rc_ImportAllowance, "aw_ot1" },
    { "dedtable", "ded", "DE", "Payroll.Deduction.OPF", &rc_ImportDeduction, "ded_ot" },
};

void UBSSetIfAny(IBO& bo, const char* field, const QString& value)
{
    if (!value.trimmed().isEmpty())
        bo.SetFieldValue(QString::fromLatin1(field), TVariant(MigrationText(value)));
}

void UBSSetDate(IBO& bo, const char* field, const TVariant& value)
{
    const TDateTime d = value.AsDateTime();
    if (d > TDateTime())
        bo.SetFieldValue(QString::fromLatin1(field), TVariant(d));
}

} // namespace

void TDataImport_UBS::ImportData(const QString& folder, const IDataSnapBrokerPtr& broker)
{
    for (const TUBSCodeTable& s : kUBSCodeTables) {
        Progress(LoadResString(*s.Header));
        const TDBFTable t = TDBFTable::ReadFrom(folder, QString::fromLatin1(s.Table));
        int count = 0;
        for (int r = 0; r < t.RecordCount(); ++r) {
            const QString code = MigrationText(t.Text(r, QString::fromLatin1(s.CodeColumn)));
            const QString description = MigrationText(t.Text(r, QString::fromLatin1(s.DescriptionColumn)));
            count += CreateWhenAbsent(broker, QString::fromLatin1(s.Binding), code, FormatResString(rc_Import, { description }),
                [&](IBO& bo) { bo.SetFieldValue(QStringLiteral("Description"), TVariant(description)); });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }
    for (const TUBSItemTable& s : kUBSItemTables) {
        Progress(LoadResString(*s.Header));
        const TDBFTable t = TDBFTable::ReadFrom(folder, QString::fromLatin1(s.Table));
        const QString p = QString::fromLatin1(s.Prefix);
        const bool hasEIS = t.HasField(p + QStringLiteral("_eis"));
        int count = 0;
        for (int r = 0; r < t.RecordCount(); ++r) {
            const QString description = t.Text(r, p + QStringLiteral("_desp"));
            // A counter without a description is no item.
            if (description.trimmed().isEmpty())
                continue;
            const QString code = CounterCode(s.CodePrefix, t.Value(r, p + QStringLiteral("_cou")).AsInt64());
            const auto flag = [&](const QString& column) { return TVariant(t.Value(r, column).AsInt64() == 1); };
            count += CreateWhenAbsent(broker, QString::fromLatin1(s.Binding), code, FormatResString(rc_Import, { MigrationText(description) }), [&](IBO& bo) {
                bo.SetFieldValue(QStringLiteral("Description"), TVariant(MigrationText(description)));
                bo.SetFieldValue(QStringLiteral("EPF"), flag(p + QStringLiteral("_epf")));
                bo.SetFieldValue(QStringLiteral("SOCSO"), flag(p + QStringLiteral("_socso")));
                bo.SetFieldValue(QStringLiteral("PCB"), flag(p + QStringLiteral("_tax")));
                bo.SetFieldValue(QStringLiteral("OT"), flag(QString::fromLatin1(s.OTColumn)));
                bo.SetFieldValue(QStringLiteral("HRDF"), flag(p + QStringLiteral("_hrd")));
                if (hasEIS)
                    bo.SetFieldValue(QStringLiteral("EIS"), flag(p + QStringLiteral("_eis")));
            });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    Progress(LoadResString(rc_ImportEmployee));
    const TDBFTable t = TDBFTable::ReadFrom(folder, QStringLiteral("pmast"));
    int count = 0;
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QString code = MigrationText(t.Text(r, QStringLiteral("empno")));
        const QString name = MigrationText(t.Text(r, QStringLiteral("name")));
        // The employee record: the same bindings and rules as the screen's.
        count += CreateWhenAbsent(broker, QStringLiteral("HR.Employee.OPF"), code, FormatResString(rc_Import, { name }), [&](IBO& e) {
            const auto text = [&](const char* field, const char* column) { e.SetFieldValue(QString::fromLatin1(field), TVariant(MigrationText(t.Text(r, QString::fromLatin1(column))))); };
            text("Name", "name");
            text("Address1", "add1");
            text("Address2", "add2");
            e.SetFieldValue(QStringLiteral("Address3"), TVariant(Address3(t.Text(r, QStringLiteral("postcode")), t.Text(r, QStringLiteral("town")), t.Text(r, QStringLiteral("state")))));
            text("Phone1", "phone");
            e.SetFieldValue(QStringLiteral("NewIC"), TVariant(DigitsOnly(t.Text(r, QStringLiteral("nricn")))));
            text("OldIC", "nric");
            text("Passport", "passport");
            text("Gender", "sex");
            // "S" or "M" in either case, else single; kept in the capitals the
            // employee record's rules take.
            const QString marital = MigrationText(t.Text(r, QStringLiteral("mstatus"))).toUpper();
            e.SetFieldValue(QStringLiteral("MaritalStatus"), TVariant(marital == u"M" ? marital : QStringLiteral("S")));
            text("BankAccNo", "bankaccno");
            e.SetFieldValue(QStringLiteral("Wages"), TVariant(t.Value(r, QStringLiteral("brate")).AsCurrency()));
            text("JobTitle", "jtitle");
            text("SpouseName", "sname");
            text("SpouseICNo", "snric");
            text("EPFNo", "epfno");
            text("SOCSONo", "socsono");
            text("TaxBranch", "itaxbran");
            text("TaxNo", "itaxno");
            UBSSetIfAny(e, "Branch", t.Text(r, QStringLiteral("brcode")));
            UBSSetIfAny(e, "Department", t.Text(r, QStringLiteral("deptcode")));
            UBSSetIfAny(e, "Race", t.Text(r, QStringLiteral("race")));
            UBSSetIfAny(e, "Category", t.Text(r, QStringLiteral("category")));
            UBSSetDate(e, "DOB", t.Value(r, QStringLiteral("dbirth")));
            UBSSetDate(e, "JoinDate", t.Value(r, QStringLiteral("dcomm")));
            UBSSetDate(e, "ConfirmDate", t.Value(r, QStringLiteral("dconfirm")));
            UBSSetDate(e, "ResignDate", t.Value(r, QStringLiteral("dresign")));
            const int64_t children = t.Value(r, QStringLiteral("num_child")).AsCurrency().Raw() / 10000;
            for (int64_t c = 0; c < children; ++c)
                AppendDetail(e, QStringLiteral("Child"), [](IBO&) {});
            for (int n = 1; n <= 15; ++n) {
                const QString suffix = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                const Currency allowance = t.Value(r, QStringLiteral("dbaw1") + suffix).AsCurrency();
                if (!allowance.IsZero())
                    AppendDetail(e, QStringLiteral("Allowance"), [&](IBO& a) {
                        a.SetFieldValue(QStringLiteral("PICode"), TVariant(QStringLiteral("AL") + suffix));
                        a.SetFieldValue(QStringLiteral("Rate"), TVariant(allowance));
                    });
            }
            for (int n = 1; n <= 15; ++n) {
                const QString suffix = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                const Currency deduction = t.Value(r, QStringLiteral("dbded1") + suffix).AsCurrency();
                if (!deduction.IsZero())
                    AppendDetail(e, QStringLiteral("Deduction"), [&](IBO& d) {
                        d.SetFieldValue(QStringLiteral("PICode"), TVariant(QStringLiteral("DE") + suffix));
                        d.SetFieldValue(QStringLiteral("Rate"), TVariant(deduction));
                    });
            }
        });
    }
    Progress(FormatResString(rc_RecordsImported, { count }));
}
