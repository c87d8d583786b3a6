/*
 * Adds up a year's tax lines in the database and pivots them into at least one "Main" row for each
 * of the twelve months. Process writes the months to one work table and a sum per month and row
 * kind to another, then joins the two with the receipts. The kinds and their conditions come from
 * Tax.CP8.Rows.h, so a change there alters this statement and the monthly breakdown alike.
 * DefineTables has to name both work tables before Process fills them.
 */
#include "Tax.CP8.DP.h"

#include "Payroll.DP.TaxReturns.h"
#include "Tax.CP8.Rows.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

TDBReach TDP_Tax_CP8::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_DE"), QStringLiteral("TAX_RECEIPT") });
}

void TDP_Tax_CP8::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

QString TDP_Tax_CP8::GetTitle() { return QString::number(GetParams().AsInteger(QStringLiteral("Year"))); }

void TDP_Tax_CP8::DefineTables(const IDataProcessorBrokerPtr&, const IDBConnectionPtr& connection)
{
    T_Month = TempTable().Take(connection, PayrollWork::CP8Months);
    T_Trans = TempTable().Take(connection, PayrollWork::CP8Lines);
}

void TDP_Tax_CP8::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // The statement's columns are the breakdown's kinds summed over the
    // whole month, so each month's totals equal the breakdown's.
    for (int month = 1; month <= 12; ++month) {
        // Written even for a month without pay: the outer joins below start from this table, so
        // such a month still gets its row.
        connection->Execute(InsertInto(T_Month, { "Mth" }) + QStringLiteral("VALUES (?)"), { month });
        // With no GROUP BY each insert adds exactly one row, whose Amount is null when no pay line
        // matches.
        for (const TCP8RowKind& k : CP8RowKinds())
            connection->Execute(InsertInto(T_Trans, { "Mth", "Col", "Amount" })
                    + QStringLiteral("SELECT %1, '%2', SUM(B.Amount) ").arg(month).arg(QLatin1String(k.Col)) + CP8RowSource(k),
                { year, month });
    }
    // COALESCE turns a column with nothing but null sums into 0; a month without a receipt has 0
    // in B4 and null in B6. Grouping by DocNo and Amount keeps two different receipts apart, as
    // merging them would double the month's sums.
    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"),
        QStringLiteral("SELECT A.Mth, "
                       "COALESCE(SUM(CASE B.Col WHEN 'B1' THEN B.Amount ELSE 0 END), 0) AS B1, "
                       "COALESCE(SUM(CASE B.Col WHEN 'B2' THEN B.Amount ELSE 0 END), 0) AS B2, "
                       "COALESCE(SUM(CASE B.Col WHEN 'B3' THEN B.Amount ELSE 0 END), 0) AS B3, "
                       "CASE WHEN C.Amount IS NULL THEN 0 ELSE C.Amount END AS B4, "
                       "COALESCE(SUM(CASE B.Col WHEN 'B5' THEN B.Amount ELSE 0 END), 0) AS B5, "
                       "C.DocNo AS B6 "
                       "FROM %1 A LEFT OUTER JOIN %2 B ON A.Mth = B.Mth "
                       "LEFT OUTER JOIN TAX_RECEIPT C ON (A.Mth = C.PayMonth AND C.PayYear = ? AND C.DocType = 0) "
                       "GROUP BY A.Mth, C.DocNo, C.Amount")
            .arg(T_Month, T_Trans),
        { year });
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
}
