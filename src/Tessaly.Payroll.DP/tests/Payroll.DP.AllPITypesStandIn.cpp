// "Payroll.Yearly.All.PITypes.DP" as the yearly individual listing reads
// it, until the real listing is in the tree: the employees of "Employee"
// and "Branch" in its table "T_Emp"; per group ("GroupBy" "Employee" or
// none) and pay-item type the twelve months of PT_TRANS in "Main", per
// type and code in "Detail"; "Header", "Month", "PIType" and "PICode".

#include <QtCore/QLocale>

#include "DP.Catalog.h"

namespace {
// Totals pay lines by month over the twelve months ending at the requested one, and hands over
// small lookup datasets that label those months and list the item types and codes. CreateParams
// sets the defaults, DefineTables creates a one-column employee table and publishes its name, and
// Process fills that table before the pay-line queries join to it. DefineTables must therefore run
// before Process, which builds its SQL around the table's name.
class TDP_AllPITypesStandIn : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override
    {
        TDBDataProcessor::CreateParams(params);
        // The zeros are placeholders: Process builds a QDate from both values, so the caller has
        // to set a real year and month.
        params.Add("Year", TValueInteger::New(0)).Add("Month", TValueInteger::New(0));
        for (const char* list : { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" })
            params.Add(QLatin1String(list), TValueList::New());
        params.Add("GroupBy", TValueString::New()).Add("SortBy", TValueString::New()).Add("T_Emp", TValueString::New());
    }
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override
    {
        TDBDataProcessor::DefineTables(broker, connection);
        auto e = TempTable().NewClause();
        // The width is taken from HR_EMP.Code, so every code copied in by Process fits.
        e->AddString("Code", ColumnSize(connection, "HR_EMP", "Code"), true);
        e->SetPrimaryKey({ "Code" });
        T_Emp = TempTable().Add(connection, e);
        GetParams().Set("T_Emp", TValueString::New(T_Emp));
    }
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override
    {
        TDBDataProcessor::Process(broker, connection);
        QString where = "1 = 1";
        TDBParams params;
        for (const auto& [list, column] : { std::pair { "Employee", "Code" }, std::pair { "Branch", "Branch" } }) {
            const QStringList codes = GetParams().AsCodes(QLatin1String(list));
            // An empty list means no restriction; it also avoids an empty IN (), which standard
            // SQL rejects.
            if (codes.isEmpty())
                continue;
            where += QStringLiteral(" AND %1 IN (%2)").arg(QLatin1String(column), QStringList(codes.size(), "?").join(", "));
            // Values are added in the same pass as their placeholders, so the orders agree:
            // employees E1 and E2 with branch B1 give "1 = 1 AND Code IN (?, ?) AND Branch IN
            // (?)", bound as E1, E2, B1.
            for (const auto& c : codes)
                params.Add(c);
        }
        connection->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT Code FROM HR_EMP WHERE %2").arg(T_Emp, where), params);

        // Year 2022 and month 3 give a window from April 2021 to March 2022. Day 1 exists in each
        // month, so addMonths never has to shorten the day.
        const QDate last(GetParams().AsInteger("Year"), GetParams().AsInteger("Month"), 1);
        const QDate first = last.addMonths(-11);
        const bool byEmployee = GetParams().AsString("GroupBy") == "Employee";
        // Without grouping by employee the column stays, as a typed null, so both forms have the
        // same fields.
        const QString employee = byEmployee ? "B.Employee" : "CAST(NULL AS VARCHAR(30))";
        QStringList months;
        std::vector<int> periods;
        for (int i = 0; i < 12; ++i) {
            const QDate m = first.addMonths(i);
            // m1 is the oldest month. Year * 100 + month gives one ordered number, such as 202104,
            // which also works in the BETWEEN across a year end.
            months << QStringLiteral("SUM(CASE WHEN A.PayYear * 100 + A.PayMonth = ? THEN B.Amount ELSE 0 END) AS m%1").arg(i + 1);
            periods.push_back(m.year() * 100 + m.month());
        }
        const auto open = [&](const QString& name, const QString& extra) {
            const QString sql = QStringLiteral("SELECT %1 AS Employee, 1 AS PIGroup, 0 AS PISeq, B.PIType%2, %3 FROM PT_PROCESS A JOIN PT_TRANS B ON "
                                               "A.PRKey = B.PRKey JOIN %4 E ON E.Code = B.Employee WHERE A.PayYear * 100 + A.PayMonth BETWEEN ? AND ? "
                                               "GROUP BY %5B.PIType%2")
                                    .arg(employee, extra, months.join(", "), T_Emp, byEmployee ? "B.Employee, " : "");
            // Fourteen values in placeholder order: twelve for the month columns, which come first
            // in the SELECT, then the window's first and last month.
            TDBParams all;
            for (int p : periods)
                all.Add(p);
            all.Add(periods.front()).Add(periods.back());
            const IMemDataSetPtr ds = TMemDataSet::New(name);
            ds->CopyFrom(*connection->Open(sql, all));
            return ds;
        };
        GetDataItems().Add("Main", open("Main", ""));
        // The extra column brings its own leading comma because it is pasted straight after
        // B.PIType, in both SELECT and GROUP BY.
        GetDataItems().Add("Detail", open("Detail", ", B.PICode"));

        const IMemDataSetPtr header = TMemDataSet::New("Header"), month = TMemDataSet::New("Month");
        for (int i = 1; i <= 12; ++i) {
            TFieldDef d;
            d.Name = QStringLiteral("m%1").arg(i);
            d.DataType = TFieldType::String;
            d.Size = 20;
            header->AddField(d);
            d.DataType = TFieldType::Integer;
            month->AddField(d);
        }
        header->Append();
        month->Append();
        for (int i = 0; i < 12; ++i) {
            const QDate m = first.addMonths(i);
            // For the window above, m1 reads "Apr-2021" here and 202104 in the month row. The C
            // locale keeps the names English on any machine.
            header->SetValue(i, QStringLiteral("%1-%2").arg(QLocale::c().monthName(m.month(), QLocale::ShortFormat)).arg(m.year()));
            month->SetValue(i, m.year() * 100 + m.month());
        }
        GetDataItems().Add("Header", header);
        GetDataItems().Add("Month", month);
        const IMemDataSetPtr piType = TMemDataSet::New("PIType"), piCode = TMemDataSet::New("PICode");
        // Neither list is limited to the chosen employees or months, so it can hold types that
        // have no row in the totals.
        piType->CopyFrom(*connection->Open("SELECT DISTINCT PIType FROM PT_TRANS"));
        piCode->CopyFrom(*connection->Open("SELECT DISTINCT PIType, PICode FROM PT_TRANS"));
        GetDataItems().Add("PIType", piType);
        GetDataItems().Add("PICode", piCode);
    }

private:
    QString T_Emp;
};

const TRegistrationUnit kAllPITypesStandIn(
    [] { TDataProcessorCatalog::Register({ "Payroll.Yearly.All.PITypes.DP" }, { &NewDataProcessorOf<TDP_AllPITypesStandIn> }); },
    [] { TDataProcessorCatalog::UnRegister({ "Payroll.Yearly.All.PITypes.DP" }); });
} // namespace
