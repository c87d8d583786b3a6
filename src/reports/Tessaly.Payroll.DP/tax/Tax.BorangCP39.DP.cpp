#include "Tax.BorangCP39.DP.h"

#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Payroll.Statutory.DP.h"

using namespace PayrollReturnsDP;

TDBReach TDP_Tax_BorangCP39::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_BO"), QStringLiteral("PT_DT") });
}

void TDP_Tax_BorangCP39::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("BankBranches"), TValueString::New());
    params.Add(QStringLiteral("PaymentDate"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_Tax_BorangCP39::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Tax_BorangCP39::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
}

TDP_Tax_BorangCP39::TRows TDP_Tax_BorangCP39::PCBOf(const QStringList& piTypes)
{
    // The item types are this unit's constants.
    return { QStringLiteral("SELECT B.Employee, 'C1' AS Col, B.Amount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                            "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType IN ('%1')")
                 .arg(piTypes.join(QStringLiteral("', '"))),
        { GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")) } };
}

TDP_Tax_BorangCP39::TRows TDP_Tax_BorangCP39::PCBFrom(const QString& piType, const QString& entryTable)
{
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    return { QStringLiteral("SELECT B.Employee, 'C1' AS Col, B.Amount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                            "INNER JOIN %1 C ON (B.TransKey = C.TransKey AND B.PIType = '%2') "
                            "WHERE A.PayYear = ? AND A.PayMonth = ? AND (C.PayYear = ? OR C.Arrear = 0)")
                 .arg(entryTable, piType),
        { year, GetParams().AsInteger(QStringLiteral("Month")), year } };
}

void TDP_Tax_BorangCP39::Pump_T_PCB_Col_C2(std::vector<TRows>& rows)
{
    rows.push_back({ QStringLiteral("SELECT B.Employee, 'C2' AS Col, B.Amount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                    "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType = 'TP'"),
        { GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")) } });
}

void TDP_Tax_BorangCP39::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    CheckPayMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));

    std::vector<TRows> rows;
    Pump_T_PCB_Col_C1(rows);
    Pump_T_PCB_Col_C2(rows);
    QStringList union_;
    std::vector<TVariant> values;
    for (const TRows& r : rows) {
        union_ << r.SQL;
        values.insert(values.end(), r.Params.Positional().begin(), r.Params.Positional().end());
    }
    // Resigned employees count too: a deduction of their last pay is
    // remitted like any other. A row of nobody's record is left out. The
    // names come from the records published beside: joining HR_EMP in the
    // grouped select and grouping by name cost more than the rest of it.
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Employee);
    const StatutoryDP::TEmployeeNames names(employee);
    const IDSPtr read = connection->Open(QStringLiteral("SELECT A.Employee, "
                                                        "SUM(CASE A.Col WHEN 'C1' THEN A.Amount * -1 ELSE 0 END) AS PCBContribution, "
                                                        "SUM(CASE A.Col WHEN 'C2' THEN A.Amount * -1 ELSE 0 END) AS CP38Contribution "
                                                        "FROM (%1) A GROUP BY A.Employee "
                                                        "HAVING SUM(CASE A.Col WHEN 'C1' THEN A.Amount ELSE 0 END) <> 0 "
                                                        "OR SUM(CASE A.Col WHEN 'C2' THEN A.Amount ELSE 0 END) <> 0")
                                             .arg(union_.join(QStringLiteral(" UNION ALL "))),
        TDBParams(values));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    TFieldDefs defs = read->FieldDefs();
    defs.insert(defs.begin() + 1, employee->FieldByName(QStringLiteral("Name"))->Def());
    main->AddFields(defs);
    const IDSFieldPtr who = read->Field(0), pcb = read->Field(1), cp38 = read->Field(2);
    for (; !read->Eof(); read->Next()) {
        if (!StatutoryDP::AppendEmployeeRow(main, names, who->AsString()))
            continue;
        main->SetValue(2, pcb->AsVariant());
        main->SetValue(3, cp38->AsVariant());
        main->Post();
    }

    const IMemDataSetPtr nationality = DPNationality();

    main->Sort(QStringLiteral("Name"));
    main->First();
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    FDataSource_Employee = TDataSourceFactory::New(employee);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Nationality"), nationality);
    PublishParams();
}

void TDP_Tax_BorangCP39_2008::Pump_T_PCB_Col_C1(std::vector<TRows>& rows)
{
    rows.push_back(PCBOf({ QStringLiteral("PC") }));
    rows.push_back(PCBFrom(QStringLiteral("PD"), QStringLiteral("PT_DT")));
    rows.push_back(PCBFrom(QStringLiteral("PB"), QStringLiteral("PT_BO")));
}

void TDP_Tax_BorangCP39_2009::Pump_T_PCB_Col_C1(std::vector<TRows>& rows)
{
    rows.push_back(PCBOf({ QStringLiteral("PC"), QStringLiteral("PA") }));
}
