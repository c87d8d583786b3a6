// The year's documents through their bindings: tax receipts laid out by
// month, the last run of a period, an employee's opening balances of a year,
// and the documents' business objects.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "DB.MemDataSet.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.Records.h"

namespace {

class PayRunYearEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        for (const char* code : { "E001", "E002" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
    }
    IBOBindingPtr Binding(const QString& key, const std::vector<std::pair<const char*, TVariant>>& named)
    {
        TDBParams params;
        for (const auto& [name, value] : named)
            params.Set(QLatin1String(name), value);
        auto b = TBOBinding::New(TPersistenceClass::Multi, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        b->Params() = params;
        return b;
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    static QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QString();
    }
    static void Month(const IBOPtr& bo, int month)
    {
        const auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (bo->GetFieldValue("PayMonth").AsInteger() == month)
                return;
        throw EUserError(QStringLiteral("no month %1").arg(month));
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// A year's receipts by month: a number given where the month had none makes
// a PCB receipt whose key comes back; a change of the CP38 amount alone
// touches only the CP38 receipt; clearing number, date and amount removes
// the receipt and its key. Receipts are never added or removed as rows.
TEST_F(PayRunYearEnd, TaxReceiptsByMonth)
{
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (1, 2024, 4, 1, 'C4', '2024-05-10', 70)");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (2, 2024, 4, 0, 'P4', '2024-05-10', 900)");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, Amount) VALUES (3, 2024, 13, 0, 'P13', 5)");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, Amount) VALUES (4, 2023, 3, 0, 'P2023', 5)");
    Db->ExecuteDDL("SET GENERATOR TAX_RECEIPT TO 10");
    auto b = Binding("Tax.Receipt.OPF", { { "Year", TVariant(2024) } });
    const IBOPtr bo = b->Load();
    EXPECT_EQ(IntfCast<IDataStoreController>(bo)->RecordCount(), 12);
    Month(bo, 3);
    EXPECT_TRUE(bo->GetFieldValue("PCB_AutoKey").IsNull());
    EXPECT_TRUE(bo->GetFieldValue("PCB_DocNo").IsNull());
    Month(bo, 4);
    EXPECT_EQ(bo->GetFieldValue("CP38_DocNo").AsString(), "C4");
    EXPECT_EQ(bo->GetFieldValue("PCB_Amount").AsCurrency(), Currency::FromUnits(900));

    Month(bo, 3);
    bo->SetFieldValue("PCB_DocNo", TVariant(QStringLiteral("P3")));
    bo->SetFieldValue("PCB_Amount", TVariant(Currency::Parse(u"812.45")));
    Month(bo, 4);
    bo->SetFieldValue("CP38_Amount", TVariant(Currency::FromUnits(75)));
    b->Save();
    EXPECT_EQ(Rows("SELECT AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount FROM TAX_RECEIPT ORDER BY AutoKey"),
        "1,2024,4,1,C4,2024-05-10,75;2,2024,4,0,P4,2024-05-10,900;3,2024,13,0,P13,,5;4,2023,3,0,P2023,,5;11,2024,3,0,P3,,812.45");
    Month(bo, 3);
    EXPECT_EQ(bo->GetFieldValue("PCB_AutoKey").AsInt64(), 11);

    bo->SetFieldValue("PCB_DocNo", TVariant());
    bo->SetFieldValue("PCB_Amount", TVariant());
    b->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TAX_RECEIPT WHERE AutoKey = 11"), "0");
    EXPECT_TRUE(bo->GetFieldValue("PCB_AutoKey").IsNull());

    EXPECT_EQ(Refusal([&] { b->Append(); }), "Insert is not allowed");
    Month(bo, 4);
    EXPECT_EQ(Refusal([&] { b->Delete(); }), "Delete is not allowed");
    EXPECT_EQ(IntfCast<IDataStoreController>(bo)->RecordCount(), 12);
}

// Two clerks read the year's receipts and both change one month's: the first
// save stands, the second is refused naming the receipt and writes
// nothing, whether the first gave the month a receipt it had none of,
// changed the one it had or cleared it.
TEST_F(PayRunYearEnd, TheSecondOfTwoChangesOfAMonthsReceiptIsRefused)
{
    const struct {
        const char* Checks;
        int Month;
        std::function<void(const IBOPtr&)> First, Second;
    } cases[] = {
        { "a receipt given twice where the month had none", 3,
            [](const IBOPtr& bo) { bo->SetFieldValue("PCB_DocNo", TVariant(QStringLiteral("P3"))); },
            [](const IBOPtr& bo) { bo->SetFieldValue("PCB_DocNo", TVariant(QStringLiteral("X3"))); } },
        { "a receipt changed after another change", 4,
            [](const IBOPtr& bo) { bo->SetFieldValue("PCB_Amount", TVariant(Currency::FromUnits(901))); },
            [](const IBOPtr& bo) { bo->SetFieldValue("PCB_DocNo", TVariant(QStringLiteral("P4x"))); } },
        { "a receipt changed after it was cleared", 4,
            [](const IBOPtr& bo) {
                bo->SetFieldValue("PCB_DocNo", TVariant());
                bo->SetFieldValue("PCB_DocDate", TVariant());
                bo->SetFieldValue("PCB_Amount", TVariant());
            },
            [](const IBOPtr& bo) { bo->SetFieldValue("PCB_Amount", TVariant(Currency::FromUnits(5))); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        Db->Execute("DELETE FROM TAX_RECEIPT");
        Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, DocDate, Amount) VALUES (2, 2024, 4, 0, 'P4', '2024-05-10', 900)");
        auto mine = Binding("Tax.Receipt.OPF", { { "Year", TVariant(2024) } }), theirs = Binding("Tax.Receipt.OPF", { { "Year", TVariant(2024) } });
        const IBOPtr first = mine->Load(), second = theirs->Load();
        Month(first, c.Month);
        Month(second, c.Month);
        c.First(first);
        mine->Save();
        const QString kept = Rows("SELECT PayMonth, DocType, DocNo, Amount FROM TAX_RECEIPT ORDER BY PayMonth");
        c.Second(second);
        EXPECT_TRUE(Refusal([&] { theirs->Save(); }).contains(QStringLiteral("PCB receipt of %1/2024").arg(c.Month)));
        EXPECT_EQ(Rows("SELECT PayMonth, DocType, DocNo, Amount FROM TAX_RECEIPT ORDER BY PayMonth"), kept);
    }
}

// A receipt stored without its kind reads as the month's PCB, and one of
// two receipts of one month and kind is the one the list shows: each is
// changed as read, by its key, not refused as another user's change.
TEST_F(PayRunYearEnd, AReceiptOfNoKindOrOneOfTwoIsChangedAsRead)
{
    Db->Execute("DELETE FROM TAX_RECEIPT");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocNo, Amount) VALUES (5, 2024, 5, 'P5', 500)");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, Amount) VALUES (6, 2024, 6, 0, 'P6a', 600)");
    Db->Execute("INSERT INTO TAX_RECEIPT (AutoKey, PayYear, PayMonth, DocType, DocNo, Amount) VALUES (7, 2024, 6, 0, 'P6b', 601)");
    auto b = Binding("Tax.Receipt.OPF", { { "Year", TVariant(2024) } });
    const IBOPtr bo = b->Load();
    Month(bo, 5);
    EXPECT_EQ(bo->GetFieldValue("PCB_AutoKey").AsInt64(), 5);
    bo->SetFieldValue("PCB_Amount", TVariant(Currency::FromUnits(550)));
    Month(bo, 6);
    const int64_t shown = bo->GetFieldValue("PCB_AutoKey").AsInt64();
    bo->SetFieldValue("PCB_Amount", TVariant(Currency::FromUnits(650)));
    EXPECT_EQ(Refusal([&] { b->Save(); }), QString());
    EXPECT_EQ(Rows(QStringLiteral("SELECT AutoKey, Amount FROM TAX_RECEIPT WHERE AutoKey = 5 OR AutoKey = %1").arg(shown)),
        QStringLiteral("5,550;%1,650").arg(shown));
}

