#include "Payroll.Migration.EMAS.h"

#include <QtCore/QLocale>

#include "App.DBF.h"
#include "Payroll.ResStr.Common.h"

namespace {

const std::pair<const char*, const char*> kEMASBanks[] = {
    { "PHBM", "PHBMMY" }, { "MFBB", "MFBBMY" }, { "ARBK", "ARBKMY" }, { "BIMB", "BIMBMY" }, { "BKRM", "BKRMMY" }, { "BMMB", "BMMBMY" },
    { "BOFA", "BOFAMY" }, { "BSNA", "BSNAMY" }, { "CIMB", "CIBBMY" }, { "CITI", "CITIMY" }, { "DEUT", "DEUTMY" }, { "HLBB", "HLBBMY" },
    { "HSBC", "HBMBMY" }, { "MBBE", "MBBEMY" }, { "OCBC", "OCBCMY" }, { "PBBE", "PBBEMY" }, { "RHBB", "RHBBMY" }, { "SCBL", "SCBLMY" },
    { "ABNA", "ABNAMY" }, { "UOVB", "UOVBMY" },
};

struct TEMASCodeTable {
    const char* Table;
    const char* Binding;
    const TResStr* Header;
};

const TEMASCodeTable kEMASCodeTables[] = {
    { "PBRANCH", "HR.Branch.OPF", &rc_ImportBranch },
    { "PDEPT", "HR.Department.OPF", &rc_ImportDepartment },
    { "PGROUP", "HR.Group.OPF", &rc_ImportHRGroup },
    { "PJOB", "HR.Job.OPF", &rc_ImportJob },
    { "PRACE", "HR.Race.OPF", &rc_ImportRace },
    { "PALLOW", "Payroll.Allowance.OPF", &rc_ImportAllowance },
};

QString EMASDate(TDateTime d)
{
    return QLocale::c().toString(d.ToDate(), QStringLiteral("dd-MMM-yyyy"));
}

} // namespace

QString TDataImport_EMAS::BankCode(const QString& emasBank)
{
    for (const auto& [from, to] : kEMASBanks)
        if (emasBank == QLatin1String(from))
            return QString::fromLatin1(to);
    return QString();
}

TDataImport_EMAS::TDateCheck TDataImport_EMAS::CheckDates(TDateTime joined, TDateTime confirm, TDateTime resigned)
{
    TDateCheck check;
    QStringList notes;
    TDateTime reference = joined;
    if (confirm > TDateTime()) {
        if (confirm < reference)
            notes << QStringLiteral("Confirm Date: %1").arg(EMASDate(confirm));
        else {
            check.ConfirmDate = confirm;
            reference = confirm;
        }
    }
    if (resigned > TDateTime()) {
        if (resigned < reference)
            notes << QStringLiteral("Resigned Date: %1").arg(EMASDate(resigned));
        else
            check.ResignDate = resigned;
    }
    check.Notes = notes.join(QStringLiteral(", "));
    return check;
}

void TDataImport_EMAS::ImportData(const QString& folder, const IDataSnapBrokerPtr& broker)
{
    for (const TEMASCodeTable& s : kEMASCodeTables) {
        Progress(LoadResString(*s.Header));
        const TDBFTable t = TDBFTable::ReadFrom(folder, QString::fromLatin1(s.Table));
        int count = 0;
        for (int r = 0; r < t.RecordCount(); ++r) {
            const QString code = MigrationText(t.Text(r, QStringLiteral("Code")));
            const QString description = MigrationText(t.Text(r, QStringLiteral("Desc")));
            count += CreateWhenAbsent(broker, QString::fromLatin1(s.Binding), code, FormatResString(rc_Import, { code }),
                [&](IBO& bo) { bo.SetFieldValue(QStringLiteral("Description"), TVariant(description)); });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    Progress(LoadResString(rc_ImportEmployee));
    const TDBFTable t = TDBFTable::ReadFrom(folder, QStringLiteral("EMPLOYEE"));
    int count = 0;
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QString code = MigrationText(t.Text(r, QStringLiteral("Employee")));
        count += CreateWhenAbsent(broker, QStringLiteral("HR.Employee.OPF"), code, FormatResString(rc_Import, { code }), [&](IBO& e) {
            const auto text = [&](const char* field, const char* column) {
                e.SetFieldValue(QString::fromLatin1(field), TVariant(MigrationText(t.Text(r, QString::fromLatin1(column)))));
            };
            const auto trimmedIfAny = [&](const char* field, const char* column) {
                const QString v = t.Text(r, QString::fromLatin1(column)).trimmed();
                if (!v.isEmpty())
                    e.SetFieldValue(QString::fromLatin1(field), TVariant(v));
            };
            text("Name", "Name");
            text("NewIC", "NewIC");
            text("OldIC", "OldIC");
            text("Passport", "Passport");
            const QString sex = MigrationText(t.Text(r, QStringLiteral("Sex")));
            if (sex == u"M" || sex == u"F")
                e.SetFieldValue(QStringLiteral("Gender"), TVariant(sex));
            e.SetFieldValue(QStringLiteral("DOB"), TVariant(t.Value(r, QStringLiteral("DTBirth")).AsDateTime()));
            trimmedIfAny("Race", "Race");
            const QString marital = MigrationText(t.Text(r, QStringLiteral("Marital"))).toUpper();
            if (marital == u"S" || marital == u"M" || marital == u"D" || marital == u"W")
                e.SetFieldValue(QStringLiteral("MaritalStatus"), TVariant(marital));
            text("Address1", "Add1");
            text("Address2", "Add2");
            text("Address3", "Add3");
            text("Phone1", "Phone");
            const TDateTime joined = t.Value(r, QStringLiteral("Joined")).AsDateTime();
            if (joined > TDateTime())
                e.SetFieldValue(QStringLiteral("JoinDate"), TVariant(joined));
            const TDateCheck dates = CheckDates(joined, t.Value(r, QStringLiteral("Confirm")).AsDateTime(), t.Value(r, QStringLiteral("Resgined")).AsDateTime());
            if (dates.ConfirmDate > TDateTime())
                e.SetFieldValue(QStringLiteral("ConfirmDate"), TVariant(dates.ConfirmDate));
            if (dates.ResignDate > TDateTime())
                e.SetFieldValue(QStringLiteral("ResignDate"), TVariant(dates.ResignDate));
            if (!dates.Notes.isEmpty())
                e.SetFieldValue(QStringLiteral("Name2"), TVariant(dates.Notes));
            trimmedIfAny("Job", "Job");
            trimmedIfAny("Branch", "Branch");
            trimmedIfAny("Department", "Dept");
            trimmedIfAny("HRGroup", "Group");
            e.SetFieldValue(QStringLiteral("Wages"), TVariant(t.Value(r, QStringLiteral("Basic")).AsCurrency()));
            const QString bank = BankCode(MigrationText(t.Text(r, QStringLiteral("Bank"))));
            if (!bank.isEmpty())
                e.SetFieldValue(QStringLiteral("Bank"), TVariant(bank));
            text("BankAccNo", "Bank_Ac");
            text("EPFNo", "EPF");
            text("SOCSONo", "SOCSO");
            text("TaxNo", "IncomeTax");
            text("Mobile", "HPhone");
            const int64_t children = t.Value(r, QStringLiteral("Child")).AsInt64();
            for (int64_t c = 0; c < children; ++c)
                AppendDetail(e, QStringLiteral("Child"), [](IBO&) {});
        });
    }
    Progress(FormatResString(rc_RecordsImported, { count }));
}
