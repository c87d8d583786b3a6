#include "Payroll.Migration.AutoCount.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "App.ClientDataSet.h"
#include "App.Zip.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "DB.Catalogue.h"
#include "DB.Firebird.h"
#include "Payroll.ResStr.Common.h"

namespace {

// A column of a source row by name; a missing one is refused naming it.
IDSFieldPtr AutoCountField(const IDS& row, const char* table, const char* column)
{
    const IDSFieldPtr f = row.FindField(QString::fromLatin1(column));
    if (!f)
        RaiseResString(rc_BackupMissingColumn, { table, column });
    return f;
}

QString AutoCountText(const IDS& row, const char* table, const char* column)
{
    const IDSFieldPtr f = AutoCountField(row, table, column);
    return f->IsNull() ? QString() : f->AsString();
}

bool AutoCountFlag(const IDS& row, const char* table, const char* column)
{
    return AutoCountText(row, table, column).trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
}

TVariant AutoCountMoney(const IDS& row, const char* table, const char* column)
{
    const IDSFieldPtr f = AutoCountField(row, table, column);
    return TVariant(f->IsNull() ? Currency() : f->AsCurrency());
}

TDateTime AutoCountDate(const IDS& row, const char* table, const char* column)
{
    const IDSFieldPtr f = AutoCountField(row, table, column);
    return f->IsNull() ? TDateTime() : f->AsDateTime();
}

struct TAutoCountMap {
    const char* Source;
    const char* Target;
};

void AutoCountCopy(IBO& bo, const IDS& row, const char* table, std::initializer_list<TAutoCountMap> map)
{
    for (const auto& [from, to] : map)
        bo.SetFieldValue(QString::fromLatin1(to), TVariant(AutoCountText(row, table, from)));
}

// A new record through the binding, appended whatever the company holds:
// the binding's rules decide what they refuse.
void AutoCountAppend(const IDataSnapBrokerPtr& broker, const char* key, const std::function<void(IBO&)>& set)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QString::fromLatin1(key));
    binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
    const IBOPtr bo = binding->Append();
    set(*bo);
    TDataImport_Migration::Save(*binding, *bo, QString::fromLatin1(key));
}

} // namespace