// The last run at or before a period: the largest key among the runs of
// that period or earlier (December of the year before counts for January).
TEST_F(PayRunYearEnd, LastProcessOfAPeriod)
{
    const std::tuple<int, int, int> runs[] = { { 5, 2023, 12 }, { 7, 2024, 2 }, { 6, 2024, 1 }, { 9, 2024, 5 } };
    for (const auto& [key, year, month] : runs)
        Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (?, '2024-01-31', ?, ?, 1)"), { key, month, year });
    const std::tuple<int, int, QString> cases[] = { { 2023, 11, "" }, { 2023, 12, "5" }, { 2024, 1, "6" }, { 2024, 2, "7" }, { 2024, 4, "7" },
        { 2025, 1, "9" } };
    for (const auto& [year, month, expected] : cases) {
        auto b = Binding("Payroll.LastProcess.OPF", { { "PayYear", TVariant(year) }, { "PayMonth", TVariant(month) } });
        const IBOPtr bo = b->Load();
        const auto rows = IntfCast<IDataStoreController>(bo);
        EXPECT_EQ(rows->RecordCount() ? QString::number(IntfCast<IBO_Process>(bo)->GetPRKey()) : QString(), expected) << year << "-" << month;
    }
}

// An employee's opening balances of a year: one row of columns; a save
// replaces all his rows of the year by a row per column that holds an amount
// (zakat as type ZA without a code); zero removes a row. The columns are the
// year's, whatever lists the client sends back, and the employee must exist.
TEST_F(PayRunYearEnd, OpeningBalancesReplaceTheEmployeesYear)
{
    Db->ExecuteDDL("SET GENERATOR PT_TRANS_OB TO 10");
    Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (1, 2024, 'E002', 'PC', NULL, 10)");
    Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (2, 2023, 'E001', 'PC', NULL, 10)");
    auto b = Binding("Payroll.Trans.Opening.OPF", { { "PayYear", TVariant(2024) }, { "Employee", TVariant(QStringLiteral("E001")) } });
    const IBOPtr bo = b->Load();
    const auto ob = IntfCast<IBO_OpeningPayrollTrans>(bo);
    ASSERT_EQ(IntfCast<IDataStoreController>(bo)->RecordCount(), 1);
    for (const char* field : { "WP", "PC", "TA_1500", "TD_6000", "ZAKAT", "DEPARTURE_LEVY" })
        EXPECT_TRUE(bo->GetFieldValue(QLatin1String(field)).IsNull()) << field;
    const auto records = b->Persistence()->Records();
    EXPECT_EQ(records->FieldMetadata("TD_6000"), "PayrollValueDisplayFormat");
    EXPECT_EQ(records->FieldMetadata("PC"), "PayrollValueDisplayFormat");

    ob->SetPCB_Normal(Currency::FromUnits(1200));
    b->Save();
    const QString mine = "SELECT PIType, PICode, Amount FROM PT_TRANS_OB WHERE PayYear = 2024 AND Employee = 'E001' ORDER BY PIType, PICode";
    EXPECT_EQ(Rows(mine), "PC,,1200");

    bo->SetFieldValue("ZAKAT", TVariant(Currency::FromUnits(50)));
    bo->SetFieldValue("TA_1500", TVariant(Currency::Parse(u"12.30")));
    bo->SetFieldValue("TD_6000", TVariant(Currency::FromUnits(300)));
    ob->SetEPF_Employee_Normal(Currency::FromUnits(900));
    b->Save();
    EXPECT_EQ(Rows(mine), "AL,TA.1500,12.3;EW,,900;PC,,1200;TD,TD.6000,300;ZA,,50");

    const QString keys = "SELECT AutoKey FROM PT_TRANS_OB WHERE Employee = 'E001' AND PayYear = 2024 AND PIType = 'EW'";
    const QString ewKey = Rows(keys);
    ob->SetPCB_Normal(Currency());
    b->Save();
    EXPECT_EQ(Rows(mine), "AL,TA.1500,12.3;EW,,900;TD,TD.6000,300;ZA,,50");
    EXPECT_NE(Rows(keys), ewKey);
    EXPECT_EQ(Rows("SELECT AutoKey, PayYear, Employee, Amount FROM PT_TRANS_OB WHERE AutoKey IN (1, 2) ORDER BY AutoKey"), "1,2024,E002,10;2,2023,E001,10");

    // What the client sends back in the lists is not read; an employee the
    // company does not have is refused, leaving the rows as they were.
    const auto client = b->Persistence()->Client();
    client->SetOptionalParam("TA_Fields", TVariant(QString::fromLatin1(QByteArray("PC=TD.6000").toBase64())));
    ob->SetPCB_Normal(Currency::FromUnits(5));
    b->Save();
    EXPECT_EQ(Rows(mine), "AL,TA.1500,12.3;EW,,900;PC,,5;TD,TD.6000,300;ZA,,50");
    client->SetOptionalParam("Employee", TVariant(QString::fromLatin1(QByteArray("E999").toBase64())));
    ob->SetPCB_Normal(Currency::FromUnits(6));
    EXPECT_EQ(Refusal([&] { b->Save(); }), "Employee [E999] not found, the payroll is not processed");
    EXPECT_EQ(Rows(mine), "AL,TA.1500,12.3;EW,,900;PC,,5;TD,TD.6000,300;ZA,,50");
}

