/*
 * Fills the setup listings that need more than their own table, and makes the one-row datasets of
 * display options and printing user. The two listings run the base table step first, then link a
 * second dataset to the main data source and publish it among the data items. The option and user
 * rows are built in memory from the application's options and a parameter, with no query here.
 */
#include "Payroll.DP.h"

#include "Options.h"

TDBReach TDP_Frequency::Reach() const
{
    // Process also reads the detail table, so it is declared beside what the base listing reaches.
    return TDP_Table::Reach().Reads({ QStringLiteral("PR_FR_DTL") });
}

void TDP_Frequency::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Table::Process(broker, connection);
    const IMemDataSetPtr detail = TTableToMemDS::New(connection, QStringLiteral("PR_FR_DTL"));
    // The index begins with the link field, so one frequency's periods lie together, ordered by
    // Seq within their Code.
    LinkDetail(detail, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code;Seq"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
}

TDBReach TDP_PaymentMethod::Reach() const
{
    return TDP_Table::Reach().Add(ReachOf(QStringLiteral("HR.Bank.DP")));
}

void TDP_PaymentMethod::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Table::Process(broker, connection);
    FBanks = NewDataProcessor(QStringLiteral("HR.Bank.DP"));
    // The nested processor runs on the same broker and must have run before its "Main" can be
    // fetched.
    FBanks->Execute(broker);
    const IMemDataSetPtr banks = FBanks->GetDataItems().Get(QStringLiteral("Main"));
    LinkDetail(banks, GetMainDataSource(), QStringLiteral("Bank"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Bank"), banks);
}

void TDP_App::Process(const IDataProcessorBrokerPtr&, const IDBConnectionPtr&)
{
    const IAppOptionsPtr options = TAppOptions::Current();
    const auto text = [](const QString& name, const QString& value) {
        TFieldDef d;
        d.Name = name;
        d.DataType = TFieldType::String;
        // The column is as wide as its one value, but at least 1: "#,0.00" gives 6, an empty
        // format 1.
        d.Size = std::max(1, int(value.size()));
        return d;
    };
    const QString payroll = options->GetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"));
    const QString rate = options->GetDisplayFormat(QStringLiteral("RateDisplayFormat"));
    const int precision = options->GetRoundingPrecision(QStringLiteral("Rate.RoundingPrecision"));
    const QString workUnit = options->GetDisplayFormat(QStringLiteral("WorkUnitDisplayFormat"));
    const QString day = options->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));

    const IMemDataSetPtr option = TMemDataSet::New(QStringLiteral("Option"));
    option->AddField(text(QStringLiteral("PayrollValueDisplayFormat"), payroll));
    option->AddField(text(QStringLiteral("RateDisplayFormat"), rate));
    TFieldDef p;
    p.Name = QStringLiteral("RateRoundingPrecision");
    p.DataType = TFieldType::Integer;
    option->AddField(p);
    option->AddField(text(QStringLiteral("WorkUnitDisplayFormat"), workUnit));
    option->AddField(text(QStringLiteral("DayDisplayFormat"), day));
    option->Append();
    // Values go in by position, so these numbers must follow the order of the AddField calls
    // above; the precision is third, hence 2.
    option->SetValue(0, payroll);
    option->SetValue(1, rate);
    option->SetValue(2, precision);
    option->SetValue(3, workUnit);
    option->SetValue(4, day);
    option->Post();
    option->First();
    GetDataItems().Add(QStringLiteral("Option"), option);
}

void TDP_SystemProfile::CreateParams(TDataProcessorParams& params)
{
    TDP_App::CreateParams(params);
    params.Add(QStringLiteral("User"), TValueString::New());
}

void TDP_SystemProfile::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // Publishes "Option" first; the user row is then added beside it.
    TDP_App::Process(broker, connection);
    const QString code = GetParams().AsString(QStringLiteral("User"));
    const IMemDataSetPtr user = TMemDataSet::New(QStringLiteral("User"));
    TFieldDef d;
    d.Name = QStringLiteral("Code");
    d.DataType = TFieldType::String;
    d.Size = std::max(1, int(code.size()));
    user->AddField(d);
    user->Append();
    user->SetValue(0, code);
    user->Post();
    user->First();
    GetDataItems().Add(QStringLiteral("User"), user);
}