void TDataImport_AutoCount::Unpack(const QString& file)
{
    FUnpackLines.clear();
    FUnpackLines << QStringLiteral("Decrypt backup file...");
    auto copyFolder = std::make_unique<QTemporaryDir>();
    const QString zip = copyFolder->filePath(QStringLiteral("Temp.zip"));
    {
        QFile in(file), out(zip);
        if (!in.open(QIODevice::ReadOnly) || in.size() <= HeaderBytes || !in.seek(HeaderBytes) || !out.open(QIODevice::WriteOnly))
            RaiseResString(rc_BackupNotOfThisForm, { file });
        // The header is no encryption: the archive follows it as it stands.
        while (!in.atEnd()) {
            const QByteArray block = in.read(1024 * 1024);
            if (out.write(block) != block.size())
                throw EUserError(QStringLiteral("%1 cannot be copied into a temporary folder: %2").arg(file, out.errorString()));
        }
    }
    FUnpackLines << QStringLiteral("Backup file decrypted.") << QStringLiteral("Extract backup file...");
    auto folder = std::make_unique<QTemporaryDir>();
    try {
        TZipArchive::Extract(zip, folder->path());
    } catch (const EUserError&) {
        RaiseResString(rc_BackupNotOfThisForm, { file });
    }
    FUnpackLines << QStringLiteral("Backup file extracted.");
    // Each member the backup lacks is named for what it is.
    QFile id(QDir(folder->path()).filePath(QString::fromLatin1(IdentificationEntry)));
    if (!id.open(QIODevice::ReadOnly))
        RaiseResString(rc_BackupMemberMissing, { file, QString::fromLatin1(IdentificationEntry), QStringLiteral("the company's identification") });
    if (!QFileInfo(QDir(folder->path()).filePath(QString::fromLatin1(BackupEntry))).isFile())
        RaiseResString(rc_BackupMemberMissing, { file, QString::fromLatin1(BackupEntry), QStringLiteral("the database backup") });
    FCompanyName.clear();
    FRemark.clear();
    FDatabaseFile.clear();
    for (const QString& line : QString::fromLocal8Bit(id.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (name == u"CompanyName")
            FCompanyName = value;
        else if (name == u"Remark")
            FRemark = value;
        else if (name == u"DatabaseFileName")
            FDatabaseFile = value;
    }
    // Only the name of the database file counts, never a path it gives.
    FDatabaseFile = QFileInfo(QString(FDatabaseFile).replace(u'\\', u'/')).fileName();
    if (FDatabaseFile.isEmpty() || FDatabaseFile.startsWith(u'.'))
        FDatabaseFile = QStringLiteral("source.fdb");
    FFolder = std::move(folder);
    FUnpacked = file;
}

QString TDataImport_AutoCount::Question() const
{
    return FormatResString(rc_ImportDataFor, { FCompanyName, FRemark });
}

bool TDataImport_AutoCount::Prepare(const QString& file)
{
    Unpack(file);
    return TQuestions::Current()->Ask(TQuestionKind::Confirmation, Question(), qb_Yes | qb_No) == qb_Yes;
}

void TDataImport_AutoCount::ImportData(const QString& file, const IDataSnapBrokerPtr& broker)
{
    if (FUnpacked != file || !FFolder)
        Unpack(file);
    for (const QString& line : FUnpackLines)
        Progress(line);
    const QDir folder(FFolder->path());
    // The copy is restored in the import's own temporary folder and is
    // never opened with its database triggers, nor read before its code is
    // removed: a backup is outside input, and its code would run as this
    // program with the user's rights.
    TDBConnectionParams params = TDBConnectionParams::FromSettings(folder.filePath(FDatabaseFile));
    params.NoDatabaseTriggers = true;
    Progress(QStringLiteral("Restore backup file..."));
    TFBRestoreOptions restore;
    restore.InactiveIndexes = true;
    restore.Line = [this](const QString& line) { Progress(line); };
    try {
        TFBDatabase::Restore(folder.filePath(QString::fromLatin1(BackupEntry)), params, restore);
    } catch (const EDBError& e) {
        RaiseResString(rc_BackupDamaged, { file, e.EngineText().section(u'\n', 0, 0).trimmed() });
    }
    Progress(QStringLiteral("Backup file restored."));
    const QStringList removed = RemoveCarriedCode(params, file);
    if (!removed.isEmpty())
        Progress(FormatResString(rc_BackupCodeRemoved, { removed.join(QStringLiteral(", ")) }));
    const IDBConnectionPtr source = TFBDatabase::Open(params);
    try {
        CheckSourceTables(source, file);
        ImportSource(source, broker);
    } catch (...) {
        source->Close();
        throw;
    }
    source->Close();
}

QStringList TDataImport_AutoCount::RemoveCarriedCode(const TDBConnectionParams& params, const QString& file)
{
    TESSALY_ASSERT(params.NoDatabaseTriggers, "a copy from outside is opened without its database triggers");
    const IDBConnectionPtr c = TFBDatabase::Open(params);
    QStringList removed;
    try {
        // One object depends on another (a view on a function, a procedure
        // on a procedure): each pass drops what nothing needs any more.
        for (bool progress = true; progress;) {
            progress = false;
            for (const TDBStoredCode& o : DBStoredCode(c)) {
                try {
                    DBDropStoredCode(c, o);
                    removed << o.Text();
                    progress = true;
                } catch (const EDBError&) {
                    // Still needed by another object: the next pass.
                }
            }
        }
        QStringList kept;
        for (const TDBStoredCode& o : DBStoredCode(c))
            kept << o.Text();
        if (!kept.isEmpty())
            RaiseResString(rc_BackupCodeKept, { file, kept.join(QStringLiteral(", ")) });
    } catch (...) {
        c->Close();
        throw;
    }
    c->Close();
    return removed;
}

void TDataImport_AutoCount::CheckSourceTables(const IDBConnectionPtr& source, const QString& file)
{
    // Base tables of the copy only: never a view, nor a table whose rows
    // are another file's (an external table).
    for (const char* table : { "PROFILE", "BANK", "DEPT", "RACE", "ALLOWANCE", "DEDUCTION", "EMPLOYEE" }) {
        if (!DBIsBaseTable(source, QString::fromLatin1(table)))
            RaiseResString(rc_BackupNoTable, { file, QString::fromLatin1(table) });
    }
}

void TDataImport_AutoCount::ImportSource(const IDBConnectionPtr& source, const IDataSnapBrokerPtr& broker)
{
    // The company profile: the one record overwritten from the first row.
    Progress(LoadResString(rc_ImportProfile));
    {
        const IDSPtr row = DBTableRows(source, QStringLiteral("PROFILE"));
        int count = 0;
        if (!row->Eof()) {
            Progress(QStringLiteral("Importing %1").arg(AutoCountText(*row, "PROFILE", "CompanyName")));
            const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"));
            binding->Params().Set(QStringLiteral("AutoKey"), TVariant(int64_t(1)));
            const IBOPtr profile = binding->Load();
            profile->BeginUpdate();
            AutoCountCopy(*profile, *row, "PROFILE",
                { { "CompanyName", "CompanyName" }, { "ShortName", "CompanyAlias" }, { "RegNo", "BRN" }, { "Remark", "Remark" }, { "Address1", "Address1" },
                    { "Address2", "Address2" }, { "Address3", "Address3" }, { "Address4", "Address4" }, { "Phone1", "Phone1" }, { "Phone2", "Phone2" },
                    { "Fax1", "Fax1" }, { "BizNature", "BizNature" }, { "EPFNo", "EPF_EmployerNo" }, { "EPFAddr1", "EPF_Addr1" }, { "EPFAddr2", "EPF_Addr2" },
                    { "EPFAddr3", "EPF_Addr3" }, { "EPFAddr4", "EPF_Addr4" }, { "TAXBranch", "TAX_Branch" }, { "EmployerFileNo", "TAX_EmployerNo" },
                    { "TAXAddr1", "TAX_Addr1" }, { "TAXAddr2", "TAX_Addr2" }, { "TAXAddr3", "TAX_Addr3" }, { "TAXAddr4", "TAX_Addr4" },
                    { "SOCSONo", "SOC_EmployerNo" }, { "SOCSOAddr1", "SOC_Addr1" }, { "SOCSOAddr2", "SOC_Addr2" }, { "SOCSOAddr3", "SOC_Addr3" },
                    { "SOCSOAddr4", "SOC_Addr4" }, { "ContactPerson", "Officer_Name" }, { "ContactICNo", "Officer_IC" },
                    { "ContactPosition", "Officer_JobTitle" } });
            const IDSFieldPtr logo = AutoCountField(*row, "PROFILE", "Logo");
            profile->SetFieldValue(QStringLiteral("Logo"), logo->IsNull() ? TVariant() : TVariant(logo->AsBytes()));
            profile->EndUpdate();
            TDataImport_Migration::Save(*binding, *profile, QStringLiteral("Payroll.Profile.OPF"));
            count = 1;
        }
        // A backup without a profile row leaves the company's profile as it is.
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    Progress(LoadResString(rc_ImportPaymentMethod));
    {
        int count = 0;
        for (IDSPtr row = DBTableRows(source, QStringLiteral("BANK")); !row->Eof(); row->Next(), ++count) {
            Progress(QStringLiteral("Importing %1").arg(AutoCountText(*row, "BANK", "BankName")));
            AutoCountAppend(broker, "Payroll.PaymentMethod.OPF", [&](IBO& pm) {
                AutoCountCopy(pm, *row, "BANK", { { "BankCode", "Code" }, { "BankName", "Description" }, { "BankAccNo", "BankAccNo" } });
                const IDSFieldPtr ecp = AutoCountField(*row, "BANK", "ECPDetail");
                if (ecp->IsNull() || ecp->AsBytes().isEmpty())
                    return;
                const TClientDataSetPacket detail = TClientDataSetPacket::Read(ecp->AsBytes(), QStringLiteral("BANK.ECPDetail"));
                if (detail.RecordCount() == 0)
                    return;
                for (const auto& [from, to] : { TAutoCountMap { "Address1", "Address1" }, TAutoCountMap { "Address2", "Address2" },
                         TAutoCountMap { "Address3", "Address3" }, TAutoCountMap { "Address4", "Address4" }, TAutoCountMap { "BranchName", "Branch" },
                         TAutoCountMap { "ContactPerson", "ContactPerson" }, TAutoCountMap { "Phone", "Phone1" }, TAutoCountMap { "Fax", "Fax1" } })
                    pm.SetFieldValue(QString::fromLatin1(to), TVariant(detail.Value(0, QString::fromLatin1(from)).AsString()));
            });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    struct TCodeStep {
        const TResStr* Header;
        const char* Table;
        const char* Key;
        const char* CodeColumn;
    };
    const TCodeStep codeSteps[] = {
        { &rc_ImportDepartment, "DEPT", "HR.Department.OPF", "DeptCode" },
        { &rc_ImportRace, "RACE", "HR.Race.OPF", "Race" },
    };
    for (const TCodeStep& s : codeSteps) {
        Progress(LoadResString(*s.Header));
        int count = 0;
        for (IDSPtr row = DBTableRows(source, QLatin1String(s.Table)); !row->Eof(); row->Next(), ++count) {
            Progress(QStringLiteral("Importing %1").arg(AutoCountText(*row, s.Table, "Description")));
            AutoCountAppend(broker, s.Key, [&](IBO& bo) { AutoCountCopy(bo, *row, s.Table, { { s.CodeColumn, "Code" }, { "Description", "Description" } }); });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    struct TItemStep {
        const TResStr* Header;
        const char* Table;
        const char* Key;
        bool Overtime;
    };
    const TItemStep itemSteps[] = {
        { &rc_ImportAllowance, "ALLOWANCE", "Payroll.Allowance.OPF", true },
        { &rc_ImportDeduction, "DEDUCTION", "Payroll.Deduction.OPF", false },
    };
    for (const TItemStep& s : itemSteps) {
        Progress(LoadResString(*s.Header));
        int count = 0;
        for (IDSPtr row = DBTableRows(source, QLatin1String(s.Table)); !row->Eof(); row->Next(), ++count) {
            Progress(QStringLiteral("Importing %1").arg(AutoCountText(*row, s.Table, "Description")));
            AutoCountAppend(broker, s.Key, [&](IBO& bo) {
                AutoCountCopy(bo, *row, s.Table, { { "Code", "Code" }, { "Description", "Description" } });
                bo.SetFieldValue(QStringLiteral("Rate"), AutoCountMoney(*row, s.Table, "Amount"));
                bo.SetFieldValue(QStringLiteral("EPF"), TVariant(AutoCountFlag(*row, s.Table, "EPF")));
                bo.SetFieldValue(QStringLiteral("SOCSO"), TVariant(AutoCountFlag(*row, s.Table, "SOCSO")));
                bo.SetFieldValue(QStringLiteral("PCB"), TVariant(AutoCountFlag(*row, s.Table, "TAX")));
                if (s.Overtime)
                    bo.SetFieldValue(QStringLiteral("OT"), TVariant(AutoCountFlag(*row, s.Table, "OVERTIME")));
            });
        }
        Progress(FormatResString(rc_RecordsImported, { count }));
    }

    Progress(LoadResString(rc_ImportEmployee));
    int count = 0;
    for (IDSPtr row = DBTableRows(source, QStringLiteral("EMPLOYEE")); !row->Eof(); row->Next(), ++count) {
        const IDS& r = *row;
        const char* const t = "EMPLOYEE";
        Progress(QStringLiteral("Importing %1").arg(AutoCountText(r, t, "Name")));
        AutoCountAppend(broker, "HR.Employee.OPF", [&](IBO& e) {
            const auto text = [&](const char* to, const char* from) { e.SetFieldValue(QString::fromLatin1(to), TVariant(AutoCountText(r, t, from))); };
            const auto textIfAny = [&](const char* to, const char* from) {
                const QString v = AutoCountText(r, t, from);
                if (!v.isEmpty())
                    e.SetFieldValue(QString::fromLatin1(to), TVariant(v));
            };
            const auto dateIfAny = [&](const char* to, const char* from) {
                const TDateTime d = AutoCountDate(r, t, from);
                if (d > TDateTime())
                    e.SetFieldValue(QString::fromLatin1(to), TVariant(d));
            };
            text("Code", "EmpNo");
            text("Name", "Name");
            text("Gender", "Sex");
            e.SetFieldValue(QStringLiteral("DOB"), TVariant(AutoCountDate(r, t, "DOB")));
            text("Address1", "Addr1");
            text("Address2", "Addr2");
            text("Address3", "Addr3");
            text("Address4", "Addr4");
            text("Phone1", "PhoneNo");
            text("Mobile", "MobileNo");
            text("NewIC", "NewICNo");
            text("OldIC", "OldICNo");
            text("Passport", "PassportNo");
            text("ImmigrationNo", "ImmigrationNo");
            text("Department", "DeptCode");
            textIfAny("Nationality", "CountryCode");
            textIfAny("Race", "Race");
            text("JobTitle", "JobTitle");
            dateIfAny("JoinDate", "JoinDate");
            dateIfAny("ConfirmDate", "ConfirmDate");
            dateIfAny("ResignDate", "ResignDate");
            const IDSFieldPtr marital = AutoCountField(r, t, "MaritalStatus");
            static const char* const kMarital[] = { "S", "M", "D", "W" };
            if (!marital->IsNull() && marital->AsInteger() >= 0 && marital->AsInteger() <= 3)
                e.SetFieldValue(QStringLiteral("MaritalStatus"), TVariant(QString::fromLatin1(kMarital[marital->AsInteger()])));
            e.SetFieldValue(QStringLiteral("Wages"), AutoCountMoney(r, t, "BasicSalary"));
            textIfAny("PaymentMethod", "BankCode");
            text("BankAccNo", "BankAccNo");
            text("EPFNo", "EPFNo");
            text("NK", "NK");
            text("Initial", "Initial");
            text("SOCSONo", "SOCSONo");
            const IDSFieldPtr socso = AutoCountField(r, t, "SOCSOType");
            if (!socso->IsNull() && (socso->AsInteger() == 0 || socso->AsInteger() == 1))
                e.SetFieldValue(QStringLiteral("SOCSOType"), TVariant(socso->AsInteger() + 1));
            text("TaxBranch", "TaxBranch");
            text("TaxNo", "TaxNo");
            text("EASerialNo", "EASerialNo");
            text("SpouseName", "SpouseName");
            text("SpouseAddress1", "SpouseAddress1");
            text("SpouseAddress2", "SpouseAddress2");
            text("SpouseAddress3", "SpouseAddress3");
            text("SpouseAddress4", "SpouseAddress4");
            text("SpousePhone1", "SpousePhoneNo");
            text("SpouseTaxBranch", "SpouseTaxBranch");
            text("SpouseTaxNo", "SpouseTaxNo");
            const QString spouseOld = AutoCountText(r, t, "SpouseOldICNo");
            e.SetFieldValue(QStringLiteral("SpouseICNo"), TVariant(spouseOld.isEmpty() ? AutoCountText(r, t, "SpouseICNo") : spouseOld));
            e.SetFieldValue(QStringLiteral("SpouseWorking"), TVariant(AutoCountFlag(r, t, "WifeWorking")));

            const int64_t children = AutoCountMoney(r, t, "TaxDeductChild").AsCurrency().Raw() / 10000;
            for (int64_t c = 0; c < children; ++c)
                AppendDetail(e, QStringLiteral("Child"), [](IBO&) {});
            struct TFixedItems {
                const char* Blob;
                const char* Detail;
                bool Overtime;
            };
            for (const TFixedItems& items : { TFixedItems { "Allowance", "Allowance", true }, TFixedItems { "Deduction", "Deduction", false } }) {
                const IDSFieldPtr blob = AutoCountField(r, t, items.Blob);
                if (blob->IsNull() || blob->AsBytes().isEmpty())
                    continue;
                const TClientDataSetPacket p = TClientDataSetPacket::Read(blob->AsBytes(), QStringLiteral("EMPLOYEE.%1").arg(QLatin1String(items.Blob)));
                for (int i = 0; i < p.RecordCount(); ++i)
                    AppendDetail(e, QString::fromLatin1(items.Detail), [&](IBO& d) {
                        d.SetFieldValue(QStringLiteral("PICode"), TVariant(p.Value(i, QStringLiteral("Code")).AsString()));
                        d.SetFieldValue(QStringLiteral("Description"), TVariant(p.Value(i, QStringLiteral("Description")).AsString()));
                        d.SetFieldValue(QStringLiteral("Rate"), TVariant(p.Value(i, QStringLiteral("Amount")).AsCurrency()));
                        d.SetFieldValue(QStringLiteral("EPF"), TVariant(p.Value(i, QStringLiteral("EPF")).AsBoolean()));
                        d.SetFieldValue(QStringLiteral("SOCSO"), TVariant(p.Value(i, QStringLiteral("SOCSO")).AsBoolean()));
                        d.SetFieldValue(QStringLiteral("PCB"), TVariant(p.Value(i, QStringLiteral("TAX")).AsBoolean()));
                        if (items.Overtime)
                            d.SetFieldValue(QStringLiteral("OT"), TVariant(p.Value(i, QStringLiteral("Overtime")).AsBoolean()));
                    });
            }
        });
    }
    Progress(FormatResString(rc_RecordsImported, { count }));
}