// Life insurance and the retired civil servant's life insurance exclude each
// other, and the latter excludes EPF: a refused save leaves the balances.
TEST_F(PayRunYearEnd, LifeInsuranceReliefsExcludeEachOther)
{
    struct TCase {
        std::vector<std::pair<const char*, int>> Values;
        QString Refusal;
    };
    const TCase cases[] = {
        { { { "TD_6000", 100 }, { "TD_6001", 100 } },
            "You cannot enter both relief Life Insurance and Retired Civil Servant Life Insurance, you can only enter either one" },
        { { { "TD_6001", 100 }, { "EW", 10 } }, "You cannot enter both relief Retired Civil Servant Life Insurance and EPF, you can only enter either one" },
        { { { "TD_6001", 100 }, { "EA", 10 } }, "You cannot enter both relief Retired Civil Servant Life Insurance and EPF, you can only enter either one" },
        { { { "TD_6000", 100 }, { "EW", 10 } }, "" },
        { { { "TD_6001", 100 }, { "EW", 0 } }, "" },
    };
    for (const TCase& c : cases) {
        Db->Execute("DELETE FROM PT_TRANS_OB");
        Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (1, 2023, 'E001', 'PC', NULL, 10)");
        auto b = Binding("Payroll.Trans.Opening.OPF", { { "PayYear", TVariant(2023) }, { "Employee", TVariant(QStringLiteral("E001")) } });
        const IBOPtr bo = b->Load();
        for (const auto& [field, amount] : c.Values)
            bo->SetFieldValue(QLatin1String(field), TVariant(Currency::FromUnits(amount)));
        EXPECT_EQ(Refusal([&] { b->Save(); }), c.Refusal);
        if (!c.Refusal.isEmpty()) {
            EXPECT_EQ(Rows("SELECT AutoKey, PIType, Amount FROM PT_TRANS_OB"), "1,PC,10");
        }
    }
}

// The documents' new records: a run header has no key, an EA or EC record
// the employee "-" and year 0, a computed item no keys and no amount.
TEST_F(PayRunYearEnd, NewDocumentsStartEmpty)
{
    const auto bo = [](const char* key, const std::vector<std::pair<const char*, TFieldType>>& fields) {
        auto rows = TMemDataSet::New(QStringLiteral("Main"));
        for (const auto& [name, type] : fields) {
            TFieldDef d;
            d.Name = QLatin1String(name);
            d.DataType = type;
            d.Size = 20;
            if (type == TFieldType::Decimal) {
                d.Precision = 18;
                d.Scale = 4;
            }
            rows->AddField(d);
        }
        const IBOPtr made = TBOFactory::New(QLatin1String(key), TDataStore::New(rows));
        if (!made)
            throw EUserError(QStringLiteral("no business object %1").arg(QLatin1String(key)));
        IntfCast<IDataStoreController>(made)->Append();
        return made;
    };
    using F = TFieldType;
    const auto ea = IntfCast<IBO_EA>(bo("Payroll.EA.BO", { { "TransKey", F::BigInt }, { "Employee", F::String }, { "EAYear", F::Integer } }));
    EXPECT_EQ(ea->GetEmployee(), "-");
    EXPECT_EQ(ea->GetEAYear(), 0);
    EXPECT_EQ(ea->GetTransKey(), 0);
    const auto ec = IntfCast<IBO_EC>(bo("Payroll.EC.BO", { { "TransKey", F::BigInt }, { "Employee", F::String }, { "ECYear", F::Integer } }));
    EXPECT_EQ(ec->GetEmployee(), "-");
    EXPECT_EQ(ec->GetECYear(), 0);
    const auto process = IntfCast<IBO_Process>(bo("Payroll.Process.BO", { { "PRKey", F::BigInt } }));
    EXPECT_FALSE(process->GetFieldValue("PRKey").IsNull());
    EXPECT_EQ(process->GetPRKey(), 0);
    const auto item = IntfCast<IBO_Payroll_Trans>(bo("Payroll.Trans.BO",
        { { "AutoKey", F::BigInt }, { "PRKey", F::BigInt }, { "TransKey", F::BigInt }, { "Amount", F::Decimal } }));
    EXPECT_FALSE(item->GetFieldValue("Amount").IsNull());
    EXPECT_EQ(item->GetAmount(), Currency());
    for (const char* key : { "Payroll.Delete.Payroll.BO", "Payroll.Delete.Single.Employee.BO", "Payroll.Reset.Single.Employee.BO", "Payroll.HRDF.BO",
             "Payroll.Info.BO", "Payroll.Trans.Opening.BO" })
        EXPECT_NO_THROW(bo(key, { { "AutoKey", F::BigInt } })) << key;
}

} // namespace

namespace {

// A run header through its binding: the contribution switches read as
// Booleans over its bit set, an edit counts a version; the levy record of a
// month keeps its version the same way; a computed item added through the
// listing takes its key from the series.
TEST_F(PayRunYearEnd, HeadersLevyRecordsAndItems)
{
    Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd, ContribAttr, Description1, RowVer) "
                "VALUES (7, '2024-03-31', 3, 2024, 1, 129, 'March', 1)");
    auto header = Binding("Payroll.Process.OPF", { { "PRKEY", TVariant(int64_t(7)) } });
    const auto run = IntfCast<IBO_Process>(header->Load());
    EXPECT_TRUE(run->GetEPF());
    EXPECT_TRUE(run->GetEIS());
    EXPECT_FALSE(run->GetSOCSO());
    EXPECT_FALSE(run->GetPCB_Normal());
    EXPECT_TRUE(run->GetIsMonthEnd());
    EXPECT_EQ(run->GetDescription(), "March");
    run->SetDescription(QStringLiteral("March, corrected"));
    header->Save();
    EXPECT_EQ(Rows("SELECT Description1, ContribAttr, IsMonthEnd, RowVer FROM PT_PROCESS"), "March, corrected,129,1,2");

    Db->Execute("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status, RowVer) VALUES (3, 3, 2024, 1, 1, 1)");
    auto levy = Binding("Payroll.HRDF.OPF", {});
    const auto month = IntfCast<IBO_PT_HRDF>(levy->Load());
    month->SetStatus(0);
    levy->Save();
    EXPECT_EQ(Rows("SELECT Status, RowVer FROM PT_HRDF"), "0,2");

    Db->ExecuteDDL("SET GENERATOR PT_TRANS TO 40");
    auto items = Binding("Payroll.Trans.OPF", {});
    items->Load();
    const auto item = IntfCast<IBO_Payroll_Trans>(items->Append());
    item->SetPRKey(7);
    item->SetPIType(QStringLiteral("AJ"));
    item->SetEmployee(QStringLiteral("E001"));
    for (const char* field : { "PICode", "Project", "Job", "Task" })
        item->SetFieldValue(QLatin1String(field), TVariant(QStringLiteral("----")));
    item->SetAmount(Currency::Parse(u"-0.35"));
    items->Save();
    EXPECT_EQ(Rows("SELECT AutoKey, PRKey, TransKey, PIType, Employee, Amount FROM PT_TRANS"), "41,7,0,AJ,E001,-0.35");
    EXPECT_EQ(item->GetAutoKey(), 41);
}

} // namespace
